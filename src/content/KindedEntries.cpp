/*
 * Indexes a list's entries by kind and turns a field reader's problems into located messages, both
 * adding to the caller's error list without clearing it.
 */
#include "content/KindedEntries.hpp"

namespace furrow {

using nlohmann::json;

std::map<std::string, const json*> KindedEntries::ByKind(const JsonDocument& document,
                                                         std::string_view listKey, std::string_view kindKey,
                                                         std::string_view label,
                                                         std::vector<std::string>& errors) {
    std::map<std::string, const json*> entries;
    const std::string key(kindKey);
    // The caller must have checked that the root is an object holding this key, since indexing a
    // const JSON object with a missing key is undefined.
    const json& list = document.root()[std::string(listKey)];
    for (size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        const std::string where = document.Where(entry) + ": " + std::string(label) + " " + std::to_string(i);
        if (!entry.is_object() || !entry.contains(key) || !entry[key].is_string()) {
            errors.push_back(where + " has no \"" + key + "\"");
            continue;
        }
        const std::string kind = entry[key].get<std::string>();
        // emplace leaves an existing entry alone, which is what makes the first one count. The
        // stored pointers lead into the document and are valid only while it lives.
        if (!entries.emplace(kind, &entry).second)
            errors.push_back(where + ": \"" + kind + "\" is listed twice; the first one counts");
    }
    return entries;
}

void KindedEntries::Report(const JsonDocument& document, const json& entry, const std::string& subject,
                           const std::vector<JsonFieldReader::Problem>& problems,
                           std::vector<std::string>& errors) {
    // A problem with no value of its own is placed at the entry instead.
    for (const JsonFieldReader::Problem& p : problems)
        errors.push_back(document.Where(p.value ? *p.value : entry) + ": " + subject + ": " + p.text);
}

}  // namespace furrow
