// Crowds of crickets in the run scene, spawned as a script's `spawn` lines would, and the contact
// table the physics adapter keeps their touching pairs in.
//
// The adapter's part of a contact (finding its pair, adding, removing) costs the same whatever the
// number of other contacts: BM_ContactTableChurn stays about flat from 1,000 to 100,000 pairs (what
// it gains is cache misses). A crowd spread along the ground (a cricket every 10 units) has touching
// pairs in proportion to its size ("touching_pairs" of BM_CricketCrowdSpread). Packed into one
// 100 × 50 area, every cricket's 150 × 80 reach covers every other, so the pairs themselves grow
// with the square of the crowd (BM_CricketCrowdPacked). What is left above linear in either is
// Box2D's own: a new pair is checked against every contact of its body (b2ContactManager::AddPair),
// and the one ground strip under the crowd touches every cricket.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/runtime/runtime.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/template.hpp"
#include "engine/data/content.hpp"
#include "engine/physics/contact_table.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/register_engine.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/register_game.hpp"
#include "bench/bench_dump.hpp"

namespace {

constexpr double game_fps = 60;

std::unique_ptr<eng::Runtime> make_engine() {
  eng::EngineOptions o;
  o.content_dir = VOSKARI_CONTENT_DIR_BENCH;
  auto e = std::make_unique<eng::Runtime>(o);
  eng::register_engine_classes(e->classes());
  game::register_game_classes(e->classes());
  return e;
}

// The run scene (not started: the hero stands at the start) with the crowd ahead of it, two
// seconds after it was dropped: fallen and piled up.
std::unique_ptr<eng::Runtime> crowd(int crickets, float width, const char* name) {
  auto e = make_engine();
  e->load_scene("Game");
  const eng::Template& cricket = e->content().template_named("Cricket");
  std::mt19937 rng(static_cast<unsigned>(crickets));
  std::uniform_real_distribution<float> x(200, 200 + width), y(0, 50);
  for (int i = 0; i < crickets; ++i) e->scene()->instantiate(cricket, {x(rng), y(rng)});
  for (int i = 0; i < 120; ++i) e->frame(1 / game_fps);
  bench::dump_for_comparison(*e, std::string(name) + std::to_string(crickets));
  return e;
}

void frames_of(benchmark::State& state, eng::Runtime& e, int crickets) {
  double pairs = 0;
  double frames = 0;
  for (auto _ : state) {
    e.frame(1 / game_fps);
    pairs += static_cast<double>(e.scene()->physics().touching_pairs());
    ++frames;
  }
  using C = benchmark::Counter;
  state.counters["crickets"] = crickets;
  state.counters["touching_pairs"] = frames > 0 ? pairs / frames : 0;
  state.counters["us_per_cricket"] = C(frames * crickets / 1e6, C::kIsRate | C::kInvert);
  state.counters["us_per_pair"] = C(pairs / 1e6, C::kIsRate | C::kInvert);
}

void BM_CricketCrowdSpread(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto e = crowd(n, 10.f * static_cast<float>(n), "CricketCrowdSpread");
  frames_of(state, *e, n);
}
BENCHMARK(BM_CricketCrowdSpread)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_CricketCrowdPacked(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto e = crowd(n, 100.f, "CricketCrowdPacked");
  frames_of(state, *e, n);
}
// A packed 400 takes seconds a frame: a few frames tell.
BENCHMARK(BM_CricketCrowdPacked)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CricketCrowdPacked)->Arg(400)->Iterations(3)->Unit(benchmark::kMillisecond);

// One contact beginning and ending (found, added, found again, removed) while `range` other pairs
// touch.
void BM_ContactTableChurn(benchmark::State& state) {
  const auto others = static_cast<uint64_t>(state.range(0));
  eng::ContactTable t;
  for (uint64_t i = 0; i < others; ++i) t.add(i, i + 1'000'000'000, eng::ContactPair{nullptr, nullptr, 1});
  std::mt19937_64 rng(1);
  std::vector<uint64_t> keys(4096);
  for (uint64_t& k : keys) k = 2'000'000'000 + rng() % 1'000'000;
  size_t i = 0;
  for (auto _ : state) {
    const uint64_t a = keys[i++ & 4095];
    if (!t.find(a, a + 1)) t.add(a, a + 1, eng::ContactPair{nullptr, nullptr, 1});
    benchmark::DoNotOptimize(t.find(a, a + 1));
    t.erase(a, a + 1);
  }
  state.counters["pairs"] = static_cast<double>(t.size());
}
BENCHMARK(BM_ContactTableChurn)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace
