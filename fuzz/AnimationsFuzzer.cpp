// Animation data (assets/animations/*.json) into controllers and clips over the game's own sprites.
#include "FuzzInput.hpp"
#include "content/AnimationLibrary.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace furrow;
    nlohmann::json document;
    if (!FuzzInput::Json(data, size, document)) return 0;
    Assets assets;
    FuzzInput::AddGameSprites(assets);
    std::vector<std::string> errors;
    AnimationLibrary::Load(document, "player.json", assets, errors);
    return 0;
}
