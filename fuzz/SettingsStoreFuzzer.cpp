// The save (settings.db): the input is written as the file and opened; a file that opens is read, takes
// a small group of writes, as the day-end save does, and is written to a state dump with --dump.
#include <filesystem>
#include <fstream>

#include "FuzzInput.hpp"
#include "platform/Engine.hpp"
#include "platform/SqliteSettingsStore.hpp"
#include "platform/StateDump.hpp"

namespace {

void Use(furrow::SqliteSettingsStore& store) {
    store.All();
    store.GetString("PlayerName");
    store.GetInt("Day", 1);
    store.HasKey("Gold");
    store.BeginGroup();
    store.SetInt("Day", store.GetInt("Day") + 1);
    store.SetString("Season", "Monsoon");
    store.DeleteKey("Gold");
    store.EndGroup();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace furrow;
    static const std::string path = FuzzInput::ScratchPath("settings.db");
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(path + suffix);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    std::string error;
    std::unique_ptr<SqliteSettingsStore> store = SqliteSettingsStore::Open(path, error);
    if (!store) return 0;
    Use(*store);
    static const Assets noAssets;
    Engine engine(*store, noAssets);
    StateDump::Text(engine);
    return 0;
}
