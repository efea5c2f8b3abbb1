// Pixel art text (.pxa, format in assets/art/README.md); includes are found among the game's art.
#include "FuzzInput.hpp"
#include "content/GameContent.hpp"
#include "content/PixelArtLoader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace furrow;
    static const std::string artFolder = GameContent::AssetRoot() + "/art";
    Assets assets;
    PixelArtLoader::LoadText("fuzz.pxa", FuzzInput::Text(data, size), artFolder, assets);
    return 0;
}
