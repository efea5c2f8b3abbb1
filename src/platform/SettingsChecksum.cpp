#include "platform/SettingsChecksum.hpp"

#include <sqlite3.h>

#include <cstddef>
#include <string_view>

namespace furrow {

namespace {

// A row hash is FNV-1a over each column's type and bytes (integers as 8 little-endian bytes, so a save
// moved between machines still matches), then mixed so that every input bit reaches every bit of the sum.
constexpr std::uint64_t kHashStart = 0xcbf29ce484222325u;

void HashBytes(std::uint64_t& hash, const void* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        hash ^= static_cast<const unsigned char*>(data)[i];
        hash *= 0x100000001b3u;
    }
}

void HashUnsigned(std::uint64_t& hash, std::uint64_t value) {
    unsigned char bytes[8];
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(value), value >>= 8;
    HashBytes(hash, bytes, sizeof bytes);
}

// One column: its SQLite type, then its integer or the length and bytes of its text.
void HashColumn(std::uint64_t& hash, int type, std::string_view text, sqlite3_int64 number) {
    HashUnsigned(hash, std::uint64_t(type));
    if (type == SQLITE_INTEGER) {
        HashUnsigned(hash, std::uint64_t(number));
    } else if (type != SQLITE_NULL) {
        HashUnsigned(hash, text.size());
        HashBytes(hash, text.data(), text.size());
    }
}

std::uint64_t Mixed(std::uint64_t hash) {
    hash = (hash ^ (hash >> 30)) * 0xbf58476d1ce4e5b9u;
    hash = (hash ^ (hash >> 27)) * 0x94d049bb133111ebu;
    return hash ^ (hash >> 31);
}

}  // namespace

std::uint64_t SettingsChecksum::RowHash(sqlite3_stmt* statement) {
    std::uint64_t hash = kHashStart;
    for (int column = 0; column < 3; ++column) {
        int type = sqlite3_column_type(statement, column);
        std::string_view text;
        if (type != SQLITE_INTEGER && type != SQLITE_NULL) {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            text = std::string_view(bytes ? bytes : "", size_t(sqlite3_column_bytes(statement, column)));
        }
        HashColumn(hash, type, text, type == SQLITE_INTEGER ? sqlite3_column_int64(statement, column) : 0);
    }
    return Mixed(hash);
}

std::uint64_t SettingsChecksum::RowHash(const std::string& name, const std::string* text, const int* number) {
    std::uint64_t hash = kHashStart;
    HashColumn(hash, SQLITE_TEXT, name, 0);
    HashColumn(hash, text ? SQLITE_TEXT : SQLITE_NULL, text ? std::string_view(*text) : "", 0);
    HashColumn(hash, number ? SQLITE_INTEGER : SQLITE_NULL, "", number ? *number : 0);
    return Mixed(hash);
}

}  // namespace furrow
