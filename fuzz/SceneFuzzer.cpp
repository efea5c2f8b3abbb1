// Scene content (assets/scenes/*.json) as the runner takes it with --scene and --dump: the document
// is added and its references resolved, the scene is woken and every object is written to a dump.
#include "FuzzInput.hpp"
#include "content/GameContent.hpp"
#include "platform/Engine.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/StateDump.hpp"

namespace furrow {
namespace {

struct SceneWorld {
    MemorySettingsStore store;
    Engine engine{store, FuzzInput::GameAssets()};
    std::string text;

    SceneWorld() {
        engine.scenes.Register("Fuzz", 0, [this](Scene& scene) {
            SceneLoader loader(scene, engine.assets(), GameContent::Components());
            loader.AddText(text, "fuzz.json");
            loader.Finish();
        });
    }
};

}  // namespace
}  // namespace furrow

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace furrow;
    static SceneWorld* world = new SceneWorld();  // never destroyed: scenes outlive no input
    world->store.DeleteAll();
    world->text = FuzzInput::Text(data, size);
    world->engine.LoadNow("Fuzz");
    StateDump::Text(world->engine);
    return 0;
}
