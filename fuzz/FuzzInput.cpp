#include "FuzzInput.hpp"

#include <unistd.h>

#include <filesystem>

#include "content/GameContent.hpp"

namespace furrow {

std::string FuzzInput::Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

namespace {

// The scratch folder, removed when the run ends (a crashed run leaves its last input there).
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        std::error_code ignored;
        const std::filesystem::path memory = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(memory, ignored) ? memory : std::filesystem::temp_directory_path();
        path = base / ("furrow-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

std::string FuzzInput::ScratchPath(const std::string& name) {
    static const ScratchFolder folder;
    return (folder.path / name).string();
}

const Assets& FuzzInput::GameAssets() {
    static const Assets* assets = [] {
        auto* loaded = new Assets();  // kept for the whole run: sprites point into its bitmaps
        std::vector<std::string> errors;
        GameContent::LoadAssets(*loaded, errors);
        return loaded;
    }();
    return *assets;
}

void FuzzInput::AddGameSprites(Assets& assets) {
    for (const auto& [name, sprite] : GameAssets().sprites.All()) assets.sprites.Add(*sprite);
}

}  // namespace furrow
