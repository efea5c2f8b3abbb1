#pragma once
// The writing side of every saved record: entries joined by ";", fields by ",", nothing after the last
// of either, so an empty collection is the empty string. Numbers are plain decimal with "." as the
// decimal point, booleans "True" or "False".
#include <string>
#include <string_view>

namespace furrow {

class RecordWriter {
public:
    // Starts the next entry; every field belongs to the entry started last.
    RecordWriter& Entry();
    RecordWriter& Int(int value);
    // The shortest plain decimal that reads back as the same float.
    RecordWriter& Float(float value);
    RecordWriter& Bool(bool value);
    // A name holding a separator could not be read back as one field and would shift the fields of the
    // rest of its entry; it is written empty instead, so that reading skips just this entry.
    RecordWriter& Name(std::string_view name);

    const std::string& Text() const { return text_; }

private:
    void StartField();

    std::string text_;
    bool started_ = false;
    bool firstField_ = true;
};

}  // namespace furrow
