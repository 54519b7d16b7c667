#pragma once
// A small run world for the game's tests: the real engine and Box2D with the built content and
// every game class, objects described in the same JSON form as scenes, and a fixed frame loop
// (60 fps unless a test world asks for another rate).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/content.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/register_engine.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/register_game.hpp"

namespace gametest {

constexpr double frame_seconds = 1.0 / 60;

class GameWorld {
 public:
  explicit GameWorld(double frame_time = frame_seconds) : frame_time_(frame_time) {
    eng::EngineOptions o;
    o.content_dir = VOSKARI_CONTENT_DIR;
    engine = std::make_unique<eng::Runtime>(o);
    eng::register_engine_classes(engine->classes());
    game::register_game_classes(engine->classes());
    engine->set_scene(std::make_unique<eng::Scene>(*engine, "Test"));
  }
  virtual ~GameWorld() = default;

  eng::Scene& scene() { return *engine->scene(); }
  eng::PrefStore& prefs() { return engine->prefs(); }

  // Builds objects from scene-style JSON (one object or a list); they go live together.
  eng::GameObject& spawn(const std::string& json_text) {
    const nlohmann::json data = nlohmann::json::parse(json_text);
    std::vector<const nlohmann::json*> list;
    if (data.is_array())
      for (const auto& d : data) list.push_back(&d);
    else
      list.push_back(&data);
    eng::GameObject* first = nullptr;
    scene().begin_load();
    try {
      for (const nlohmann::json* d : list) {
        eng::GameObject& o = eng::build_from_data(scene(), *d, nullptr, "test world");
        if (!first) first = &o;
      }
    } catch (const eng::DataError& e) {
      scene().abort_load();
      ADD_FAILURE() << e.what();
      throw;
    }
    scene().end_load();
    return *first;
  }

  // Spawns a content template (content/templates/NAME.json).
  eng::GameObject& spawn_template(const std::string& name) {
    return scene().instantiate(engine->content().template_named(name), {0, 0});
  }

  eng::GameObject& find(const std::string& path) {
    eng::GameObject* o = scene().find_path(path);
    if (!o) throw std::runtime_error("no object at '" + path + "'");
    return *o;
  }

  template <class T>
  T& get(const std::string& path) {
    T* c = find(path).get_component<T>();
    if (!c) throw std::runtime_error("'" + path + "' has no such component");
    return *c;
  }

  virtual void frame() { engine->frame(frame_time_); }
  // Runs frames until `seconds` of frame time have passed.
  void run(double seconds) {
    const int n = static_cast<int>(std::lround(seconds / frame_time_));
    for (int i = 0; i < n; ++i) frame();
  }
  // Runs until `done` holds (checked after each frame); the time it took, or -1 if it never did.
  double run_until(const std::function<bool()>& done, double max_seconds) {
    const double t0 = now();
    const int n = static_cast<int>(std::lround(max_seconds / frame_time_));
    for (int i = 0; i < n; ++i) {
      frame();
      if (done()) return now() - t0;
    }
    return -1;
  }
  double now() const { return engine->time().time; }

  int layer(std::string_view name) const { return engine->physics_settings().layer(name); }

  std::unique_ptr<eng::Engine> engine;

 private:
  double frame_time_;
};

// The hero as the run scene has it, with the parts health and controls touch: body, collider,
// ground check, sprite, animator, controller and health. It stands on a long strip of ground.
// `damage_rest` closes the Damage entry: "}" or more fields and "}", then more components.
inline std::string hero_world(const std::string& damage_rest = "}") {
  return R"([
    {"name": "Ground", "layer": "Ground", "position": [0, -10], "components": [
      {"type": "BoxCollider2D", "size": [4000, 20]}]},
    {"name": "Character", "tag": "Player", "layer": "Player", "position": [0, 20.5], "components": [
      {"type": "SpriteRenderer", "sprite": "hero_stand_0"},
      {"type": "Animator"},
      {"type": "Rigidbody2D", "gravity_scale": 80, "constraints": ["freeze_rotation"]},
      {"type": "BoxCollider2D", "size": [20, 40]},
      {"type": "PlatformerCharacter2D", "m_WhatIsGround": ["Ground"]},
      {"type": "Damage", "Sprite": "Character")" +
         damage_rest + R"(],
     "children": [{"name": "GroundCheck", "position": [0, -20]}]}
  ])";
}

}  // namespace gametest

namespace gametest {

// A finger on a UI element: press and release at the centre of its rect, through the pointer queue.
inline void pointer_at(eng::Engine& e, eng::GameObject& element, eng::PointerEvent::Kind kind) {
  const eng::UiRect r = element.get_component<eng::RectTransform>()->screen_rect();
  e.input().pointer_event({kind, 0, {r.x + r.w / 2, r.y + r.h / 2}});
}

}  // namespace gametest
