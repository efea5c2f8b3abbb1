/*
 * Cuts a record string into entries and an entry into fields, then turns single fields into
 * checked values. The typed readers get their text through Field and go on with a neutral value
 * after a failure, so a caller has to check Sound or Problem before it uses what it read. The
 * pieces are views into the caller's text, which must stay alive and unchanged meanwhile.
 */
#include "save/RecordFields.hpp"

#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

namespace furrow {

namespace {

// Keeps empty parts, so "a,,b" gives three. An empty text gives one empty part, not none, which is
// why Entries handles the empty record itself.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The second text must already be in lower case, since only the first is folded, and only its
// letters A to Z.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] - 'A' + 'a') : text[i];
        if (c != lower[i]) return false;
    }
    return true;
}

// Reads the whole text as a number of type T, or tells why it is none.
template <class T>
std::optional<T> ParseNumber(std::string_view text, RecordProblem& problem) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Tested before the general check below, which would also catch this error but call it
    // NotANumber: "99999999999" read as an int ends here.
    if (error == std::errc::result_out_of_range) {
        problem = RecordProblem::OutOfRange;
        return std::nullopt;
    }
    // The parser stops at the first character that does not fit and still succeeds, so "12x" is
    // caught only by comparing where it stopped with the end.
    if (error != std::errc() || end != text.data() + text.size()) {
        problem = RecordProblem::NotANumber;
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::vector<std::string_view> RecordFields::Entries(std::string_view record) {
    if (record.empty()) return {};
    return Split(record, kEntrySeparator);
}

RecordFields::RecordFields(std::string_view text, size_t entry)
    : RecordFields(Split(text, kFieldSeparator), entry, 0) {}

RecordFields::RecordFields(std::vector<std::string_view> fields, size_t entry, size_t offset)
    : fields_(std::move(fields)), entry_(entry), offset_(offset) {}

void RecordFields::Note(size_t field, RecordProblem problem) {
    // The first problem stays and later ones are ignored. The offset turns an index within a pair
    // into one in the whole entry: field 1 of a pair that starts at 4 is noted as 5.
    if (!problem_) problem_ = SkippedEntry{entry_, offset_ + field, problem};
}

std::optional<std::string_view> RecordFields::Field(size_t field) {
    if (field < fields_.size()) return fields_[field];
    Note(field, RecordProblem::TooFewFields);
    return std::nullopt;
}

int RecordFields::Int(size_t field) {
    const auto text = Field(field);
    if (!text) return 0;
    RecordProblem problem{};
    const std::optional<int> value = ParseNumber<int>(*text, problem);
    if (!value) Note(field, problem);
    return value.value_or(0);
}

float RecordFields::Float(size_t field) {
    const auto text = Field(field);
    if (!text) return 0;
    RecordProblem problem{};
    std::optional<float> value = ParseNumber<float>(*text, problem);
    // The parser accepts "inf" and "nan" as floats, so they have to be turned away here.
    if (value && !std::isfinite(*value)) {
        problem = RecordProblem::NotANumber;
        value.reset();
    }
    if (!value) Note(field, problem);
    return value.value_or(0);
}

bool RecordFields::Bool(size_t field) {
    const auto text = Field(field);
    if (!text) return false;
    if (EqualsIgnoringCase(*text, "true")) return true;
    if (!EqualsIgnoringCase(*text, "false")) Note(field, RecordProblem::NotABool);
    return false;
}

std::string RecordFields::Name(size_t field) {
    const auto text = Field(field);
    if (text && text->empty()) Note(field, RecordProblem::EmptyName);
    return std::string(text.value_or(""));
}

Vector2 RecordFields::Position(size_t field) {
    const float x = Float(field);
    const float y = Float(field + 1);
    return {x, y};
}

void RecordFields::NoFieldsAfter(size_t count) {
    if (fields_.size() > count) Note(count, RecordProblem::TooManyFields);
}

// A problem found while reading the pair stays in the pair and leaves this entry sound.
RecordFields RecordFields::Pair(size_t first) const {
    std::vector<std::string_view> pair;
    for (size_t i = first; i < first + 2 && i < fields_.size(); ++i) pair.push_back(fields_[i]);
    return RecordFields(std::move(pair), entry_, offset_ + first);
}

bool RecordFields::Holds(size_t field, std::string_view text) const {
    return field < fields_.size() && fields_[field] == text;
}

}  // namespace furrow
