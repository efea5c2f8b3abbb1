#pragma once
// The entries of a data file's list, each named by one of its keys (a fruit tree's kind, a piece of
// crafting equipment's type), and the problems found reading one, named with the file and line.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/JsonDocument.hpp"
#include "platform/JsonFieldReader.hpp"

namespace furrow {

class KindedEntries {
public:
    // The entries of `listKey` by the string under `kindKey`; the first of a kind counts. An entry
    // without one, or a kind listed twice, is reported as "<line>: <label> <index> ...".
    static std::map<std::string, const nlohmann::json*> ByKind(const JsonDocument& document,
                                                               std::string_view listKey,
                                                               std::string_view kindKey,
                                                               std::string_view label,
                                                               std::vector<std::string>& errors);
    // Each problem of reading `entry` as "<line of the value, or of the entry>: <subject>: <problem>".
    static void Report(const JsonDocument& document, const nlohmann::json& entry, const std::string& subject,
                       const std::vector<JsonFieldReader::Problem>& problems,
                       std::vector<std::string>& errors);
};

}  // namespace furrow
