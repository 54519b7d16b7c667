#pragma once
// A run world for the hazards: the real engine and Box2D, a long strip of ground (top at y = 0),
// the run screen's panels at the paths the hazard templates name, the run music, a shaking camera
// that follows the hero, and the hero as the Game scene builds it (standing and sliding capsules,
// controller, input bridge and health). Frames are 1/50 s: one physics step each.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/data/content.hpp"
#include "engine/physics/capsule_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/animator.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/run/Damage.hpp"
#include "tests/game/game_world.hpp"

namespace hazardtest {

constexpr double step = 1.0 / 50;

class HazardWorld : public gametest::GameWorld {
 public:
  HazardWorld() : GameWorld(step) {}

  // Ground, the run screen's panels, the music, the run's right button and runner; no hero, no camera.
  void build_stage(bool ground = true) {
    if (ground)
      spawn(R"({"name": "Ground", "layer": "Ground", "position": [1000, -32], "components": [
          {"type": "BoxCollider2D", "size": [4000, 64]}]})");
    spawn(R"([
      {"name": "Canvas", "tag": "Canvas", "children": [
        {"name": "Pause"}, {"name": "DistanceText"}, {"name": "CrystalsText"},
        {"name": "GameOver", "active": false}, {"name": "RevivePanel", "active": false},
        {"name": "BlockingPanel", "active": false}, {"name": "FlashOnRevive", "active": false}]},
      {"name": "GameMusic", "components": [{"type": "AudioSource", "clip": "music_run", "loop": true}]},
      {"name": "RightButton", "components": [{"type": "AxisTouchButton", "axisName": "Horizontal", "axisValue": 1,
        "responseSpeed": 4, "returnToCentreSpeed": 3}]},
      {"name": "Runner", "components": [{"type": "Runner"}]}
    ])");
  }

  // The camera as the Game scene has it: a rig that follows the hero (when `follow`) and, inside
  // it, the camera whose animator shakes it about the rig.
  void spawn_camera(bool follow) {
    spawn(R"({"name": "CameraRig", "position": [110, 122], "components": [)" +
          std::string(follow ? R"({"type": "CameraFollow", "target": "Character", "offset": [110, 100]})" : "") +
          R"(], "children": [{"name": "Main Camera", "tag": "MainCamera", "components": [
            {"type": "Camera", "half_height": 180}, {"type": "Animator", "controller": "camera"}]}]})");
  }

  // The stage, the following camera and the hero at x (on the ground unless the test lays its own);
  // `controller` adds controller fields.
  void build(float x = 0, const std::string& controller = "", bool ground = true) {
    build_stage(ground);
    spawn(R"({"name": "Character", "tag": "Player", "layer": "Player", "position": [)" + std::to_string(x) +
          R"(, 22], "components": [
        {"type": "Rigidbody2D", "mass": 1, "gravity_scale": 80, "constraints": ["freeze_rotation"]},
        {"type": "CapsuleCollider2D", "size": [20, 40], "offset": [0, -2]},
        {"type": "CapsuleCollider2D", "size": [36, 18], "direction": "horizontal", "offset": [0, -13],
         "enabled": false},
        {"type": "SpriteRenderer", "sprite": "hero_stand_0", "sorting_layer": "Player"},
        {"type": "Animator", "controller": "hero"},
        {"type": "PlatformerCharacter2D", "m_WhatIsGround": ["Ground"], "colBase": "Character",
         "colSlide": "Character#2")" +
          controller + R"(},
        {"type": "Platformer2DUserControl"},
        {"type": "Damage", "Sprite": "Character", "GameOver": "Canvas/GameOver", "RevivePanel": "Canvas/RevivePanel",
         "pause": "Canvas/Pause", "BlockingPanel": "Canvas/BlockingPanel", "FlashOnRevive": "Canvas/FlashOnRevive"}],
       "children": [{"name": "GroundCheck", "position": [0, -22]}]})");
    spawn_camera(true);
    hero = &find("Character");
    pc = hero->get_component<game::PlatformerCharacter2D>();
    health = hero->get_component<game::Damage>();
    body = hero->get_component<eng::Rigidbody2D>();
    run(0.1);  // settle on the ground
  }

  // Spawns a template of the built content at a position.
  eng::GameObject& place(const std::string& name, eng::Vec2 at) {
    return scene().instantiate(engine->content().template_named(name), at);
  }

  void start_running() {
    pc->StartRun = true;
    engine->virtual_input().set_axis("Horizontal", 1);
  }

  bool shown(const std::string& path) { return find(path).active_in_hierarchy(); }
  eng::Animator& camera_anim() { return *find("CameraRig/Main Camera").get_component<eng::Animator>(); }

  eng::GameObject* hero = nullptr;
  game::PlatformerCharacter2D* pc = nullptr;
  game::Damage* health = nullptr;
  eng::Rigidbody2D* body = nullptr;
};

// A body with health and no controller, for contact tests: it floats (no gravity) where it is put.
inline eng::GameObject& spawn_probe(gametest::GameWorld& w, const std::string& name, const std::string& tag,
                                    eng::Vec2 at, bool with_health = true) {
  return w.spawn(R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [)" + std::to_string(at.x) + ", " +
                 std::to_string(at.y) + R"(], "components": [
      {"type": "Rigidbody2D", "gravity_scale": 0, "constraints": ["freeze_rotation"]},
      {"type": "BoxCollider2D", "size": [10, 10]})" +
                 (with_health ? R"(, {"type": "Damage"})" : "") + "]}");
}

}  // namespace hazardtest
