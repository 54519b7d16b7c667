// What the start costs: a window run's way to its first menu frame (the content check only begun),
// the check of everything the shipped scenes reach, and the headless start that does it all before
// its first frame. Also the reading of a course section with a polygon of n points, which is
// refused and must cost in step with n.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/session.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/fields.hpp"
#include "engine/data/content.hpp"
#include "engine/runtime/runtime.hpp"

namespace {

namespace fs = std::filesystem;

voskari::Options start_options(bool headless, const char* scene) {
  voskari::Options o;
  o.headless = headless;
  o.scene = scene;
  o.content_dir = fs::path(VOSKARI_CONTENT_DIR_BENCH);
  o.save_dir = fs::temp_directory_path() / ("voskari_start_bench_" + std::to_string(getpid()));
  return o;
}

// The window's way: the engine made, the menu loaded, one frame (its share of the check included).
void BM_WindowStartToFirstFrame(benchmark::State& state) {
  const voskari::Options o = start_options(false, "Menu");
  for (auto _ : state) {
    voskari::Session s(o, /*audio_device=*/false);
    s.engine().frame(1.0 / 60);
    state.PauseTiming();
    s.engine().finish_content_check();  // the rest, after the menu shows; not counted
    state.ResumeTiming();
  }
  state.SetLabel("ms to the first menu frame");
}
BENCHMARK(BM_WindowStartToFirstFrame)->Unit(benchmark::kMillisecond);

// The check alone: every other scene built and every template, section and animation they reach.
void BM_ContentCheck(benchmark::State& state) {
  const voskari::Options o = start_options(false, "Menu");
  for (auto _ : state) {
    state.PauseTiming();
    auto s = std::make_unique<voskari::Session>(o, false);
    state.ResumeTiming();
    s->engine().finish_content_check();
    state.PauseTiming();
    s.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ContentCheck)->Unit(benchmark::kMillisecond);

// The headless start: the run scene loaded and all content checked before the first frame.
void BM_HeadlessStart(benchmark::State& state) {
  const voskari::Options o = start_options(true, "Game");
  for (auto _ : state) {
    voskari::Session s(o, false);
    benchmark::DoNotOptimize(s.engine().scene());
  }
}
BENCHMARK(BM_HeadlessStart)->Unit(benchmark::kMillisecond);

// A section whose first object is a polygon of n points: read and refused. The cost grows with n,
// not with its square.
void BM_SectionWithPolygon(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("voskari_polygon_bench_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "sections");
  fs::create_directories(dir / "settings");
  nlohmann::json points = nlohmann::json::array();
  for (int64_t i = 0; i < state.range(0); ++i) points.push_back({{"x", i % 100}, {"y", i / 100}});
  const nlohmann::json map = {
      {"orientation", "orthogonal"},
      {"width", 20},
      {"height", 12},
      {"tilewidth", 32},
      {"tileheight", 32},
      {"layers",
       {{{"type", "objectgroup"},
         {"name", "Course"},
         {"objects", {{{"id", 1}, {"type", "Ground"}, {"x", 0}, {"y", 320}, {"polygon", points}}}}}}}};
  std::ofstream(dir / "sections" / "Poly.tmj") << map.dump();
  for (auto _ : state) {
    eng::EngineOptions eo;
    eo.content_dir = dir;
    eng::Runtime e(eo);
    try {
      e.content().template_named("Poly");
      state.SkipWithError("the polygon was read");
    } catch (const eng::DataError&) {
    }
  }
  state.SetComplexityN(state.range(0));
  fs::remove_all(dir);
}
BENCHMARK(BM_SectionWithPolygon)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
