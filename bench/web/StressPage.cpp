// The drawing benchmark's stress scene in a browser page (stress.html beside the game's page): drawn
// at every display refresh at the game's own zoom, through the web front end's canvas, so a browser's
// frame time can be set beside the native one (bench/web/stress.js reads it; on a phone, the page's
// window.furrow.drawStats() does).
#include "StressScene.hpp"
#include "platform/Engine.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "webfront/WebPage.hpp"

int main() {
    using namespace furrow;
    MemorySettingsStore settings;
    Engine engine(settings, Bench::StressArt());
    engine.scenes.Register("Stress", 0, [](Scene& scene) { Bench::BuildStress(scene, 2.5f); });
    engine.LoadNow("Stress");
    // The loop never returns here, so what this call holds stays while the page runs.
    WebPage page(false, "/save");
    page.Run([&](double) {
        page.PollEvents(engine);
        page.Draw(engine);
        return true;
    });
}
