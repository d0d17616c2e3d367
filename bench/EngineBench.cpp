// Engine costs on the null backend: one frame (step, layout and draw list) of a 300-object scene
// and of the demo scene, and building a scene from its description.
#include "BenchPaths.h"
#include "FailingRuns.h"
#include "app/GameComponents.h"
#include "platform/backend/null/NullRenderBackend.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneLoader.h"
#include "platform/demo/EngineDemo.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>

namespace {

using nlohmann::json;

constexpr float kFrame = 1.0f / 60.0f;

std::string resources() { return (pw::bench::sourceDir() / "resources").string(); }

// Every type a scene can name: the demo scene's header uses the game's money label.
void registerAll() { pw::registerGameComponents(); }

// Exactly 300 objects: a canvas with a title and a grid of 99 cells, each a button (image) with an
// icon picture and a caption.
json grid300() {
    json cells = json::array();
    for (int i = 0; i < 99; ++i) {
        std::string n = std::to_string(i + 1);
        cells.push_back({{"name", "Cell " + n},
                         {"components", {{{"type", "Image"}, {"color", "#FFE0E0"}}, {{"type", "Button"}}}},
                         {"children",
                          {{{"name", "Icon"}, {"stretch", true}, {"size", {-10, -24}},
                            {"components", {{{"type", "Image"}, {"sprite", "UI_Fill_Green"}, {"preserveAspect", true},
                                             {"raycastTarget", false}}}}},
                           {{"name", "Caption"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 0}}, {"pivot", {0.5, 0}},
                            {"size", {0, 20}},
                            {"components", {{{"type", "Text"}, {"text", "Cell " + n}, {"fontSize", 14}}}}}}}});
    }
    return {{"objects",
             {{{"name", "Canvas"},
               {"components", {{{"type", "Canvas"}}}},
               {"children",
                {{{"name", "Title"}, {"pos", {0, 400}}, {"size", {460, 50}},
                  {"components", {{{"type", "Text"}, {"text", "Three hundred objects"}, {"fontSize", 36}}}}},
                 {{"name", "Grid"}, {"pos", {0, -20}}, {"size", {470, 800}},
                  {"components", {{{"type", "GridLayoutGroup"}, {"cellSize", {48, 68}}, {"spacing", {4, 4}},
                                   {"constraint", "FixedColumnCount"}, {"constraintCount", 9},
                                   {"childAlignment", "UpperCenter"}}}},
                  {"children", cells}}}}}}}};
}

json demoScene() {
    std::ifstream in(resources() + "/scenes/Demo.json");
    return json::parse(in, nullptr, false);
}

size_t objectCount(const pw::Engine& engine) {
    size_t n = 0;
    engine.visitAll([&](pw::GameObject&) { ++n; return true; }, true);
    return n;
}

// An engine on the null renderer with a scene in place and its start steps run.
struct Loaded {
    pw::NullRenderBackend render;  // outlives the engine that draws into it
    std::unique_ptr<pw::Engine> engine;
    std::string error;

    explicit Loaded(const json& doc) : engine(std::make_unique<pw::Engine>(resources())) {
        registerAll();
        engine->setRenderBackend(&render);
        auto scene = pw::SceneLoader::build(*engine, "Bench", doc, &error);
        if (!scene) return;
        pw::SceneLoader::instantiate(*engine, std::move(*scene));
        engine->step(kFrame);
    }
};

void frame(benchmark::State& state, const json& doc) {
    Loaded loaded(doc);
    if (!loaded.error.empty()) {
        state.SkipWithError(loaded.error.c_str());
        return;
    }
    for (auto _ : state) {
        loaded.engine->step(kFrame);
        benchmark::DoNotOptimize(loaded.render.lastFrame().commands.data());
    }
    state.counters["objects"] = static_cast<double>(objectCount(*loaded.engine));
    state.counters["draws"] = static_cast<double>(loaded.render.lastFrame().commands.size());
}

void BM_Frame300(benchmark::State& state) { frame(state, grid300()); }
void BM_FrameDemo(benchmark::State& state) { frame(state, demoScene()); }

// SceneLoader::build and instantiate from a parsed document, into a fresh engine each time
// (making and dropping the engine is not timed).
void load(benchmark::State& state, const json& doc) {
    registerAll();
    size_t objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<pw::Engine>(resources());
        state.ResumeTiming();
        std::string error;
        auto scene = pw::SceneLoader::build(*engine, "Bench", doc, &error);
        if (!scene) {
            state.SkipWithError(error.c_str());
            break;
        }
        pw::SceneLoader::instantiate(*engine, std::move(*scene));
        state.PauseTiming();
        objects = objectCount(*engine);
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
}

void BM_SceneLoad(benchmark::State& state) { load(state, demoScene()); }
void BM_SceneLoad300(benchmark::State& state) { load(state, grid300()); }

// What a scene change costs in the game: read and parse the file, build it, replace the old scene.
void BM_SceneLoadNowDemo(benchmark::State& state) {
    registerAll();
    pw::Engine engine(resources());
    std::string error;
    for (auto _ : state) {
        if (!engine.loadSceneNow("Demo", &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
}

} // namespace

BENCHMARK(BM_Frame300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameDemo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneLoad300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneLoadNowDemo)->Unit(benchmark::kMicrosecond);
PEEKWORD_BENCHMARK_MAIN();
