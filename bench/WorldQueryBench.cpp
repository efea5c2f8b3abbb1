// Point queries on a farm full of placed objects, as the game asks them (is the tapped cell free, what
// stands there): through the scene's collider index, and through the walk over every object and
// component that the engine did before, kept here as the reference. Same scene, same points, same run.
//
// The scene has the level's kinds of colliders: region-sized camera bounds and area polygons, 1×1 trigger
// teleports, trees (a solid trunk box and a trigger top on a child), rocks (solid boxes), tilled plots
// (trigger boxes), fish traps (trigger circles), a few moving bodies, and some objects with no collider.
// 3,000 objects fill the shipped level's 80×60 cells; 12,000 fill a farm four times its area, as a
// grown farm would.
//
// Goals: per query, at least 10× faster than the walk at 3,000 objects; a frame of 12,000 objects costs
// at most 4.4× a frame of 3,000.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Physics2D.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"

namespace furrow::Bench {
namespace {

constexpr int kQueriesPerFrame = 1000;

// The point query as the engine answered it before the index: every object, every component.
std::vector<Collider2D*> WalkOverlapPointAll(const Scene& scene, Vector2 point) {
    std::vector<Collider2D*> found;
    for (const auto& object : scene.objects()) {
        if (!object->ActiveInHierarchy()) continue;
        for (const auto& component : object->components())
            if (auto* c = dynamic_cast<Collider2D*>(component.get());
                c && c->enabled && c->OverlapPoint(point))
                found.push_back(c);
    }
    return found;
}

enum class Lookup { Index, Walk };

std::vector<Collider2D*> OverlapPointAll(Lookup lookup, const Scene& scene, Vector2 point) {
    return lookup == Lookup::Index ? Physics2D::OverlapPointAll(scene, point)
                                   : WalkOverlapPointAll(scene, point);
}

struct Farm {
    float width, height;
};

Farm FarmFor(int objects) {
    const float k = std::sqrt(float(objects) / 3000.0f);
    return {80 * k, 60 * k};
}

std::vector<Vector2> QueryPoints(Farm farm, uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> x(0, farm.width), y(0, farm.height);
    std::vector<Vector2> points(kQueriesPerFrame);
    for (Vector2& p : points) p = {x(rng), y(rng)};
    return points;
}

// Asks its share of the frame's point queries in its tick, as the player's taps and checks do.
class Prober : public ComponentOf<Prober> {
public:
    static constexpr std::string_view kClassName = "Prober";
    Lookup lookup = Lookup::Index;
    std::vector<Vector2> points;
    void Update() override {
        size_t found = 0;
        for (const Vector2 p : points) found += OverlapPointAll(lookup, GetScene(), p).size();
        benchmark::DoNotOptimize(found);
    }
};

// Walks in a circle, so the index has moved bodies to read again every frame.
class Walker : public ComponentOf<Walker> {
public:
    static constexpr std::string_view kClassName = "Walker";
    Vector3 centre{};
    float phase = 0;
    void Update() override {
        phase += 0.05f;
        gameObject().SetLocalPosition(centre + Vector3{2 * std::cos(phase), 2 * std::sin(phase), 0});
    }
};

GameObject& Placed(Scene& s, const std::string& name, Vector3 at) {
    GameObject& o = s.CreateObject(name);
    o.SetLocalPosition(at);
    o.AddComponent<SpriteRenderer>();
    return o;
}

void Area(Scene& s, const std::string& name, float x0, float y0, float x1, float y1) {
    GameObject& area = s.CreateObject(name);
    area.SetLocalPosition({x0, y0, 0});
    auto& polygon = area.AddComponent<PolygonCollider2D>();
    polygon.isTrigger = true;
    polygon.points = {{0, 0, 0}, {x1 - x0, 0, 0}, {x1 - x0, y1 - y0, 0}, {0, y1 - y0, 0}};
}

void BuildFarm(Scene& s, int objects, Lookup lookup) {
    const Farm farm = FarmFor(objects);
    const float w = farm.width, h = farm.height;
    // Camera bounds cover the map in five regions; three areas lie inside them.
    Area(s, "Farm", 0, 0, w * 0.5f, h * 0.5f);
    Area(s, "Forest", w * 0.5f, 0, w, h * 0.5f);
    Area(s, "Quarry", 0, h * 0.5f, w * 0.35f, h);
    Area(s, "Market", w * 0.35f, h * 0.5f, w * 0.7f, h);
    Area(s, "House", w * 0.7f, h * 0.5f, w, h);
    Area(s, "FarmArea", 2, 2, w * 0.45f, h * 0.45f);
    Area(s, "HouseArea", w * 0.72f, h * 0.52f, w * 0.98f, h * 0.98f);
    Area(s, "PierArea", w * 0.34f, h * 0.33f, w * 0.42f, h * 0.42f);
    int made = 8;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> column(0, int(w) - 1), row(0, int(h) - 1), kind(0, 19);
    auto cell = [&] { return Vector3{float(column(rng)) + 0.5f, float(row(rng)) + 0.5f, 0}; };
    for (int i = 0; i < 16; ++i, ++made) {
        GameObject& teleport = s.CreateObject("Teleport" + std::to_string(i));
        teleport.SetLocalPosition(cell());
        teleport.AddComponent<BoxCollider2D>().isTrigger = true;
    }
    for (int i = 0; i < 5; ++i, ++made) {
        GameObject& body = s.CreateObject(i == 0 ? "Player" : "Villager" + std::to_string(i));
        body.SetLocalPosition(cell());
        body.AddComponent<Rigidbody2D>();
        body.AddComponent<BoxCollider2D>().size = {0.6f, 0.6f};
        body.AddComponent<Walker>().centre = body.LocalPosition();
    }
    GameObject& prober = s.CreateObject("Prober");
    auto& probe = prober.AddComponent<Prober>();
    probe.lookup = lookup;
    probe.points = QueryPoints(farm, 11);
    ++made;
    while (made < objects) {
        const int k = kind(rng);
        const std::string name = std::to_string(made);
        if (k < 6 && made + 1 < objects) {
            GameObject& tree = Placed(s, "Tree" + name, cell());
            tree.AddComponent<BoxCollider2D>();
            GameObject& top = s.CreateObject("Top", &tree);
            top.SetLocalPosition({0, 1.5f, 0});
            top.AddComponent<SpriteRenderer>();
            auto& crown = top.AddComponent<BoxCollider2D>();
            crown.size = {2, 2};
            crown.isTrigger = true;
            made += 2;
            continue;
        }
        if (k < 10) {
            Placed(s, "Rock" + name, cell()).AddComponent<BoxCollider2D>();
        } else if (k < 17) {
            Placed(s, "Plot" + name, cell()).AddComponent<BoxCollider2D>().isTrigger = true;
        } else if (k < 19) {
            auto& trap = Placed(s, "FishTrap" + name, cell()).AddComponent<CircleCollider2D>();
            trap.isTrigger = true;
        } else {
            Placed(s, "Decoration" + name, cell());
        }
        ++made;
    }
}

// One engine with the farm loaded, for the length of a benchmark.
struct FarmEngine {
    MemorySettingsStore store;
    Assets assets;
    Engine engine{store, assets};
    FarmEngine(int objects, Lookup lookup) {
        engine.scenes.Register("Farm", 0, [=](Scene& s) { BuildFarm(s, objects, lookup); });
        engine.LoadNow("Farm");
        Frame();  // start steps run once, not in the timed frames
    }
    void Frame() {
        engine.Frame(1.0f / 60.0f);
        engine.input.NextFrame();
    }
};

// The point queries alone; the time per query is the "per_query" counter.
void PointQueries(benchmark::State& state, Lookup lookup) {
    const int objects = int(state.range(0));
    FarmEngine farm(objects, Lookup::Index);
    const Scene& scene = *farm.engine.activeScene();
    const std::vector<Vector2> points = QueryPoints(FarmFor(objects), 23);
    size_t found = 0;
    for (auto _ : state)
        for (const Vector2 p : points) found += OverlapPointAll(lookup, scene, p).size();
    benchmark::DoNotOptimize(found);
    state.counters["found_per_query"] = double(found) / double(state.iterations() * points.size());
    state.counters["per_query"] = benchmark::Counter(
        double(points.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A whole frame: ticks (with the 1,000 queries and the walkers' moves), animation, cameras, trigger
// contacts of the bodies, destroys.
void FrameWithQueries(benchmark::State& state, Lookup lookup) {
    FarmEngine farm(int(state.range(0)), lookup);
    for (auto _ : state) farm.Frame();
}

void BM_PointQueries_Index(benchmark::State& state) {
    PointQueries(state, Lookup::Index);
}
void BM_PointQueries_Walk(benchmark::State& state) {
    PointQueries(state, Lookup::Walk);
}
void BM_FrameWith1000PointQueries_Index(benchmark::State& state) {
    FrameWithQueries(state, Lookup::Index);
}
void BM_FrameWith1000PointQueries_Walk(benchmark::State& state) {
    FrameWithQueries(state, Lookup::Walk);
}

BENCHMARK(BM_PointQueries_Index)->Arg(3000)->Arg(12000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointQueries_Walk)->Arg(3000)->Arg(12000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith1000PointQueries_Index)->Arg(3000)->Arg(12000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith1000PointQueries_Walk)->Arg(3000)->Arg(12000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace furrow::Bench

BENCHMARK_MAIN();
