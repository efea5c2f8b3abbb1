#pragma once
// Reading the game's data files whole.
#include <string>

#include "platform/JsonDocument.hpp"

namespace furrow {

class TextFile {
public:
    // The whole file as it is; false when it cannot be read.
    static bool Read(const std::string& path, std::string& text);
    // A JSON document with the lines of its values; false with "PATH:LINE: problem" in `error`.
    // `what` names the file in the message when it cannot be read ("cannot read the item catalogue").
    static bool ReadJson(const std::string& path, JsonDocument& document, std::string& error,
                         const std::string& what = "the file");
    // The same, keeping the values only.
    static bool ReadJson(const std::string& path, nlohmann::json& values, std::string& error,
                         const std::string& what = "the file");
};

}  // namespace furrow
