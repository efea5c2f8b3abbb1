/*
 * Turns text pictures into atlas bitmaps and sprites. Each file is parsed line by line into a
 * Sheet, where variants are built by copying and altering pictures defined above them. The
 * finished sheet is then checked against the sprite names seen in the same call, laid out on
 * shelves, drawn into one bitmap and added to the assets. Parsing, name check and packing must all
 * succeed before anything is added, so a file that fails leaves the assets as they were. Helpers
 * return false and leave a message with file and line, which ends up in the report.
 */
#include "content/PixelArtLoader.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/TextFile.hpp"

namespace furrow {

namespace {

constexpr char kTransparent = '.';
constexpr int kMinAtlasWidth = 512;
// Includes nest at most this deep, which also stops a file that includes itself.
constexpr int kMaxIncludeDepth = 8;
// What one file may make. The game's sheets hold about a hundred sprites in atlases some 512 pixels
// wide; these bounds are far above that and keep a damaged file (variants of variants doubling the
// sprites, shelves of one-pixel rows) from taking minutes and gigabytes.
constexpr int kMaxSpriteSide = 4096;
constexpr int kMaxAtlasSide = kMaxSpriteSide + 2;  // the largest sprite with its border
constexpr size_t kMaxSprites = 4096;
// 4098 x 4098, or 16,793,604 pixels. The parser compares the summed areas with this while it
// reads; PackShelves later checks the height that the shelves really reach.
constexpr size_t kMaxAtlasPixels = size_t(kMaxAtlasSide) * size_t(kMaxAtlasSide);

using SwapList = std::vector<std::pair<char, char>>;

std::string AtlasLimit() {
    return std::to_string(kMaxAtlasSide) + "x" + std::to_string(kMaxAtlasSide);
}

// One picture while its file is read: rows of palette characters, pivot in pixels from the bottom-left.
struct Picture {
    std::string name;
    // The sprite or variant line that made the picture, kept so that CheckNames and PackShelves
    // can still name it after parsing has ended.
    int line = 0;
    int width = 0;
    int height = 0;
    float pivotX = 0;
    float pivotY = 0;
    // Top row first, although the pivot counts up from the bottom. Characters stay unresolved
    // until DrawPicture, which is what lets a variant swap them.
    std::vector<std::string> rows;
};

// Everything one file defines, its includes' colours and swap sets merged in.
struct Sheet {
    std::map<char, uint32_t> palette;
    // The characters set by this file's own color lines. An include may not override these, and
    // only these count as defined twice.
    std::set<char> ownColours;
    std::map<std::string, SwapList> swapSets;
    std::vector<Picture> pictures;
    // Indexes into `pictures` rather than pointers, since the vector moves its elements as it
    // grows. Pictures are only appended, so an index stays right.
    std::map<std::string, size_t> byName;
};

// What a variant line asks for besides its names.
struct VariantOptions {
    bool mirror = false;
    bool flip = false;
    SwapList swaps;
    bool hasPivot = false;
    // Kept as text because "center" and "bottom" depend on the size of each picture the variant
    // line produces.
    std::string pivot;
};

// The one meaning of white space, for trimming lines and splitting them into words alike: a line
// that trims to something always has a first word.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string Trim(const std::string& s) {
    const auto begin = std::find_if_not(s.begin(), s.end(), IsBlank);
    // For a string of blanks only, `begin` is the end of the string and `end` its start, so the
    // comparison below gives an empty string instead of a reversed range.
    const auto end = std::find_if_not(s.rbegin(), s.rend(), IsBlank).base();
    return begin < end ? std::string(begin, end) : std::string();
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    for (auto at = line.begin(); at != line.end();) {
        const auto begin = std::find_if_not(at, line.end(), IsBlank);
        at = std::find_if(begin, line.end(), IsBlank);
        // Trailing blanks leave an empty range here, which must not become a word.
        if (begin != at) words.emplace_back(begin, at);
    }
    return words;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline splits at '\n' only. A '\r' from a Windows line ending stays on the line and is
    // removed by Trim.
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

std::string FolderOf(const std::string& path) {
    std::filesystem::path p(path);
    // A bare file name has no parent path, so its includes are looked up in the current directory.
    return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

// An include names a file beside the including one or in a folder below it: an absolute path or a
// step up ("..") could read any file of the machine, a device that never ends among them.
bool StaysInFolder(const std::filesystem::path& name) {
    // The root checks matter because joining a folder with a rooted path can discard the folder
    // altogether. The test looks at the name's parts alone, so "a/../b" is refused too.
    if (name.empty() || name.has_root_name() || name.has_root_directory()) return false;
    return std::none_of(name.begin(), name.end(),
                        [](const std::filesystem::path& part) { return part == ".."; });
}

std::string StemOf(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

bool ParseHexColour(const std::string& text, uint32_t& rgba) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Each digit is checked first because strtoul would also accept a sign, leading blanks or a
    // "0x" prefix, and would stop quietly at the first bad character.
    for (size_t i = 1; i < text.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    uint32_t value = uint32_t(std::strtoul(text.c_str() + 1, nullptr, 16));
    // Colours are held as RRGGBBAA with red in the top byte. "#FF8000" reads as 0xFF8000, is
    // shifted up by one byte and gets full alpha: 0xFF8000FF. Nine characters already carry their
    // alpha.
    rgba = text.size() == 7 ? (value << 8) | 0xFFu : value;
    return true;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    // Skipping only the first 'x' means a second one fails as a non-digit. "16x24" gives width 16
    // and height 24.
    for (size_t i = 0; i < text.size(); ++i) {
        if (i != x && !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    // Checked before atoi, whose result is undefined for a number too large for an int.
    if (x > 4 || text.size() - x - 1 > 4) return false;  // more digits than any allowed side
    width = std::atoi(text.substr(0, x).c_str());
    height = std::atoi(text.substr(x + 1).c_str());
    return width > 0 && height > 0 && width <= kMaxSpriteSide && height <= kMaxSpriteSide;
}

bool ParseNumber(const std::string& text, float& value) {
    // Without this an empty text would pass, as strtof would stop at its start, which is also its
    // end. "3," would then be taken as a pivot.
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    // Stopping short of the end means trailing junk such as "3px". The finite test refuses "nan"
    // and "inf", which strtof accepts, and numbers too large for a float.
    return end == text.c_str() + text.size() && std::isfinite(value);
}

// "center", "bottom" or "X,Y" in pixels from the bottom-left.
bool ParsePivot(const std::string& text, int width, int height, float& x, float& y) {
    if (text == "center") {
        x = float(width) / 2;
        y = float(height) / 2;
        return true;
    }
    if (text == "bottom") {
        x = float(width) / 2;
        y = 0;
        return true;
    }
    size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    // The numbers may be fractions and may lie outside the picture. On failure `x` may already be
    // overwritten, so callers give up on the picture.
    return ParseNumber(text.substr(0, comma), x) && ParseNumber(text.substr(comma + 1), y);
}

bool IsPair(const std::string& word) {
    return word.size() == 3 && word[1] == '>';
}

bool IsPaletteChar(char c) {
    // Limits the palette to printable ASCII. '#' is kept out because it starts a comment line, and
    // '.' because it must have no palette entry for DrawPicture to leave it transparent.
    return c > ' ' && c < 127 && c != '#' && c != kTransparent;
}

// Where `part` first occurs in `text`, or npos. Knuth-Morris-Pratt: the cost is the length of both
// however the text and the part repeat themselves.
size_t FindIn(std::string_view text, std::string_view part) {
    if (part.empty()) return 0;
    // On a mismatch the table tells how much of the part is still matched, so the text is never
    // read backwards. For "aab" it is 0, 1, 0: in "aaab" the third 'a' falls back from 2 matched
    // characters to 1, matches again, and the part is found at 1.
    std::vector<size_t> fallback(part.size(), 0);  // the longest proper border of part[0..i]
    for (size_t i = 1, k = 0; i < part.size(); ++i) {
        while (k > 0 && part[i] != part[k]) k = fallback[k - 1];
        if (part[i] == part[k]) ++k;
        fallback[i] = k;
    }
    for (size_t i = 0, k = 0; i < text.size(); ++i) {
        while (k > 0 && text[i] != part[k]) k = fallback[k - 1];
        if (text[i] == part[k]) ++k;
        // Returning as soon as the whole part matches also keeps `k` below the part's size, so
        // part[k] above stays in range.
        if (k == part.size()) return i + 1 - k;
    }
    return std::string_view::npos;
}

// A variant's source pattern: the literal parts between its '*'s.
struct StarPattern {
    std::vector<std::string> parts;

    explicit StarPattern(const std::string& pattern) {
        // There is one more part than there are stars, so front() and back() always exist.
        // "hero_*_*" becomes "hero_", "_" and an empty last part.
        parts.emplace_back();
        for (char c : pattern) {
            if (c == '*')
                parts.emplace_back();
            else
                parts.back() += c;
        }
    }

    // Matches `name`, each '*' standing for any run of characters, and fills the runs. Each part
    // is taken at its first place after the one before (which finds a match whenever there is one,
    // and gives every '*' the shortest run that lets the rest match), so the cost is linear in the
    // name and the pattern, however many '*'s there are.
    bool Match(const std::string& name, std::vector<std::string>& runs) const {
        const std::string& first = parts.front();
        const std::string& last = parts.back();
        // The length test stops the first and last part from sharing characters: "aba" starts with
        // "ab" and ends with "ba" but does not match "ab*ba". A pattern without a star can match
        // only by being equal to the name, and leaves `runs` untouched.
        if (parts.size() < 2 || name.size() < first.size() + last.size() || name.rfind(first, 0) != 0 ||
            name.compare(name.size() - last.size(), last.size(), last) != 0) {
            return parts.size() == 1 && name == first;
        }
        // The last part is cut off so that no middle part can be found inside it. The length test
        // above guarantees that `at` lies within what remains.
        const std::string_view middle = std::string_view(name).substr(0, name.size() - last.size());
        size_t at = first.size();
        runs.clear();
        for (size_t i = 1; i + 1 < parts.size(); ++i) {
            // For "hero_*_*" and "hero_walk_1" the search starts at 5 in "walk_1" and finds "_" at
            // 4. The first run is "walk", `at` becomes 10, and the last star gets "1". An empty
            // part, from two stars in a row, is found at once and gives an empty run.
            const size_t found = FindIn(middle.substr(at), parts[i]);
            if (found == std::string_view::npos) return false;
            runs.emplace_back(middle.substr(at, found));
            at += found + parts[i].size();
        }
        runs.emplace_back(middle.substr(at));
        return true;
    }
};

std::string FillStars(const std::string& pattern, const std::vector<std::string>& runs) {
    std::string out;
    size_t run = 0;
    for (char c : pattern) {
        // The first star takes the first run, the second the next, and so on. ParseVariant has
        // made sure that there are as many stars as in the source pattern.
        if (c == '*' && run < runs.size()) {
            out += runs[run++];
        } else {
            out += c;
        }
    }
    return out;
}

Picture MakeVariant(const Picture& source, const std::string& name, const VariantOptions& options) {
    Picture out = source;
    out.name = name;
    std::array<char, 256> table{};
    for (int c = 0; c < 256; ++c) table[size_t(c)] = char(c);
    // Every character is looked up once by its original value, so "a>b b>a" exchanges the two
    // instead of turning both into one. When two swaps name the same source character, the later
    // one wins.
    for (auto [from, to] : options.swaps) table[static_cast<unsigned char>(from)] = to;
    for (auto& row : out.rows) {
        // The cast keeps the index in 0 to 255 where char is signed.
        for (auto& c : row) c = table[static_cast<unsigned char>(c)];
        if (options.mirror) std::reverse(row.begin(), row.end());
    }
    // The pivot turns with the picture: in one 16 pixels wide, a pivot at 3 moves to 13. Positions
    // are pixel edges, not pixel indexes, so nothing is subtracted for the last column.
    if (options.mirror) out.pivotX = float(out.width) - out.pivotX;
    if (options.flip) {
        std::reverse(out.rows.begin(), out.rows.end());
        // A pivot at the bottom edge, 0, of a picture 24 high becomes 24, the top edge.
        out.pivotY = float(out.height) - out.pivotY;
    }
    return out;
}

// Reads the lines of one file into a Sheet; stops at the first problem.
class SheetParser {
public:
    SheetParser(std::string fileName, std::string folder, Sheet& sheet, int depth)
        : fileName_(std::move(fileName)), folder_(std::move(folder)), sheet_(sheet), depth_(depth) {}

    bool Parse(const std::string& text) {
        lines_ = Lines(text);
        // `next_` is shared with ReadRows, which moves it past a sprite's rows. The loop therefore
        // resumes at the first line after the picture and does not take the rows for directives.
        for (next_ = 0; next_ < lines_.size();) {
            int line = int(next_) + 1;
            std::string trimmed = Trim(lines_[next_++]);
            if (trimmed.empty() || trimmed[0] == '#') continue;
            if (!ParseDirective(line, Words(trimmed))) return false;
        }
        return true;
    }
    const std::string& Error() const { return error_; }

private:
    // Returns false so that callers can record the message and leave in one statement.
    bool Fail(int line, const std::string& message) {
        error_ = fileName_ + ":" + std::to_string(line) + ": " + message;
        return false;
    }

    bool ParseDirective(int line, const std::vector<std::string>& words) {
        // There is always a first word, as Parse passes on only lines that are not empty after
        // trimming.
        const std::string& what = words[0];
        if (what == "include") return ParseInclude(line, words);
        if (what == "color") return ParseColour(line, words);
        if (what == "swapset") return ParseSwapSet(line, words);
        if (what == "sprite" || what == "variant") {
            // Because of this rule ParseInclude needs to merge only colours and swap sets; an
            // included sheet has no pictures.
            if (depth_ > 0) return Fail(line, "an included file may hold only colours and swap sets");
            return what == "sprite" ? ParseSprite(line, words) : ParseVariant(line, words);
        }
        return Fail(line,
                    "unknown line '" + what + "' (expected include, color, swapset, sprite or variant)");
    }

    bool ParseInclude(int line, const std::vector<std::string>& words) {
        if (words.size() != 2) return Fail(line, "include needs one file name");
        // The file being loaded has depth 0 and its deepest include depth 8. A file that includes
        // itself is stopped when depth 9 is asked for.
        if (depth_ + 1 > kMaxIncludeDepth)
            return Fail(line, "includes nest too deep (is a file including itself?)");
        if (!StaysInFolder(words[1]))
            return Fail(line,
                        "an include names a file beside this one or in a folder below it, not " + words[1]);
        std::string path = (std::filesystem::path(folder_) / words[1]).string();
        std::string text;
        std::error_code ignored;
        // Only regular files are opened, so a folder or a device is refused before any reading
        // starts. The error code overload reports a missing path as false instead of throwing.
        if (!std::filesystem::is_regular_file(path, ignored) || !TextFile::Read(path, text))
            return Fail(line, "cannot read the included file " + path);
        Sheet included;
        // The inner parser fills its own sheet and takes the included file's folder as its base,
        // so nested includes are resolved from where they are written.
        SheetParser inner(path, FolderOf(path), included, depth_ + 1);
        if (!inner.Parse(text)) {
            // Taken over unchanged, as it already names the included file and its line.
            error_ = inner.Error();
            return false;
        }
        // A colour set by this file holds even if the include comes after it. Between two includes
        // the later one wins.
        for (auto [c, rgba] : included.palette) {
            if (!sheet_.ownColours.count(c)) sheet_.palette[c] = rgba;
        }
        // Swap sets have no such protection: whichever definition is read last is the one later
        // lines see.
        for (auto& [name, swaps] : included.swapSets) sheet_.swapSets[name] = swaps;
        return true;
    }

    bool ParseColour(int line, const std::vector<std::string>& words) {
        if (words.size() < 3 || words[1].size() != 1)
            return Fail(line, "expected: color <char> #RRGGBB[AA] [name]");
        char c = words[1][0];
        if (!IsPaletteChar(c)) return Fail(line, std::string("'") + c + "' cannot be a palette character");
        uint32_t rgba = 0;
        if (!ParseHexColour(words[2], rgba))
            return Fail(line, "bad colour '" + words[2] + "' (expected #RRGGBB or #RRGGBBAA)");
        // Looks at this file's own colours only, so a color line may replace one that came from an
        // include. Pictures are drawn after the whole file is read, so the new colour also applies
        // to sprites above it that use the character.
        if (sheet_.ownColours.count(c))
            return Fail(line, std::string("palette character '") + c + "' is defined twice");
        sheet_.ownColours.insert(c);
        sheet_.palette[c] = rgba;
        return true;
    }

    bool ParseSwapSet(int line, const std::vector<std::string>& words) {
        // A name shaped like "a>b" is refused because AddSwap would read it as a pair and never
        // look up the set.
        if (words.size() < 3 || IsPair(words[1])) return Fail(line, "expected: swapset <name> a>b [c>d ...]");
        SwapList swaps;
        for (size_t i = 2; i < words.size(); ++i) {
            if (!AddSwap(line, words[i], swaps)) return false;
        }
        sheet_.swapSets[words[1]] = swaps;
        return true;
    }

    // One swap word: a pair "a>b" or the name of a swap set.
    bool AddSwap(int line, const std::string& word, SwapList& swaps) {
        if (IsPair(word)) {
            // Checked in an included file too, so a damaged palette is named with its own line.
            if (word[2] != kTransparent && !sheet_.palette.count(word[2])) {
                return Fail(line, std::string("swap target '") + word[2] + "' is not in the palette");
            }
            swaps.emplace_back(word[0], word[2]);
            return true;
        }
        auto set = sheet_.swapSets.find(word);
        if (set == sheet_.swapSets.end())
            return Fail(line, "unknown swap '" + word + "' (expected a>b or a swap set name)");
        // The pairs are copied in, so redefining a set later does not alter variants or sets that
        // already used it.
        swaps.insert(swaps.end(), set->second.begin(), set->second.end());
        return true;
    }

    bool ParseSprite(int line, const std::vector<std::string>& words) {
        Picture picture;
        picture.line = line;
        if (words.size() < 3 || !ParseSize(words[2], picture.width, picture.height)) {
            return Fail(line, "expected: sprite <name> <width>x<height> [pivot X,Y]");
        }
        picture.name = words[1];
        // The pivot is the centre unless the line gives one.
        picture.pivotX = float(picture.width) / 2;
        picture.pivotY = float(picture.height) / 2;
        if (words.size() == 5 && words[3] == "pivot") {
            if (!ParsePivot(words[4], picture.width, picture.height, picture.pivotX, picture.pivotY)) {
                return Fail(line, "bad pivot '" + words[4] + "' (expected X,Y in pixels, center or bottom)");
            }
        } else if (words.size() != 3) {
            return Fail(line, "expected: sprite <name> <width>x<height> [pivot X,Y]");
        }
        // The rows must be read before the picture is moved into AddPicture, and a bad row keeps
        // the sprite out of the sheet.
        return ReadRows(picture) && AddPicture(line, std::move(picture));
    }

    bool ReadRows(Picture& picture) {
        for (int r = 0; r < picture.height; ++r) {
            if (next_ >= lines_.size()) {
                // There is no row to point at, so the message names the sprite's own line.
                return Fail(picture.line, "sprite " + picture.name + " needs " +
                                              std::to_string(picture.height) +
                                              " rows but the file ends after " + std::to_string(r));
            }
            int line = int(next_) + 1;
            // Every line counts as a row here: a blank or comment line between rows is not skipped
            // and fails the width or palette check.
            std::string row = Trim(lines_[next_++]);
            if (int(row.size()) != picture.width) {
                return Fail(line, "row " + std::to_string(r + 1) + " of sprite " + picture.name + " is " +
                                      std::to_string(row.size()) + " pixels wide, expected " +
                                      std::to_string(picture.width));
            }
            for (size_t i = 0; i < row.size(); ++i) {
                // The character must be known by now, from a color line or an include above the
                // sprite.
                if (row[i] != kTransparent && !sheet_.palette.count(row[i])) {
                    return Fail(line, std::string("unknown palette character '") + row[i] + "' in sprite " +
                                          picture.name + " (column " + std::to_string(i + 1) + ")");
                }
            }
            picture.rows.push_back(row);
        }
        return true;
    }

    bool AddPicture(int line, Picture picture) {
        if (sheet_.byName.count(picture.name))
            return Fail(line, "sprite " + picture.name + " is defined twice");
        // Sprites and variants both come through here, so the bounds also hold for a pattern line
        // that makes many pictures at once.
        if (sheet_.pictures.size() >= kMaxSprites)
            return Fail(line, "one file may hold at most " + std::to_string(kMaxSprites) + " sprites");
        // The atlas holds every sprite with its border; a file whose sprites could never fit stops here,
        // before its copies fill the memory.
        pixels_ += size_t(picture.width + 2) * size_t(picture.height + 2);
        if (pixels_ > kMaxAtlasPixels) {
            return Fail(line, "sprite " + picture.name + " takes the file's sprites past " + AtlasLimit() +
                                  " atlas pixels");
        }
        // Takes the size before the push, which is the index the picture is about to get.
        sheet_.byName[picture.name] = sheet_.pictures.size();
        sheet_.pictures.push_back(std::move(picture));
        return true;
    }

    bool ParseVariant(int line, const std::vector<std::string>& words) {
        if (words.size() < 4 || words[2] != "from") {
            return Fail(line,
                        "expected: variant <name> from <sprite> [mirror] [flip] [swap a>b ...] [pivot X,Y]");
        }
        VariantOptions options;
        if (!ParseVariantOptions(line, words, options)) return false;
        const std::string& name = words[1];
        const std::string& source = words[3];
        auto stars = [](const std::string& s) { return std::count(s.begin(), s.end(), '*'); };
        // Each star in the new name needs a run from the source; with equal counts FillStars
        // neither runs short nor leaves one over.
        if (stars(name) != stars(source))
            return Fail(line, "the new name and the source need the same number of '*'");
        if (stars(source) == 0) {
            auto it = sheet_.byName.find(source);
            if (it == sheet_.byName.end()) return Fail(line, "variant of unknown sprite " + source);
            return AddVariant(line, sheet_.pictures[it->second], name, options);
        }
        return AddPatternVariants(line, name, source, options);
    }

    bool ParseVariantOptions(int line, const std::vector<std::string>& words, VariantOptions& options) {
        bool inSwap = false;
        for (size_t i = 4; i < words.size(); ++i) {
            const std::string& w = words[i];
            // A swap list has no end mark: "swap a>b c>d mirror" reads pairs until the next option
            // word. A swap set that bears one of these four names therefore cannot be used in a
            // variant.
            if (w == "mirror" || w == "flip" || w == "swap" || w == "pivot") inSwap = false;
            if (w == "mirror") {
                options.mirror = true;
            } else if (w == "flip") {
                options.flip = true;
            } else if (w == "swap") {
                inSwap = true;
            } else if (w == "pivot") {
                if (i + 1 >= words.size()) return Fail(line, "pivot needs X,Y");
                options.hasPivot = true;
                // Steps over the pivot's value so that the loop does not read it as an option.
                options.pivot = words[++i];
            } else if (!inSwap) {
                return Fail(line, "unexpected '" + w + "' in variant (expected mirror, flip, swap or pivot)");
            } else if (!AddSwap(line, w, options.swaps)) {
                return false;
            }
        }
        return true;
    }

    bool AddPatternVariants(int line, const std::string& name, const std::string& source,
                            const VariantOptions& options) {
        const StarPattern pattern(source);
        // The count is fixed before the loop because new variants go to the end of the same list.
        // With "variant hero_left_* from hero_* mirror", hero_walk_1 makes hero_left_walk_1, which
        // matches hero_* itself and would otherwise be mirrored again without end.
        size_t known = sheet_.pictures.size();
        int made = 0;
        std::vector<std::string> runs;
        for (size_t i = 0; i < known; ++i) {
            if (!pattern.Match(sheet_.pictures[i].name, runs)) continue;
            // Copied, since adding a variant can make the vector reallocate and leave a reference
            // to its element dangling.
            Picture from = sheet_.pictures[i];
            if (!AddVariant(line, from, FillStars(name, runs), options)) return false;
            ++made;
        }
        if (made == 0) return Fail(line, "the pattern " + source + " matches no sprite above this line");
        return true;
    }

    bool AddVariant(int line, const Picture& source, const std::string& name, const VariantOptions& options) {
        Picture out = MakeVariant(source, name, options);
        out.line = line;
        // Comes after MakeVariant so that a pivot given on the line replaces the mirrored or
        // flipped one. It is measured in the finished picture.
        if (options.hasPivot && !ParsePivot(options.pivot, out.width, out.height, out.pivotX, out.pivotY)) {
            return Fail(line, "bad pivot '" + options.pivot + "' (expected X,Y in pixels, center or bottom)");
        }
        return AddPicture(line, std::move(out));
    }

    std::string fileName_;
    std::string folder_;
    Sheet& sheet_;
    int depth_;
    std::vector<std::string> lines_;
    size_t next_ = 0;
    size_t pixels_ = 0;  // atlas pixels the sprites so far need, borders included
    std::string error_;
};

struct Placement {
    int x = 0;
    int y = 0;
};

// Where the sprites of one file go in its atlas.
struct Packing {
    int width = 0;
    int height = 0;
    std::vector<Placement> placements;
};

// Shelf packing in file order; every picture gets a one-pixel border copied from its edge, so
// sampling at a sprite's edge never picks up its neighbour. False, with the line and the message in
// `error`, when the shelves grow past the atlas limit.
bool PackShelves(const std::string& fileName, const std::vector<Picture>& pictures, Packing& packing,
                 std::string& error) {
    packing.width = kMinAtlasWidth;
    // Widened to the widest bordered picture, so any picture fits on an empty shelf and a wrap
    // below never leaves a shelf without one.
    for (const auto& p : pictures) packing.width = std::max(packing.width, p.width + 2);
    int x = 0, y = 0, shelf = 0;
    for (const auto& p : pictures) {
        // At the minimum width of 512, sprites 16 wide take 18 pixels each: 28 of them reach 504,
        // and the next would end at 522, so it starts a new shelf.
        if (x + p.width + 2 > packing.width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        // The parser's area check does not rule this out, because the gaps beside and above the
        // pictures on a shelf also take up height.
        if (y + p.height + 2 > kMaxAtlasSide) {
            error = fileName + ":" + std::to_string(p.line) + ": sprite " + p.name +
                    " does not fit: the sprites of one file must pack into an atlas of " + AtlasLimit() +
                    " pixels";
            return false;
        }
        // The placement is the corner of the picture itself; its border starts one pixel to the
        // left and one above.
        packing.placements.push_back({x + 1, y + 1});
        x += p.width + 2;
        shelf = std::max(shelf, p.height + 2);
    }
    packing.height = y + shelf;
    return true;
}

void DrawPicture(const Picture& picture, const std::map<char, uint32_t>& palette, Placement at,
                 Bitmap& bitmap) {
    for (int dy = -1; dy <= picture.height; ++dy) {
        for (int dx = -1; dx <= picture.width; ++dx) {
            // Clamping makes the ring from -1 to the width or height repeat the nearest edge
            // pixel, corners included.
            int sx = std::clamp(dx, 0, picture.width - 1);
            int sy = std::clamp(dy, 0, picture.height - 1);
            char c = picture.rows[size_t(sy)][size_t(sx)];
            auto colour = palette.find(c);
            // '.' can have no palette entry, so it is written as 0, with no colour and no alpha.
            bitmap.Set(at.x + dx, at.y + dy, colour == palette.end() ? 0u : colour->second);
        }
    }
}

// Turns a parsed sheet into one atlas bitmap and its sprites.
int AddSheet(const std::string& fileName, const Sheet& sheet, const Packing& packing, Assets& assets) {
    // A file with only colours and swap sets is valid but gets no atlas.
    if (sheet.pictures.empty()) return 0;
    Bitmap atlas;
    atlas.name = "pxa/" + StemOf(fileName);
    atlas.width = packing.width;
    atlas.height = packing.height;
    const std::vector<Placement>& placements = packing.placements;
    atlas.pixels.assign(size_t(atlas.width) * size_t(atlas.height), 0u);
    for (size_t i = 0; i < sheet.pictures.size(); ++i)
        DrawPicture(sheet.pictures[i], sheet.palette, placements[i], atlas);
    // The bitmap goes in before the sprites, because each sprite points at the stored one and not
    // at the local `atlas`, which has been moved from.
    const Bitmap& stored = assets.bitmaps.Add(std::move(atlas));
    for (size_t i = 0; i < sheet.pictures.size(); ++i) {
        const Picture& p = sheet.pictures[i];
        Sprite sprite;
        sprite.name = p.name;
        sprite.bitmap = &stored;
        sprite.x = placements[i].x;
        sprite.y = placements[i].y;
        sprite.width = p.width;
        sprite.height = p.height;
        // The pivot becomes a fraction of the sprite's size: (8, 0) in a 16x24 picture is (0.5,
        // 0).
        sprite.pivot = {p.pivotX / float(p.width), p.pivotY / float(p.height)};
        assets.sprites.Add(std::move(sprite));
    }
    return int(sheet.pictures.size());
}

// Names already loaded by this call, so two files cannot quietly replace each other's sprites.
using SeenNames = std::map<std::string, std::string>;

bool CheckNames(const std::string& fileName, const Sheet& sheet, const SeenNames& seen, std::string& error) {
    for (const auto& p : sheet.pictures) {
        auto it = seen.find(p.name);
        if (it != seen.end()) {
            error = fileName + ":" + std::to_string(p.line) + ": sprite " + p.name +
                    " is already defined in " + it->second;
            return false;
        }
    }
    return true;
}

void LoadSheetText(const std::string& fileName, const std::string& text, const std::string& includeFolder,
                   Assets& assets, SeenNames& seen, PixelArtReport& report) {
    Sheet sheet;
    SheetParser parser(fileName, includeFolder, sheet, 0);
    std::string error;
    if (!parser.Parse(text)) {
        report.errors.push_back(parser.Error());
        return;
    }
    Packing packing;
    // The names are checked first, so when a file has both problems it is the repeated name that
    // is reported.
    if (!CheckNames(fileName, sheet, seen, error) || !PackShelves(fileName, sheet.pictures, packing, error)) {
        report.errors.push_back(error);
        return;
    }
    // Done only once the file is accepted, so a failed file does not claim names that a later file
    // may define.
    for (const auto& p : sheet.pictures) seen[p.name] = fileName;
    report.sprites += AddSheet(fileName, sheet, packing, assets);
    report.files += 1;
}

void LoadSheetFile(const std::string& path, Assets& assets, SeenNames& seen, PixelArtReport& report) {
    std::string text;
    if (!TextFile::Read(path, text)) {
        report.errors.push_back(path + ": cannot read the file");
        return;
    }
    LoadSheetText(path, text, FolderOf(path), assets, seen, report);
}

// A damaged palette fails every file that includes it with the same message, which is told once.
void DropRepeats(std::vector<std::string>& errors) {
    std::set<std::string> told;
    // The first copy of a message stays in its place and later ones go. `told` is captured by
    // reference because remove_if may copy the predicate, and all copies must share one set.
    errors.erase(std::remove_if(errors.begin(), errors.end(),
                                [&told](const std::string& e) { return !told.insert(e).second; }),
                 errors.end());
}

}  // namespace

std::string PixelArtReport::ErrorText() const {
    std::string text;
    for (const auto& e : errors) text += e + "\n";
    return text;
}

PixelArtReport PixelArtLoader::LoadFolder(const std::string& folder, Assets& assets) {
    PixelArtReport report;
    std::error_code ec;
    std::vector<std::string> paths;
    // Reads this folder only, not those below it. If it cannot be opened, the iterator equals
    // `end` and `ec` holds the reason, which is checked after the loop.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // The extension must match exactly, including its case.
        if (it->path().extension() == ".pxa") paths.push_back(it->path().string());
    }
    if (ec) {
        report.errors.push_back(folder + ": cannot read the folder (" + ec.message() + ")");
        return report;
    }
    // Directory order is unspecified. Sorting makes the load repeatable and settles which of two
    // files defining the same sprite name is kept: the first in path order.
    std::sort(paths.begin(), paths.end());
    SeenNames seen;
    for (const auto& path : paths) LoadSheetFile(path, assets, seen, report);
    DropRepeats(report.errors);
    return report;
}

PixelArtReport PixelArtLoader::LoadFile(const std::string& path, Assets& assets) {
    PixelArtReport report;
    // Starts empty, so names are compared within this one call only and not with sprites from
    // earlier loads.
    SeenNames seen;
    LoadSheetFile(path, assets, seen, report);
    return report;
}

PixelArtReport PixelArtLoader::LoadText(const std::string& fileName, const std::string& text,
                                        const std::string& includeFolder, Assets& assets) {
    PixelArtReport report;
    SeenNames seen;
    LoadSheetText(fileName, text, includeFolder, assets, seen, report);
    return report;
}

}  // namespace furrow
