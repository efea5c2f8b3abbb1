#pragma once
// Reading the game's data files whole.
#include <string>

#include <nlohmann/json.hpp>

namespace furrow {

class TextFile {
public:
    // The whole file as it is; false when it cannot be read.
    static bool Read(const std::string& path, std::string& text);
    // A JSON document; false with "PATH: problem" in `error` (the parser's message names the line).
    // `what` names the file in the message when it cannot be read ("cannot read the item catalogue").
    static bool ReadJson(const std::string& path, nlohmann::json& document, std::string& error,
                         const std::string& what = "the file");
};

}  // namespace furrow
