#include "platform/JsonDocument.hpp"

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace furrow {

using nlohmann::json;

namespace {

constexpr int kNumberOverflow = 406;  // nlohmann's id for a number beyond the range of a double

// Newlines the parser has read so far, and before the last character it read.
struct LineCount {
    int lines = 0;
    int beforeLast = 0;
    // The line (from 1) of the last character read. Every SAX event comes right after the token it
    // reports, whose last character is the last one read; after a number the parser has read one
    // character more, which may be the newline ending the number's line, hence "before".
    int Line() const { return beforeLast + 1; }
};

// Walks the text for the parser and counts the newlines it passes; the parser reads each character
// exactly once.
class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator(const char* at, LineCount* count) : at_(at), count_(count) {}
    reference operator*() const { return *at_; }
    CountingIterator& operator++() {
        count_->beforeLast = count_->lines;
        if (*at_ == '\n') ++count_->lines;
        ++at_;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return at_ == other.at_; }
    bool operator!=(const CountingIterator& other) const { return at_ != other.at_; }

private:
    const char* at_;
    LineCount* count_;
};

// The parser's message without its "[json.exception...] parse error at line L, column C: " prefix:
// the line is told in front, the same way for every problem.
std::string ProblemOf(const json::exception& e) {
    std::string text = e.what();
    const size_t bracket = text.find("] ");
    if (bracket != std::string::npos) text.erase(0, bracket + 2);
    const size_t column = text.find("column ");
    const size_t colon = column == std::string::npos ? column : text.find(": ", column);
    if (colon != std::string::npos) text.erase(0, colon + 2);
    return text;
}

// Builds the values from the parser's events, refuses nesting deeper than the limit, and notes the
// line of every value by its address. A value in an object sits in a node of its own and never moves;
// an array's elements move while the array grows, so their lines wait until it closes. Once placed, a
// container's elements stay where they are whatever happens to the container (they live on the heap).
class Builder final : public nlohmann::json_sax<json> {
public:
    Builder(const LineCount& count, std::unordered_map<const json*, int>& lines)
        : count_(count), lines_(lines) {}

    json root;
    int rootLine = 0;
    std::string problem;
    int problemLine = 0;

    bool null() override { return Add(nullptr); }
    bool boolean(bool v) override { return Add(v); }
    bool number_integer(number_integer_t v) override { return Add(v); }
    bool number_unsigned(number_unsigned_t v) override { return Add(v); }
    bool number_float(number_float_t v, const string_t&) override { return Add(v); }
    bool string(string_t& v) override { return Add(std::move(v)); }
    bool binary(binary_t& v) override { return Add(json::binary(std::move(v))); }
    bool start_object(std::size_t) override { return Open(json::object()); }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(json::array()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string& token, const json::exception& e) override {
        return Fail(e.id == kNumberOverflow ? "number too large: " + token : ProblemOf(e));
    }

private:
    struct OpenValue {
        json* value;
        std::vector<int> elementLines;  // an array's, noted when it closes
    };

    bool Fail(std::string what) {
        problem = std::move(what);
        problemLine = count_.Line();
        return false;
    }

    // Puts a value where the parser is: the root, the end of the open array or the open object's key.
    json& Place(json value) {
        const int line = count_.Line();
        if (open_.empty()) {
            root = std::move(value);
            rootLine = line;
            return root;
        }
        OpenValue& parent = open_.back();
        if (parent.value->is_array()) {
            parent.value->push_back(std::move(value));
            parent.elementLines.push_back(line);
            return parent.value->back();
        }
        json& slot = (*parent.value)[key_];
        Forget(slot);  // a repeated key: the earlier value goes, and its lines with it
        slot = std::move(value);
        lines_[&slot] = line;
        return slot;
    }

    void Forget(const json& value) {
        lines_.erase(&value);
        if (value.is_structured())
            for (const json& part : value) Forget(part);
    }

    bool Add(json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(json container) {
        if (open_.size() >= size_t(JsonDocument::kMaxDepth))
            return Fail("nested deeper than " + std::to_string(JsonDocument::kMaxDepth) + " levels");
        // An open container receives no sibling until it closes, so its place does not move.
        open_.push_back({&Place(std::move(container)), {}});
        return true;
    }

    bool Close() {
        OpenValue& closing = open_.back();
        for (size_t i = 0; i < closing.elementLines.size(); ++i)
            lines_[&(*closing.value)[i]] = closing.elementLines[i];
        open_.pop_back();
        return true;
    }

    const LineCount& count_;
    std::unordered_map<const json*, int>& lines_;
    std::vector<OpenValue> open_;
    std::string key_;
};

}  // namespace

JsonDocument::JsonDocument() : root_(std::make_unique<json>()) {}

JsonDocument::JsonDocument(json root, std::string source)
    : source_(std::move(source)), root_(std::make_unique<json>(std::move(root))) {}

bool JsonDocument::Parse(std::string_view text, const std::string& source, std::string& error) {
    source_ = source;
    lines_.clear();
    *root_ = json();
    LineCount count;
    Builder builder(count, lines_);
    const CountingIterator begin(text.data(), &count), end(text.data() + text.size(), &count);
    if (!json::sax_parse(begin, end, &builder)) {
        lines_.clear();
        error = source + ":" + std::to_string(builder.problemLine) + ": " + builder.problem;
        return false;
    }
    // The root moves into the document; what it holds stays where it is.
    *root_ = std::move(builder.root);
    lines_[root_.get()] = builder.rootLine;
    return true;
}

int JsonDocument::LineOf(const json& value) const {
    const auto it = lines_.find(&value);
    return it == lines_.end() ? 0 : it->second;
}

std::string JsonDocument::Where(const json& value) const {
    const int line = LineOf(value);
    return line > 0 ? source_ + ":" + std::to_string(line) : source_;
}

}  // namespace furrow
