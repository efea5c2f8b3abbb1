// The item catalogue (assets/data/items.json): one template per entry, filed in the item registry,
// with every reference between the templates resolved.
#include "FuzzInput.hpp"
#include "content/GameContent.hpp"
#include "content/ItemTemplateLoader.hpp"
#include "items/LMSItems.hpp"
#include "platform/Engine.hpp"
#include "platform/JsonDocument.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneLoader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace furrow;
    static MemorySettingsStore store;
    static Engine engine(store, FuzzInput::GameAssets());
    JsonDocument catalogue;
    std::string error;
    if (!catalogue.Parse(FuzzInput::Text(data, size), "items.json", error)) return 0;
    Scene scene(engine, "Items");
    SceneLoader loader(scene, engine.assets(), GameContent::Components());
    ItemTemplateLoader items(loader, engine.assets(), GameContent::Components());
    LMSItems registry;
    std::vector<std::string> errors;
    items.Load(catalogue, &registry, errors);
    loader.Finish();
    return 0;
}
