// The operations that are declared now and built later each carry FURROW_LATER_WORK as the first line
// of their body. This test reads every mark in src/ and holds the list of work still to do: building
// an operation means removing its mark and its line below, so none is forgotten and no mark outlives
// the work.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace furrow {
namespace {

namespace fs = std::filesystem;

// Still to build, by concern.
const std::vector<std::string> kStillToBuild{};

constexpr std::string_view kMark = "FURROW_LATER_WORK(";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Scan {
    std::vector<std::string> marks;     // "concern: Class::Operation"
    std::vector<std::string> problems;  // marks that cannot be read, or that sit in another body
};

// The operation whose definition opens last before `end`: the body the mark sits in.
std::string EnclosingDefinition(const std::string& text, size_t end) {
    static const std::regex definition(R"((\w+)::(\w+)\()");
    std::string last;
    for (auto it = std::sregex_iterator(text.begin(), text.begin() + long(end), definition);
         it != std::sregex_iterator(); ++it)
        last = (*it)[1].str() + "::" + (*it)[2].str();
    return last;
}

void ScanFile(const fs::path& path, Scan& scan) {
    static const std::regex mark(R"re(FURROW_LATER_WORK\(\s*(\w+)::(\w+)\s*,\s*"([^"]+)"\s*\);)re");
    const std::string text = ReadFile(path);
    const std::string where = path.filename().string();
    for (size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at + 1)) {
        std::smatch found;
        if (!std::regex_search(text.begin() + long(at), text.end(), found, mark,
                               std::regex_constants::match_continuous)) {
            scan.problems.push_back(where + ": a mark that does not read as (Class::Operation, \"concern\")");
            continue;
        }
        const std::string operation = found[1].str() + "::" + found[2].str();
        const std::string body = EnclosingDefinition(text, at);
        if (body != operation)
            scan.problems.push_back(where + ": the mark of " + operation + " sits in " + body);
        scan.marks.push_back(found[3].str() + ": " + operation);
    }
}

Scan ScanSources() {
    Scan scan;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(FURROW_SOURCE_DIR) / "src")) {
        const fs::path& path = entry.path();
        if (path.filename() == "LaterWork.hpp") continue;  // the mark's own definition and example
        if (path.extension() == ".cpp" || path.extension() == ".hpp") ScanFile(path, scan);
    }
    return scan;
}

std::vector<std::string> Sorted(std::vector<std::string> lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The lines of `a` that `b` lacks; both sorted.
std::vector<std::string> Missing(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::vector<std::string> missing;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(missing));
    return missing;
}

TEST(LaterWork, TheMarkedOperationsAreExactlyTheWorkStillToDo) {
    const Scan scan = ScanSources();
    EXPECT_EQ(scan.problems, std::vector<std::string>{});
    const std::vector<std::string> marked = Sorted(scan.marks);
    const std::vector<std::string> listed = Sorted(kStillToBuild);
    EXPECT_EQ(Missing(marked, listed), std::vector<std::string>{}) << "marked in src/ but not listed here";
    EXPECT_EQ(Missing(listed, marked), std::vector<std::string>{})
        << "listed here but no longer marked: built? then take it off the list";
    std::cout << marked.size() << " operations still to build:\n";
    for (const std::string& line : marked) std::cout << "  " << line << "\n";
}

TEST(LaterWork, EachOperationIsMarkedOnce) {
    const std::vector<std::string> marked = Sorted(ScanSources().marks);
    std::vector<std::string> twice;
    for (size_t i = 1; i < marked.size(); ++i)
        if (marked[i] == marked[i - 1]) twice.push_back(marked[i]);
    EXPECT_EQ(twice, std::vector<std::string>{});
}

}  // namespace
}  // namespace furrow
