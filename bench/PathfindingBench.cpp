// Time per route query of the game's search against the plain list-frontier search it must match and
// against Boost Graph's astar_search on the same grid, on benchmark maps and open ground.
//
// Goal: on the largest maps, at least 20 times faster than the list frontier and faster than Boost.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BoostGridSearch.hpp"
#include "platform/Random.hpp"
#include "toolbox/AStar.hpp"
#include "toolbox/MovingAiMap.hpp"
#include "toolbox/MovingAiScenario.hpp"
#include "toolbox/ReferenceAStar.hpp"

namespace furrow::Bench {
namespace {

using Toolbox::MovingAiScenario;

const Tile kBlocked{"Blocked"};

struct Query {
    Cell start, goal;
};

// Map and queries are filled first; ours and boost are then derived from them, so neither input
// may change afterwards. ours[i] answers queries[i].
struct Subject {
    std::string name;
    Tilemap map;
    std::vector<Query> queries;
    std::vector<Toolbox::CellPath> ours;  // the answers every searcher is checked against
    std::unique_ptr<BoostGridSearch> boost;
};

// Problems spread evenly over the file, so every length bucket is in the sample.
bool LoadBenchmarkMap(Subject& s, const std::string& file, size_t sample) {
    std::string error;
    // The scenario's name is the map's with .scen added, as den520d.map.scen. It is loaded only
    // once the map is, so a map error keeps its message.
    const std::string base = std::string(FURROW_BENCH_DATA) + "/" + file;
    const auto map = Toolbox::MovingAiMap::Load(base, error);
    const auto scenario = map ? MovingAiScenario::Load(base + ".scen", error) : std::nullopt;
    if (!map || !scenario || scenario->problems.empty()) {
        std::fprintf(stderr, "pathfinding bench: %s\n", error.c_str());
        return false;
    }
    map->Fill(s.map, &kBlocked);
    const size_t n = scenario->problems.size();
    for (size_t i = 0; i < sample; ++i) {
        // Takes the middle of each of sample equal shares: 100 problems and a sample of 4 give
        // indexes 12, 37, 62 and 87. The index stays below n; with fewer problems than samples,
        // some repeat.
        const auto& p = scenario->problems[(i * n + n / 2) / sample];
        s.queries.push_back({map->ToCell(p.startX, p.startY), map->ToCell(p.goalX, p.goalY)});
    }
    return true;
}

void MakeOpenMap(Subject& s, int side, size_t sample) {
    s.map.SetBounds({{0, 0, 0}, {side, side, 1}});
    // A seed fixed by the side repeats the same queries on every run, so figures can be compared
    // between runs.
    Random random{uint64_t(side)};
    for (size_t i = 0; i < sample; ++i)
        s.queries.push_back({{random.Range(0, side), random.Range(0, side), 0},
                             {random.Range(0, side), random.Range(0, side), 0}});
}

// Registered benchmarks keep raw Subject pointers. Owning each through a unique_ptr keeps its
// address when the vector grows, and the static vector outlives the runs.
std::vector<std::unique_ptr<Subject>>& Subjects() {
    static std::vector<std::unique_ptr<Subject>> subjects;
    return subjects;
}

// No route becomes -1, which no real length can equal.
double Length(const Toolbox::CellPath& path) {
    return path ? MovingAiScenario::RouteLength(*path) : -1;
}

// DoNotOptimize keeps the compiler from dropping a search whose result is unused. There is no
// check here, since the stored answers come from this same search.
void Ours(benchmark::State& state, Subject* s) {
    for (auto _ : state)
        for (const Query& q : s->queries)
            benchmark::DoNotOptimize(Toolbox::AStar::FindPathClosest(s->map, q.start, q.goal));
}

void List(benchmark::State& state, Subject* s) {
    std::vector<Toolbox::CellPath> last(s->queries.size());
    for (auto _ : state)
        for (size_t i = 0; i < s->queries.size(); ++i)
            last[i] = Toolbox::Reference::FindPathClosest(s->map, s->queries[i].start, s->queries[i].goal);
    // Compared after the loop, so checking is not timed. Whole routes must match cell for cell,
    // not just in length.
    if (last != s->ours) state.SkipWithError("the list frontier gave other routes");
}

void Boost(benchmark::State& state, Subject* s) {
    std::vector<std::optional<double>> last(s->queries.size());
    for (auto _ : state)
        for (size_t i = 0; i < s->queries.size(); ++i)
            last[i] = s->boost->Cost(s->queries[i].start, s->queries[i].goal);
    // Only costs are compared, since equally cheap routes may use different cells. Without a Boost
    // route, ours must be empty too; otherwise a cost of 200 allows a difference of about 0.02,
    // and the 1e-9 leaves slack near zero.
    for (size_t i = 0; i < last.size(); ++i)
        if (last[i].value_or(-1) < 0 ? s->ours[i].has_value()
                                     : std::fabs(*last[i] - Length(s->ours[i])) > 1e-4 * *last[i] + 1e-9)
            state.SkipWithError("Boost found routes of other lengths");
}

// The inverted rate is seconds per query: 40 queries over 10 passes in 2 s make 200 a second,
// stored as 0.005.
void SetPerQuery(benchmark::State& state, const Subject& s) {
    state.counters["per_query"] =
        benchmark::Counter(double(s.queries.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Collects seconds per query of each run for the comparison table.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // A run whose answers disagreed ends here, so its time never reaches the table.
            if (run.error_occurred) continue;
            const auto it = run.counters.find("per_query");
            // function_name is the registered name without the minimum-time suffix, which lets
            // PrintComparison look up "den520d/ours". A later run of the same name overwrites the
            // value.
            if (it != run.counters.end()) perQuery[run.run_name.function_name] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> perQuery;
};

void PrintComparison(const Collector& collector) {
    std::printf("\n%-16s %9s %8s %12s %12s %12s %10s %11s\n", "map", "cells", "queries", "ours_us", "list_us",
                "boost_us", "list/ours", "boost/ours");
    for (const auto& s : Subjects()) {
        auto get = [&](const char* who) {
            const auto it = collector.perQuery.find(s->name + "/" + who);
            // A run that was filtered out or failed yields NAN, which carries through to its
            // ratios instead of stopping the table.
            return it == collector.perQuery.end() ? NAN : it->second * 1e6;
        };
        const double ours = get("ours"), list = get("list"), boost = get("boost");
        const BoundsInt b = s->map.cellBounds();
        std::printf("%-16s %9d %8zu %12.1f %12.1f %12.1f %9.1fx %10.2fx\n", s->name.c_str(),
                    b.size.x * b.size.y, s->queries.size(), ours, list, boost, list / ours, boost / ours);
    }
}

void Register() {
    struct MapChoice {
        const char* file;
        size_t sample;
    };
    const MapChoice maps[] = {{"den520d.map", 40},
                              {"brc202d.map", 30},
                              {"AR0011SR.map", 30},
                              {"w_woundedcoast.map", 30},
                              {"orz900d.map", 24}};
    for (const MapChoice& m : maps) {
        auto s = std::make_unique<Subject>();
        // The name up to the first dot starts the benchmark names and labels the table row.
        s->name = std::string(m.file).substr(0, std::string(m.file).find('.'));
        if (LoadBenchmarkMap(*s, m.file, m.sample)) Subjects().push_back(std::move(s));
    }
    for (int side : {256, 512}) {
        auto s = std::make_unique<Subject>();
        s->name = "open" + std::to_string(side);
        MakeOpenMap(*s, side, 30);
        Subjects().push_back(std::move(s));
    }
    for (const auto& s : Subjects()) {
        // Every reference answer is computed here, before any timing, even for subjects a
        // command-line filter leaves out.
        for (const Query& q : s->queries)
            s->ours.push_back(Toolbox::AStar::FindPathClosest(s->map, q.start, q.goal));
        s->boost = std::make_unique<BoostGridSearch>(s->map);
        Subject* raw = s.get();
        auto add = [&](const char* who, void (*run)(benchmark::State&, Subject*)) {
            benchmark::RegisterBenchmark((s->name + "/" + who).c_str(),
                                         [raw, run](benchmark::State& state) {
                                             // raw and run are captured by value because this
                                             // lambda runs after Register has returned.
                                             run(state, raw);
                                             SetPerQuery(state, *raw);
                                         })
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.3);
        };
        add("ours", Ours);
        add("list", List);
        add("boost", Boost);
    }
}

}  // namespace
}  // namespace furrow::Bench

// Initialize takes the library's flags first, and registration must precede the run. The
// comparison comes last because it reads what the collector gathered.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    furrow::Bench::Register();
    furrow::Bench::Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    furrow::Bench::PrintComparison(collector);
    benchmark::Shutdown();
    return 0;
}
