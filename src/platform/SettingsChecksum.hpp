#pragma once
// The checksum a settings store keeps of its values. It is the wrapping sum of one hash per row, so a
// write changes it by the new row's hash less the old one's without reading the rest; an empty table
// sums to 0. Saves on disk hold these sums, so the hash of a row must never change.
#include <cstdint>
#include <string>

struct sqlite3_stmt;

namespace furrow {

class SettingsChecksum {
public:
    // The hash of the row a statement stands on: name, textValue, intValue from column 0 on. Any type is
    // hashed as it is, so a damaged row whose value changed type shows too.
    static std::uint64_t RowHash(sqlite3_stmt* statement);
    // The hash of a row about to be written, holding `text` or `number` (the other one null), the same as
    // RowHash gives once it is stored.
    static std::uint64_t RowHash(const std::string& name, const std::string* text, const int* number);
};

}  // namespace furrow
