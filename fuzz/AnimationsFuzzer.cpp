// Animation data (assets/animations/*.json) into controllers and clips over the game's own sprites.
#include "FuzzInput.hpp"
#include "content/AnimationLibrary.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace furrow;
    Assets assets;
    FuzzInput::AddGameSprites(assets);
    std::vector<std::string> errors;
    AnimationLibrary::LoadText(FuzzInput::Text(data, size), "player.json", assets, errors);
    return 0;
}
