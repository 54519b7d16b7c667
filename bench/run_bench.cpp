// The endless run as a player plays it: the Game scene with the course spawned ahead, the avalanche
// chasing, the hero kept alive (on the protected layer, jumping gaps and walls by itself).
// Targets: a frame ≤ 20 µs; ten minutes headless ≥ 3,000× real time, the whole at most twice the
// time inside Box2D's step ("whole_over_box2d", both from the same run); with a save folder at
// most 1.2× the same run in memory ("saved_over_memory", the two run in turn); an hour of running
// with a bounded object count and < 2 MB of memory growth between minute 10 and minute 60.
// BM_RunHeadlessTenMinutesProfile reports where the time goes, as `voskari --profile` does.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/profile.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/content.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/register_engine.hpp"
#include "game/run/CanvasButtons.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "game/register_game.hpp"
#include "game/run/Damage.hpp"
#include "game/run/FallFloor.hpp"
#include "bench/bench_dump.hpp"

namespace {

constexpr double fps = 60;

// A player who never looks away: jumps when the ground ahead ends or a wall stands ahead, is put
// back on the ground after a fall, and keeps the hero's health up.
class AutoRunner : public eng::Component {
  ENG_COMPONENT(AutoRunner)
 public:
  void awake() override {
    hero_ = object().get_component<game::PlatformerCharacter2D>();
    health_ = object().get_component<game::Damage>();
    if (hero_) ground_ = hero_->m_WhatIsGround;  // what the hero stands on
  }
  // Between frames, where a player's press lands: the next physics step still finds the hero on the
  // ground, so the run's speed carries into the jump.
  void update() override {
    if (!hero_) return;
    // Protected from hazards and enemies, and not "Player" for swamps, death zones and the
    // avalanche; spawners and pick-ups still know the hero by its components.
    const int immune = engine().physics_settings().layer("ImmunePlayer");
    if (object().layer() != immune) object().set_layer(immune);
    if (!object().compare_tag("Untagged")) object().set_tag("Untagged");
    if (health_) health_->currenthealth = health_->maxhealth;
    const eng::Vec2 p = object().position();
    eng::PhysicsWorld& w = scene().physics();
    // A jump carries about 80 units: leave at the very edge of a gap, or just before a wall. The
    // look ahead is only needed when a jump could start (the queries change nothing).
    const auto floor_ahead = [&] { return !w.overlap_box({p.x + 22, p.y - 40}, {8, 40}, 0, ground_, hits_).empty(); };
    const auto wall_ahead = [&] { return !w.overlap_box({p.x + 30, p.y + 5}, {12, 20}, 0, ground_, hits_).empty(); };
    if (hero_->m_Grounded && hero_->AllowJump && (!floor_ahead() || wall_ahead())) hero_->Jump();
    // Held up (a gate that opens only for a hero tagged "Player"): over it, as if it had opened.
    if (p.x > best_x_ + 1) {
      best_x_ = p.x;
      stuck_for_ = 0;
    } else if ((stuck_for_ += time().delta()) > 1) {
      object().set_position({p.x + 60, p.y + 40});
      stuck_for_ = 0;
    }
    // A gap too wide for a jump (the second pool wants the dash): back onto the next ground ahead.
    if (p.y < -250)
      for (float x = p.x + 40; x < p.x + 3000; x += 16)
        if (!w.overlap_box({x, 0}, {8, 400}, 0, ground_, hits_).empty()) {
          object().set_position({x + 30, 60});
          if (auto* body = object().get_component<eng::Rigidbody2D>()) body->set_velocity({125, 0});
          break;
        }
  }

