#pragma once
// A small chase: a target the tests move about (or a body that can be touched), the camera's
// animator, the run music and the avalanche as the run scene builds it.
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/render/animator.hpp"
#include "game/world/chase/Avalanche.hpp"
#include "tests/game/game_world.hpp"

namespace chasetest {

inline const char* plain_hero = R"({"name": "Hero", "tag": "Player"})";

class ChaseWorld : public gametest::GameWorld {
 public:
  // `target` is the object the avalanche chases; it must be named "Hero". With `sound_device` the
  // sounds go to OpenAL (its null device where there is no sound card).
  explicit ChaseWorld(float speed = 0, const std::string& target = plain_hero, bool sound_device = false) {
    if (sound_device) {
      restart(testsupport::WorldOptions().with_sound_device());
      empty_scene("Test");
    }
    spawn("[" + target + R"(,
      {"name": "Cam", "components": [{"type": "Animator", "controller": "camera"}]},
      {"name": "Music", "components": [
        {"type": "AudioSource", "clip": "music_run", "loop": true, "group": "music", "volume": 0.75}]},
      {"name": "Avalanche", "layer": "Hazard", "components": [
        {"type": "Rigidbody2D", "body_type": "kinematic"},
        {"type": "BoxCollider2D", "size": [240, 400], "is_trigger": true},
        {"type": "AudioSource", "clip": "avalanche", "loop": true, "volume": 0},
        {"type": "Avalanche", "target": "Hero", "CameraAvAnim": "Cam", "GameMusic": "Music",
         "speed": )" +
          std::to_string(speed) + R"(}]}
    ])");
    hero = &find("Hero");
    av = &get<game::Avalanche>("Avalanche");
    cam = &get<eng::Animator>("Cam");
    music = &get<eng::AudioSource>("Music");
  }

  // Puts the hero `d` units ahead of the avalanche and runs one frame.
  void hero_ahead(float d) {
    hero->set_position(av->object().position() + eng::Vec2{d, 0});
    frame();
  }
  eng::AudioSource& rumble() { return *av->Sound; }

  eng::GameObject* hero;
  game::Avalanche* av;
  eng::Animator* cam;
  eng::AudioSource* music;
};

}  // namespace chasetest
