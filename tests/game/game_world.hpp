#pragma once
// A small run world for the game's tests: the in-process scene world (the real engine and Box2D
// with the built content and every game class, objects described in the same JSON form as scenes,
// a fixed frame loop, 60 fps unless a test world asks for another rate) on an empty scene.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/content.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/scene_world.hpp"

namespace gametest {

constexpr double frame_seconds = 1.0 / 60;

// Starts in an empty scene named "Test".
class GameWorld : public testsupport::SceneWorld {
 public:
  explicit GameWorld(double frame_time = frame_seconds) : SceneWorld(frame_time) { empty_scene("Test"); }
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
