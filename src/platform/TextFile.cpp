/*
 * Loads a whole file into memory; the JSON overloads hand that text to JsonDocument, with the path
 * for its messages.
 */
#include "platform/TextFile.hpp"

#include <fstream>
#include <sstream>

namespace furrow {

bool TextFile::Read(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    // An empty file sets the fail bit on `buffer`, not on `in`, so it still counts as read, with
    // empty text.
    buffer << in.rdbuf();
    text = buffer.str();
    return bool(in) || in.eof();
}

bool TextFile::ReadJson(const std::string& path, JsonDocument& document, std::string& error,
                        const std::string& what) {
    std::string text;
    if (!Read(path, text)) {
        error = path + ": cannot read " + what;
        return false;
    }
    return document.Parse(text, path, error);
}

bool TextFile::ReadJson(const std::string& path, nlohmann::json& values, std::string& error,
                        const std::string& what) {
    JsonDocument document;
    // On a failure `values` keeps what it held.
    if (!ReadJson(path, document, error, what)) return false;
    values = document.root();
    return true;
}

}  // namespace furrow