 private:
  game::PlatformerCharacter2D* hero_ = nullptr;
  game::Damage* health_ = nullptr;
  eng::LayerMask ground_;
  std::vector<eng::Collider2D*> hits_;
  float best_x_ = -1e9f;
  float stuck_for_ = 0;
};
ENG_DESCRIBE(AutoRunner) {}

std::unique_ptr<eng::Engine> make_engine(const std::filesystem::path& save_dir = {}) {
  eng::EngineOptions o;
  o.content_dir = VOSKARI_CONTENT_DIR_BENCH;
  o.save_dir = save_dir;          // empty: in memory
  o.flush_on_wall_clock = true;  // as headless runs flush
  auto e = std::make_unique<eng::Runtime>(o);
  eng::register_engine_classes(e->classes());
  game::register_game_classes(e->classes());
  e->classes().add<AutoRunner>();
  return e;
}

// The Game scene with the run started through the canvas and the autoplayer on the hero.
std::string start_run(eng::Engine& e) {
  e.prefs().set<int>(game::keys::TutorialIsFinished, 1);  // straight into the run, not the tutorial
  try {
    e.load_scene("Game");
  } catch (const eng::DataError& err) {
    return "the Game scene does not load: " + err.what();
  }
  eng::Scene& s = *e.scene();
  eng::GameObject* hero = s.find_any("Character");
  auto* canvas = s.find_component<game::CanvasButtons>();
  if (!hero || !canvas) return "the Game scene has no hero or run canvas";
  if (auto* floor = hero->get_component<game::FallFloor>()) floor->set_enabled(false);
  hero->add_component<AutoRunner>();
  for (int i = 0; i < 10; ++i) e.frame(1 / fps);
  canvas->StartRun();
  return {};
}

size_t resident_bytes() {
  std::ifstream in("/proc/self/statm");
  size_t pages = 0, resident = 0;
  in >> pages >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

double hero_x(eng::Engine& e) {
  eng::GameObject* hero = e.scene()->find_any("Character");
  return hero ? hero->position().x : 0;
}

void BM_RunFrame(benchmark::State& state) {
  auto e = make_engine();
  if (std::string why = start_run(*e); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  for (int i = 0; i < 60 * static_cast<int>(fps); ++i) e->frame(1 / fps);  // a minute in: course ahead, avalanche on
  bench::dump_for_comparison(*e, "RunFrame");
  for (auto _ : state) e->frame(1 / fps);
  state.counters["objects"] = static_cast<double>(e->scene()->objects().size());
  state.counters["hero_x"] = hero_x(*e);
}
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond);

// Ten minutes of the run from a new engine: the engine made, the scene loaded, 36,000 frames. The
// profile (by stage, or by class too) is made first, so the whole is in it. Empty on success.
std::string ten_minutes(eng::Profile* profile, const std::filesystem::path& save_dir, double& x) {
  auto e = make_engine(save_dir);
  e->set_profile(profile);
  if (std::string why = start_run(*e); !why.empty()) return why;
  for (int i = 0; i < 600 * static_cast<int>(fps); ++i) e->frame(1 / fps);
  if (save_dir.empty()) bench::dump_for_comparison(*e, "RunHeadlessTenMinutes");
  x = hero_x(*e);
  return {};
}

// The whole run against Box2D's step in it: the profile times the engine's stages only (a few
// clock reads a frame), so the run is as fast as without it.
void BM_RunHeadlessTenMinutes(benchmark::State& state) {
  double whole = 0, box2d = 0, x = 0;
  for (auto _ : state) {
    eng::Profile profile(/*by_class=*/false);
    if (std::string why = ten_minutes(&profile, {}, x); !why.empty()) {
      state.SkipWithError(why.c_str());
      return;
    }
    whole += profile.wall_seconds();
    box2d += profile.seconds(eng::Profile::box2d);
  }
  state.counters["speedup"] = benchmark::Counter(600.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["whole_over_box2d"] = box2d > 0 ? whole / box2d : 0;
  state.counters["box2d_speedup"] = box2d > 0 ? 600.0 * static_cast<double>(state.iterations()) / box2d : 0;
  state.counters["hero_x"] = x;
}
BENCHMARK(BM_RunHeadlessTenMinutes)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

// The same run on a save folder against the run in memory, in turn, three pairs.
void BM_RunHeadlessTenMinutesSaved(benchmark::State& state) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("voskari_saved_bench_" + std::to_string(getpid()));
  double memory = 0, saved = 0, x = 0;
  using clock = std::chrono::steady_clock;
  for (auto _ : state) {
    for (int pair = 0; pair < 3; ++pair) {
      std::filesystem::remove_all(dir);
      std::filesystem::create_directories(dir);
      for (const bool on_disk : {false, true}) {
        const clock::time_point t0 = clock::now();
        if (std::string why = ten_minutes(nullptr, on_disk ? dir : std::filesystem::path(), x); !why.empty()) {
          state.SkipWithError(why.c_str());
          return;
        }
        (on_disk ? saved : memory) += std::chrono::duration<double>(clock::now() - t0).count();
      }
    }
  }
  std::filesystem::remove_all(dir);
  state.counters["saved_over_memory"] = memory > 0 ? saved / memory : 0;
  state.counters["saved_speedup"] = saved > 0 ? 3 * 600.0 / saved : 0;
}
BENCHMARK(BM_RunHeadlessTenMinutesSaved)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// Where the time of the run goes, by stage and by class (two clock reads a behaviour's call, which
// the figures include): seconds per section, the busiest classes in the label.
void BM_RunHeadlessTenMinutesProfile(benchmark::State& state) {
  std::unique_ptr<eng::Profile> profile;
  double x = 0;
  for (auto _ : state) {
    profile = std::make_unique<eng::Profile>(/*by_class=*/true);
    if (std::string why = ten_minutes(profile.get(), {}, x); !why.empty()) {
      state.SkipWithError(why.c_str());
      return;
    }
  }
  const nlohmann::ordered_json r = profile->report(10);
  for (const auto& [k, v] : r.items())
    if (v.is_number() && k != "frames" && k != "physics_steps" && k != "whole_over_box2d") state.counters[k] = v.get<double>();
  std::string top;
  for (const auto& [k, v] : r["components"].items())
    top += (top.empty() ? "" : " ") + k + "=" + std::to_string(static_cast<int>(v.get<double>() * 1000)) + "ms";
  state.SetLabel(top);
}
BENCHMARK(BM_RunHeadlessTenMinutesProfile)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// An hour of running: objects and resident memory at minute 10 and minute 60.
void BM_RunOneHour(benchmark::State& state) {
  for (auto _ : state) {
    auto e = make_engine();
    if (std::string why = start_run(*e); !why.empty()) {
      state.SkipWithError(why.c_str());
      return;
    }
    size_t most_objects = 0, rss10 = 0;
    double objects10 = 0;
    for (int minute = 1; minute <= 60; ++minute) {
      for (int i = 0; i < 60 * static_cast<int>(fps); ++i) {
        e->frame(1 / fps);
        most_objects = std::max(most_objects, e->scene()->objects().size());
      }
      if (minute == 10) {
        rss10 = resident_bytes();
        objects10 = static_cast<double>(e->scene()->objects().size());
      }
    }
    const size_t rss60 = resident_bytes();
    state.counters["objects_min10"] = objects10;
    state.counters["objects_min60"] = static_cast<double>(e->scene()->objects().size());
    state.counters["objects_most"] = static_cast<double>(most_objects);
    state.counters["rss_growth_MB"] = (static_cast<double>(rss60) - static_cast<double>(rss10)) / (1024.0 * 1024.0);
    state.counters["hero_x"] = hero_x(*e);
  }
}
BENCHMARK(BM_RunOneHour)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
