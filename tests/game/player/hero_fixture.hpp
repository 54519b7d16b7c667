#pragma once
// A small run world for the hero's tests: the real engine and Box2D with the built content, the
// hero built as the Game scene has it (body, capsules, ground check, sprite, animator, controller,
// input bridge, trail, sounds, buttons and energy bar), standing on a strip of ground that ends at
// x = 300 above a lower strip (top at y = -60). Frames are 1/50 s: exactly one physics step each.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/content.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/capsule_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/slider.hpp"
#include "game/player/Platformer2DUserControl.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/player/SpriteAfterImage.hpp"
#include "tests/game/game_world.hpp"

namespace herotest {

constexpr double frame_seconds = 1.0 / 50;
constexpr float rest_y = 21.5f;  // the hero's centre when standing on the upper strip (top at 0)

class HeroWorld : public gametest::GameWorld {
 public:
  HeroWorld() : GameWorld(frame_seconds) {}

  // The ground, the hero and what it refers to. `controller_fields` adds or overrides fields of
  // the PlatformerCharacter2D entry (", \"m_AirControl\": true"); `trail_fields` likewise for
  // the trail. Save-store keys the hero reads at creation must be written before.
  void build(const std::string& controller_fields = "", const std::string& trail_fields = "") {
    spawn(R"([
      {"name": "Ground", "layer": "Ground", "position": [-350, -32], "components": [
        {"type": "BoxCollider2D", "size": [1300, 64]}]},
      {"name": "LowGround", "layer": "Ground", "position": [1650, -92], "components": [
        {"type": "BoxCollider2D", "size": [2700, 64]}]},
      {"name": "JumpSound", "components": [{"type": "AudioSource", "clip": "jump", "play_on_awake": false}]},
      {"name": "FallSound", "components": [{"type": "AudioSource", "clip": "land", "play_on_awake": false}]},
      {"name": "SlideSound", "components": [{"type": "AudioSource", "clip": "slide", "play_on_awake": false}]},
      {"name": "DashSound", "components": [{"type": "AudioSource", "clip": "dash", "play_on_awake": false}]},
      {"name": "Buttons", "children": [
        {"name": "Down"}, {"name": "DownDisabled", "active": false},
        {"name": "Dash", "active": false}, {"name": "DashDisabled"},
        {"name": "EnergyBar", "components": [{"type": "Slider", "interactable": false}]}]},
      {"name": "Character", "tag": "Player", "layer": "Player", "position": [0, 22], "components": [
        {"type": "Rigidbody2D", "mass": 1, "gravity_scale": 80, "constraints": ["freeze_rotation"]},
        {"type": "CapsuleCollider2D", "size": [20, 40], "offset": [0, -2]},
        {"type": "CapsuleCollider2D", "size": [36, 18], "direction": "horizontal", "offset": [0, -13],
         "enabled": false},
        {"type": "SpriteRenderer", "sprite": "hero_stand_0", "sorting_layer": "Player", "order": 3},
        {"type": "Animator", "controller": "hero"},
        {"type": "PlatformerCharacter2D", "m_WhatIsGround": ["Ground"], "m_AirControl": false,
         "colBase": "Character", "colSlide": "Character#2",
         "JumpSound": "JumpSound", "FallSound": "FallSound", "SlideSound": "SlideSound", "DashSound": "DashSound",
         "SlideEnabled": "Buttons/Down", "SlideDisabled": "Buttons/DownDisabled",
         "DashEnabled": "Buttons/Dash", "DashDisabled": "Buttons/DashDisabled", "EnergySlider": "Buttons/EnergyBar",
         "JumpPorohy": "JumpPorohy", "SlidePorohy": "SlidePorohy", "EnergyRegenEffect": "EnergyRegenEffect",
         "SlidePorohySpawnPoint": "Character/SlidePorohySpawnPoint", "Magnit": "Character/Magnit")" +
          controller_fields + R"(},
        {"type": "Platformer2DUserControl"},
        {"type": "BetterJump"},
        {"type": "SpriteAfterImage", "mainSpriteRenderer": "Character", "enabled": false)" +
          trail_fields + R"(}],
       "children": [
        {"name": "GroundCheck", "position": [0, -22]},
        {"name": "CeilingCheck", "position": [0, 18]},
        {"name": "SlidePorohySpawnPoint", "position": [-14, -20]},
        {"name": "Magnit", "tag": "Magnit", "layer": "Magnet", "active": false, "components": [
          {"type": "CircleCollider2D", "radius": 48, "is_trigger": true}]}]}
    ])");
    hero = &find("Character");
    pc = hero->get_component<game::PlatformerCharacter2D>();
    control = hero->get_component<game::Platformer2DUserControl>();
    body = hero->get_component<eng::Rigidbody2D>();
    sprite = hero->get_component<eng::SpriteRenderer>();
    trail = hero->get_component<game::SpriteAfterImage>();
    anim = hero->get_component<eng::Animator>();
  }

  // Builds the world and lets the hero settle on the ground.
  void build_standing(const std::string& controller_fields = "", const std::string& trail_fields = "") {
    build(controller_fields, trail_fields);
    run(0.1);
  }

  bool shown(const std::string& path) { return find(path).active_in_hierarchy(); }
  eng::AudioSource& sound(const std::string& name) { return *find(name).get_component<eng::AudioSource>(); }
  eng::CapsuleCollider2D& col_base() { return *hero->get_component<eng::CapsuleCollider2D>(); }
  eng::CapsuleCollider2D& col_slide() { return *pc->colSlide; }
  float bar() { return find("Buttons/EnergyBar").get_component<eng::Slider>()->value(); }

  void set_axis(float v) { engine->virtual_input().set_axis("Horizontal", v); }
  void start_running() {
    pc->StartRun = true;
    set_axis(1);
  }

  // One frame; every frame also notes newly spawned objects for spawned().
  void frame() override {
    GameWorld::frame();
    note_spawns();
  }

  // Objects of that name alive now (not waiting for removal).
  int alive(const std::string& name) {
    int n = 0;
    for (const auto& o : scene().objects())
      if (o->name() == name && !o->removal_pending() && o->active_in_hierarchy()) ++n;
    return n;
  }
  // How many objects of that name have appeared so far (they may be gone again).
  int spawned(const std::string& name) {
    note_spawns();
    int n = 0;
    for (const Seen& s : seen_)
      if (s.name == name) ++n;
    return n;
  }

  eng::GameObject* hero = nullptr;
  game::PlatformerCharacter2D* pc = nullptr;
  game::Platformer2DUserControl* control = nullptr;
  eng::Rigidbody2D* body = nullptr;
  eng::SpriteRenderer* sprite = nullptr;
  game::SpriteAfterImage* trail = nullptr;
  eng::Animator* anim = nullptr;

 private:
  struct Seen {
    std::string name;
    eng::Ref<eng::GameObject> ref;
  };
  void note_spawns() {
    static const char* const watched[] = {"JumpPorohy", "SlidePorohy", "EnergyRegenEffect"};
    for (const auto& o : scene().objects()) {
      bool watch = false;
      for (const char* w : watched) watch = watch || o->name() == w;
      if (!watch || o->removal_pending()) continue;
      bool known = false;
      for (const Seen& s : seen_) known = known || s.ref.get() == o.get();
      if (!known) seen_.push_back({o->name(), eng::Ref<eng::GameObject>(o.get())});
    }
  }
  std::vector<Seen> seen_;
};

}  // namespace herotest
