// The one reader of the game's JSON data files (assets/data, scenes, animations, the map): a document
// with the line of every value, or "SOURCE:LINE: problem", never a crash. The loaders copy, walk and
// dump what it hands over, so a document it accepts must survive all three.
#include "FuzzInput.hpp"
#include "platform/JsonDocument.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace furrow;
    JsonDocument document;
    std::string error;
    if (!document.Parse(FuzzInput::Text(data, size), "data.json", error)) return 0;
    const nlohmann::json copy = document.root();
    document.Where(document.root());
    copy.dump();
    return 0;
}
