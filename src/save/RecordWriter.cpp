/*
 * Builds a record string by appending, with Entry opening each entry and the typed calls adding
 * its fields, while two shared flags put separators only between entries and between fields, the
 * way RecordFields splits them.
 */
#include "save/RecordWriter.hpp"

#include <array>
#include <cassert>
#include <charconv>

#include "save/RecordFields.hpp"

namespace furrow {

RecordWriter& RecordWriter::Entry() {
    if (started_) text_ += RecordFields::kEntrySeparator;
    started_ = true;
    firstField_ = true;
    return *this;
}

void RecordWriter::StartField() {
    assert(started_ && "a field is written into an entry started with Entry()");
    if (!firstField_) text_ += RecordFields::kFieldSeparator;
    firstField_ = false;
}

RecordWriter& RecordWriter::Int(int value) {
    StartField();
    text_ += std::to_string(value);
    return *this;
}

RecordWriter& RecordWriter::Float(float value) {
    StartField();
    // Plain notation of the largest float takes 39 digits, a tiny one up to about 50 characters.
    std::array<char, 64> digits{};
    // Fixed notation without a precision gives no exponent and just enough digits to read back as
    // the same float: 0.1f is written as 0.1.
    const auto [end, error] =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    assert(error == std::errc() && "a float fits in 64 characters of plain notation");
    text_.append(digits.data(), end);
    return *this;
}

RecordWriter& RecordWriter::Bool(bool value) {
    StartField();
    text_ += value ? "True" : "False";
    return *this;
}

RecordWriter& RecordWriter::Name(std::string_view name) {
    StartField();
    // A name holding a separator would be read back as extra fields or entries, so its text is
    // left out. The field itself remains, empty, and RecordFields::Name notes it as EmptyName.
    const bool splits = name.find_first_of(";,") != std::string_view::npos;
    if (!splits) text_ += name;
    return *this;
}

}  // namespace furrow
