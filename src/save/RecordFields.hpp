#pragma once
// The reading side of every saved record. A record string holds entries separated by ";", an entry
// fields separated by ","; the empty string is the empty record. Saved data is input from outside, so
// each field read checks its field and notes what was wrong with it: a codec reads a whole entry, then
// keeps it if it was sound and otherwise skips just that entry, with the reason.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.hpp"

namespace furrow {

// What made an entry of a saved record unsound, or left it without a place.
enum class RecordProblem {
    TooFewFields,
    TooManyFields,
    NotANumber,  // includes infinities and not-a-number in a position
    OutOfRange,  // a number beyond 32 bits
    NotABool,
    EmptyName,
    NoSlotLeft,  // more entries than the list they load into has places
};

// What a decode left out: a whole entry, or (in a storage box) one slot pair of it, with the field
// where the first problem was found.
struct SkippedEntry {
    size_t entry = 0;
    size_t field = 0;
    RecordProblem problem = RecordProblem::TooFewFields;
    friend bool operator==(const SkippedEntry&, const SkippedEntry&) = default;
};

// The entries a record gave and what it skipped.
template <class Entry>
struct DecodedRecord {
    std::vector<Entry> entries;
    std::vector<SkippedEntry> skipped;
};

// The fields of one entry, read by index. A read that fails notes the first problem and answers a
// neutral value (0, false, ""), so an entry reads in one expression and is checked once with Sound().
class RecordFields {
public:
    static constexpr char kEntrySeparator = ';';
    static constexpr char kFieldSeparator = ',';
    // The marker of an empty slot, compared case-sensitively.
    static constexpr std::string_view kEmptySlot = "null";

    // The entries of a record, in order; the empty record has none, and "a;" has two.
    static std::vector<std::string_view> Entries(std::string_view record);

    // `entry` numbers the entry in its record, for what a decode reports; the text must outlive this.
    RecordFields(std::string_view text, size_t entry);

    size_t Count() const { return fields_.size(); }
    // A plain decimal 32-bit integer, "-" for negatives, nothing else around it.
    int Int(size_t field);
    // A finite decimal float with "." as the decimal point.
    float Float(size_t field);
    // "True" or "False" in any case.
    bool Bool(size_t field);
    // Text that may not be empty: an item, crop or equipment name, a status.
    std::string Name(size_t field);
    // Fields `field` and `field + 1` as x and y.
    Vector2 Position(size_t field);
    // Notes an entry that goes on past `count` fields.
    void NoFieldsAfter(size_t count);
    // The two fields from `first` on their own, numbered as in this entry (a field past the end reads
    // as missing), so a storage box checks each slot pair by itself.
    RecordFields Pair(size_t first) const;
    // True when the field exists and is exactly `text`.
    bool Holds(size_t field, std::string_view text) const;
    // True when this entry is exactly the empty-slot marker.
    bool IsEmptySlot() const { return Count() == 1 && Holds(0, kEmptySlot); }

    bool Sound() const { return !problem_; }
    // The first problem, where it was found; empty while the entry is sound.
    std::optional<SkippedEntry> Problem() const { return problem_; }

    // Reads every entry of `record` with `read(fields)`, keeping those that read soundly and noting
    // the rest. Records of placed objects pass `skipEmptySlots`: an entry that is just "null" is
    // passed over without a note there.
    template <class Entry, class Read>
    static DecodedRecord<Entry> DecodeEach(std::string_view record, Read read, bool skipEmptySlots = false);

private:
    RecordFields(std::vector<std::string_view> fields, size_t entry, size_t offset);
    // The field's text, or none (noting too few fields) when the entry is shorter.
    std::optional<std::string_view> Field(size_t field);
    void Note(size_t field, RecordProblem problem);

    std::vector<std::string_view> fields_;
    size_t entry_ = 0;
    size_t offset_ = 0;  // index of fields_[0] in the whole entry
    std::optional<SkippedEntry> problem_;
};

template <class Entry, class Read>
DecodedRecord<Entry> RecordFields::DecodeEach(std::string_view record, Read read, bool skipEmptySlots) {
    DecodedRecord<Entry> decoded;
    const std::vector<std::string_view> entries = Entries(record);
    for (size_t i = 0; i < entries.size(); ++i) {
        RecordFields fields(entries[i], i);
        if (skipEmptySlots && fields.IsEmptySlot()) continue;
        Entry entry = read(fields);
        if (const std::optional<SkippedEntry> problem = fields.Problem())
            decoded.skipped.push_back(*problem);
        else
            decoded.entries.push_back(std::move(entry));
    }
    return decoded;
}

}  // namespace furrow
