#pragma once
// A JSON data file parsed with the line of every value kept, so a loader can say where a problem is
// ("assets/scenes/mainlevel.json:42: ..."). Every loader of the game's JSON files reads through it:
// text that does not parse, a number beyond the range of a double, or nesting deeper than kMaxDepth
// is reported as "SOURCE:LINE: problem" and never throws. A hand-made document (from tests or code)
// has no lines and is named by its source alone.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace furrow {

class JsonDocument {
public:
    // Far deeper than any of the game's files; a deeper one is damaged, and refusing it keeps every
    // recursive reader of the values within a small, fixed stack.
    static constexpr int kMaxDepth = 64;

    // An empty document: a null value named "".
    JsonDocument();
    // A document of values made in code, named `source` in messages, without lines.
    JsonDocument(nlohmann::json root, std::string source);

    // Parses `text`, named `source` in messages. False with "SOURCE:LINE: problem" in `error`; the
    // document is then empty but keeps its name.
    bool Parse(std::string_view text, const std::string& source, std::string& error);

    const nlohmann::json& root() const { return *root_; }
    const std::string& source() const { return source_; }
    // The line (from 1) a value of this document starts on: an object or array at its opening
    // bracket. 0 for a value that is not part of the parsed text.
    int LineOf(const nlohmann::json& value) const;
    // "SOURCE:LINE" of a value, or just "SOURCE" when its line is not known.
    std::string Where(const nlohmann::json& value) const;

private:
    std::string source_;
    // On the heap, so a moved document keeps every value, and the line table, where it was.
    std::unique_ptr<nlohmann::json> root_;
    std::unordered_map<const nlohmann::json*, int> lines_;
};

}  // namespace furrow
