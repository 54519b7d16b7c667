#pragma once
// The run scene as shipped (content/scenes/Game.json or another scene file), with its hero, run
// screen, casts and knife skill, stepped through the real engine at 50 frames a second: one physics
// step a frame. Save keys the scene reads at creation are written before it is loaded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/button.hpp"
#include "game/run/CanvasButtons.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "tests/support/scene_world.hpp"

namespace attacktest {

constexpr double frame_seconds = 0.02;

class AttackScene : public testsupport::SceneWorld {
 public:
  AttackScene() : SceneWorld(frame_seconds) {}

  // Loads the scene and lets the hero settle on the opening ground.
  void load(const std::string& scene_name = "Game") {
    SceneWorld::load(scene_name);
    hero = scene().find("Character");
    ASSERT_NE(hero, nullptr);
    pc = hero->get_component<game::PlatformerCharacter2D>();
    body = hero->get_component<eng::Rigidbody2D>();
    run(0.3);
  }
  // The start button: the hero runs and the run's controls show.
  void start_run() {
    find("Canvas").get_component<game::CanvasButtons>()->StartRun();
    run(0.5);
  }

  void frame() override {
    SceneWorld::frame();
    note_spawns();
  }
  void run(double seconds) { frames(static_cast<int>(seconds / frame_seconds + 0.5)); }
  // Frames until the hero is in the air (or back on the ground): the time it took, or -1.
  double run_until_airborne(double max_seconds = 1) { return run_until(false, max_seconds); }
  double run_until_grounded(double max_seconds = 2) { return run_until(true, max_seconds); }

  // A key pressed for one frame and released on the next, as a player taps it.
  void tap(eng::Key k) {
    engine->input().key_event(k, true);
    frame();
    engine->input().key_event(k, false);
    frame();
  }

  // Objects of that name alive now, and how many have appeared since the scene was loaded.
  int alive(const std::string& name) {
    int n = 0;
    for (const auto& o : scene().objects())
      if (o->name() == name && !o->removal_pending() && o->active_in_hierarchy()) ++n;
    return n;
  }
  int spawned(const std::string& name) {
    note_spawns();
    int n = 0;
    for (const Seen& s : seen_)
      if (s.name == name) ++n;
    return n;
  }
  // The first object of that name seen appearing, if it is still there.
  eng::GameObject* first_spawned(const std::string& name) {
    for (const Seen& s : seen_)
      if (s.name == name) return s.ref.get();
    return nullptr;
  }
  double first_spawn_time(const std::string& name) {
    for (const Seen& s : seen_)
      if (s.name == name) return s.time;
    return -1;
  }

  eng::GameObject* hero = nullptr;
  game::PlatformerCharacter2D* pc = nullptr;
  eng::Rigidbody2D* body = nullptr;

 private:
  double run_until(bool grounded, double max_seconds) {
    const double t0 = now();
    for (int i = 0, n = static_cast<int>(max_seconds / frame_seconds); i < n; ++i) {
      frame();
      if (pc->m_Grounded == grounded) return now() - t0;
    }
    return -1;
  }
  struct Seen {
    std::string name;
    eng::Ref<eng::GameObject> ref;
    double time;
  };
  void note_spawns() {
    static const char* const watched[] = {"LeafProjectile", "LeafProjectileAir", "LeafDust",
                                          "Fireball",       "FireballHit",       "LeafExplosion"};
    for (const auto& o : scene().objects()) {
      bool watch = false;
      for (const char* w : watched) watch = watch || o->name() == w;
      if (!watch || o->removal_pending()) continue;
      bool known = false;
      for (const Seen& s : seen_) known = known || s.ref.get() == o.get();
      if (!known) seen_.push_back({o->name(), eng::Ref<eng::GameObject>(o.get()), now()});
    }
  }
  std::vector<Seen> seen_;
};

}  // namespace attacktest
