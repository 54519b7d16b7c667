// Arena frame costs: a frame of the arena at the busiest point of its schedule (the full crowd
// that holds the waves, double rows included), and a frame of a second-pool course section with a
// dozen enemies chasing the hero. Target: at most 50 µs a frame each.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/content.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/register_engine.hpp"
#include "game/arena/ArenaCrowd.hpp"
#include "game/arena/ArenaSpawner.hpp"
#include "game/register_game.hpp"
#include "bench/bench_dump.hpp"

namespace {

constexpr double game_fps = 60;

std::unique_ptr<eng::Engine> make_engine() {
  eng::EngineOptions o;
  o.content_dir = VOSKARI_CONTENT_DIR_BENCH;  // the built content; the save store stays in memory
  auto e = std::make_unique<eng::Runtime>(o);
  eng::register_engine_classes(e->classes());
  game::register_game_classes(e->classes());
  return e;
}

std::string load(eng::Engine& e, const std::string& scene) {
  try {
    e.load_scene(scene);
  } catch (const eng::DataError& err) {
    return "the " + scene + " scene does not load: " + err.what();
  }
  return {};
}

// The hero on the protected layer: enemies crowd and push it but the fight never ends.
void protect_hero(eng::Engine& e) {
  if (eng::GameObject* hero = e.scene()->find("Character")) hero->set_layer(e.physics_settings().layer("ImmunePlayer"));
}

void BM_ArenaBusiestFrame(benchmark::State& state) {
  auto e = make_engine();
  if (std::string why = load(*e, "Arena"); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  protect_hero(*e);
  auto* spawner = e->scene()->find("Spawner")->get_component<game::ArenaSpawner>();
  auto* crowd = e->scene()->find("Crowd")->get_component<game::ArenaCrowd>();
  // The iron grasshoppers' rows (one, two, two) fill the arena and hold the schedule.
  spawner->Timer = 35990;
  for (int i = 0; i < 60 * 60 && crowd->Standing < crowd->Limit; ++i) e->frame(1 / game_fps);
  for (int i = 0; i < 120; ++i) e->frame(1 / game_fps);  // the crowd reaches the hero
  bench::dump_for_comparison(*e, "ArenaBusiestFrame");
  for (auto _ : state) e->frame(1 / game_fps);
  state.counters["enemies"] = crowd->Standing;
  state.counters["objects"] = static_cast<double>(e->scene()->objects().size());
}
BENCHMARK(BM_ArenaBusiestFrame)->Unit(benchmark::kMicrosecond);

// The course's own enemies where they exist, else the arena's (the same classes).
const eng::Template* enemy(eng::Engine& e, const char* course, const char* arena) {
  for (const char* name : {course, arena}) try {
      return &e.content().template_named(name);
    } catch (const eng::DataError&) {
    }
  return nullptr;
}

void BM_SecondPoolSectionWithEnemiesFrame(benchmark::State& state) {
  auto e = make_engine();
  if (std::string why = load(*e, "Game"); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  protect_hero(*e);
  eng::Scene& s = *e->scene();
  const float x0 = 200;  // the section starts just ahead of the standing hero
  try {
    s.instantiate(e->content().template_named("Ridge02"), {x0, 0});
  } catch (const eng::DataError& err) {
    state.SkipWithError(("no second-pool section: " + err.what()).c_str());
    return;
  }
  const std::vector<const eng::Template*> kinds = {enemy(*e, "Enemy1", "ArenaGrass1"),
                                                   enemy(*e, "Enemylvl2", "ArenaMutantGrass"),
                                                   enemy(*e, "Enemylvl3", "ArenaIronGrass")};
  for (const eng::Template* t : kinds)
    if (!t) {
      state.SkipWithError("no enemy templates");
      return;
    }
  constexpr int enemies = 12;
  for (int i = 0; i < enemies; ++i) s.instantiate(*kinds[i % 3], {x0 + 60 + 45 * i, 60});
  for (int i = 0; i < 120; ++i) e->frame(1 / game_fps);
  bench::dump_for_comparison(*e, "SecondPoolSectionWithEnemiesFrame");
  for (auto _ : state) e->frame(1 / game_fps);
  state.counters["enemies"] = enemies;
  state.counters["objects"] = static_cast<double>(s.objects().size());
}
BENCHMARK(BM_SecondPoolSectionWithEnemiesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
