/*
 * Checks that a JSON document remembers the source line of each value it parsed and turns
 * unreadable text into a message with a line instead of an exception. Lines are looked up by the
 * identity of a value inside the document, not by its content, so the tests hold references into
 * the tree, and copies have no line. Failed parsing must leave a null root and keep the source
 * name.
 */
#include "platform/JsonDocument.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace furrow {
namespace {

using nlohmann::json;

// The odd layout is deliberate: an array split over two lines, numbers right before a newline, a
// key with the characters that JSON Pointer escapes, and a repeated key.
const char* const kScene =
    "{\n"                                       // 1
    "  \"objects\": [\n"                        // 2
    "    {\"name\": \"Gate\",\n"                // 3
    "     \"position\": [1,\n"                  // 4
    "                  2],\n"                   // 5
    "     \"tag\": \"Door\"},\n"                // 6
    "    {\"name\": \"a/b~c\", \"speed\": 3\n"  // 7
    "    }\n"                                   // 8
    "  ],\n"                                    // 9
    "  \"speed\": 1, \"speed\": 2\n"            // 10
    "}\n";                                      // 11

class JsonDocumentTest : public ::testing::Test {
protected:
    JsonDocument Parsed(const std::string& text) {
        JsonDocument document;
        std::string error;
        // The check is EXPECT because googletest's ASSERT macros return without a value and cannot
        // stand in a function that returns one. After a failure the test goes on with the document
        // as the parser left it.
        EXPECT_TRUE(document.Parse(text, "scene.json", error)) << error;
        return document;
    }
};

TEST_F(JsonDocumentTest, EveryValueKnowsTheLineItStartsOn) {
    const JsonDocument doc = Parsed(kScene);
    const json& root = doc.root();
    // This must be a reference: a copy would be a different value, and LineOf would answer 0.
    const json& gate = root["objects"][0];
    EXPECT_EQ(doc.LineOf(root), 1);
    EXPECT_EQ(doc.LineOf(root["objects"]), 2);
    EXPECT_EQ(doc.LineOf(gate), 3);
    EXPECT_EQ(doc.LineOf(gate["name"]), 3);
    EXPECT_EQ(doc.LineOf(gate["position"]), 4);
    EXPECT_EQ(doc.LineOf(gate["position"][0]), 4) << "a number at the end of its line";
    EXPECT_EQ(doc.LineOf(gate["position"][1]), 5);
    EXPECT_EQ(doc.LineOf(gate["tag"]), 6);
    EXPECT_EQ(doc.LineOf(root["objects"][1]["name"]), 7) << "keys with '/' and '~' have paths of their own";
    // A parser knows that a number has ended only after reading the character behind it. When that
    // is a newline, its line count may already be one too high, which this guards against.
    EXPECT_EQ(doc.LineOf(root["objects"][1]["speed"]), 7) << "a number followed by a newline";
    EXPECT_EQ(root["speed"], 2);
    EXPECT_EQ(doc.LineOf(root["speed"]), 10) << "a repeated key keeps the last value and its line";
    EXPECT_EQ(doc.Where(gate["tag"]), "scene.json:6");
}

TEST_F(JsonDocumentTest, ValuesFromElsewhereHaveNoLine) {
    JsonDocument doc = Parsed(kScene);
    const json copy = doc.root()["objects"][0];
    EXPECT_EQ(doc.LineOf(copy), 0);
    EXPECT_EQ(doc.Where(copy), "scene.json");
    const JsonDocument made(json{{"objects", json::array()}}, "made in code");
    EXPECT_EQ(made.LineOf(made.root()), 0);
    EXPECT_EQ(made.Where(made.root()["objects"]), "made in code");
}

TEST_F(JsonDocumentTest, AMovedDocumentKeepsItsLines) {
    JsonDocument first = Parsed(kScene);
    // Taken before the move so that the address can be compared afterwards. Moving a json array
    // hands over its storage, so nested values stay where they are.
    const json* gate = &first.root()["objects"][0];
    std::vector<JsonDocument> documents;
    documents.push_back(std::move(first));
    // Growing the vector makes it relocate its elements. Were the document copied rather than
    // moved at that point, the address kept above would no longer match.
    documents.emplace_back();
    documents.emplace_back();
    EXPECT_EQ(&documents[0].root()["objects"][0], gate);
    EXPECT_EQ(documents[0].LineOf(documents[0].root()), 1);
    EXPECT_EQ(documents[0].Where(*gate), "scene.json:3");
}

// Builds nested text without recursion: "[" and "]" at depth 2 around "1" give "[[1]]".
std::string Nested(const std::string& open, const std::string& close, int depth, const std::string& inner) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST_F(JsonDocumentTest, NestingUpToTheLimitIsRead) {
    const JsonDocument doc = Parsed(Nested("[", "]", JsonDocument::kMaxDepth, "1"));
    const json* inner = &doc.root();
    // One step down for each level ends exactly at the innermost number.
    for (int i = 0; i < JsonDocument::kMaxDepth; ++i) inner = &(*inner)[0];
    EXPECT_EQ(*inner, 1);
}

struct BadText {
    const char* what;
    std::string text;
    std::string message;  // the whole message, or its start when it ends with "..."
};

TEST_F(JsonDocumentTest, TextThatCannotBeReadIsToldWithItsLineAndNeverThrows) {
    // Far beyond the limit, to show that the depth is refused while reading and does not use up
    // the stack.
    const std::string deepArrays = Nested("[", "]", 140000, "");
    const BadText cases[] = {
        {"syntax", "{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}\n",
         "scene.json:3: syntax error while parsing object key - unexpected '}'; expected string literal"},
        {"number beyond a double", "{\"speed\":\n  1e400}", "scene.json:2: number too large: 1e400"},
        {"negative number beyond a double", "[\n\n-1e400\n]", "scene.json:3: number too large: -1e400"},
        {"integer of 400 digits", std::string("[1") + std::string(400, '0') + "]",
         std::string("scene.json:1: number too large: 1") + std::string(400, '0')},
        {"deep arrays", deepArrays, "scene.json:1: nested deeper than 64 levels"},
        {"deep objects", std::string("\n") + Nested("{\"a\":", "}", 1000, "1"),
         "scene.json:2: nested deeper than 64 levels"},
        {"one level too deep", Nested("[", "]", JsonDocument::kMaxDepth + 1, ""),
         "scene.json:1: nested deeper than 64 levels"},
        {"empty", "", "scene.json:1: syntax error while parsing value - unexpected end of input..."},
        {"not UTF-8", "[\"\xff\"]", "scene.json:1: syntax error while parsing value - invalid string..."},
        {"trailing text", "{}\n{}", "scene.json:2: syntax error while parsing value - unexpected '{'..."},
    };
    for (const BadText& c : cases) {
        JsonDocument doc;
        std::string error;
        EXPECT_FALSE(doc.Parse(c.text, "scene.json", error)) << c.what;
        const std::string& m = c.message;
        // The dots are a mark in the table and not part of the message: they are cut off and the
        // rest is compared as a prefix. The size check comes first because the subtraction would
        // wrap round on a shorter string.
        if (m.size() > 3 && m.compare(m.size() - 3, 3, "...") == 0)
            EXPECT_EQ(error.rfind(m.substr(0, m.size() - 3), 0), 0u) << c.what << ": " << error;
        else
            EXPECT_EQ(error, m) << c.what;
        EXPECT_TRUE(doc.root().is_null()) << c.what;
        EXPECT_EQ(doc.source(), "scene.json");
    }
}

}  // namespace
}  // namespace furrow
