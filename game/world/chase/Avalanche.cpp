#include "game/world/chase/Avalanche.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/animator.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/run/Damage.hpp"

namespace game {

namespace {
// Camera shake by distance; each band's bounds are exclusive, so a distance exactly on one
// leaves the shake as it was.
constexpr float shake_none_above = 1000;
constexpr float shake1_above = 650;
constexpr float shake2_above = 500;
// Rumble and music by distance, bounds exclusive as well.
constexpr float sound_silent_above = 1500;
constexpr float sound_fades_below = 100;
constexpr float music_full = 0.75f;
constexpr float music_duck_scale = 2000;  // music volume = distance / this while the rumble grows
// Once the avalanche is over the hero the rumble dies away and the music comes back, per frame.
constexpr float fade_per_frame = 0.005f;
constexpr float hit = -1;  // all of the hero's health
}  // namespace

ENG_DESCRIBE(Avalanche) {
  c.field("target", &Avalanche::target)
      .field("speed", &Avalanche::speed)
      .field("distance", &Avalanche::distance)
      .field("moveDirection", &Avalanche::moveDirection)
      .field("rb", &Avalanche::rb)
      .field("CameraAvAnim", &Avalanche::CameraAvAnim)
      .field("Sound", &Avalanche::Sound)
      .field("GameMusic", &Avalanche::GameMusic);
}

void Avalanche::awake() {
  rb = object().get_component<eng::Rigidbody2D>();
  Sound = object().get_component<eng::AudioSource>();
}

void Avalanche::update() {
  hit_the_spared();
  const eng::GameObject* hero = target.get();
  if (!hero) {
    // The hero is gone: the avalanche stops where it is.
    moveDirection = {};
    if (rb) rb->set_velocity(moveDirection);
    return;
  }
  const eng::Vec2 goal = hero->position();
  object().set_position({object().position().x, goal.y});

  // Straight at the hero; the heights are equal now, so this is horizontal at `speed`.
  const eng::Vec2 to_hero = goal - object().position();
  const float length = to_hero.length();
  moveDirection = length > 0 ? to_hero / length * speed : eng::Vec2{};
  if (rb)
    rb->set_velocity(moveDirection);
  else
    object().set_position(object().position() + moveDirection * time().delta());

  distance = eng::distance(goal, object().position());
  shake_camera();
  play_rumble();
}

void Avalanche::shake_camera() {
  eng::Animator* cam = CameraAvAnim.get();
  auto shake = [cam](bool lvl1, bool lvl2, bool lvl3) {
    if (!cam) return;
    cam->set_bool(anim::ShakeLvl1, lvl1);
    cam->set_bool(anim::ShakeLvl2, lvl2);
    cam->set_bool(anim::ShakeLvl3, lvl3);
  };
  if (distance > shake_none_above) {
    shake(false, false, false);
    if (Sound) {
      Sound->set_volume(0);
      Sound->set_pitch(0);
    }
  } else if (distance > shake1_above && distance < shake_none_above) {
    shake(true, false, false);
  } else if (distance > shake2_above && distance < shake1_above) {
    shake(false, true, false);
  } else if (distance < shake2_above) {
    shake(false, false, true);
  }
}

void Avalanche::play_rumble() {
  eng::AudioSource* rumble = Sound.get();
  eng::AudioSource* music = GameMusic.get();
  if (distance > sound_silent_above) {
    if (rumble) {
      rumble->set_volume(0);
      rumble->set_pitch(0);
    }
    if (music) music->set_volume(music_full);
  } else if (distance > sound_fades_below && distance < sound_silent_above) {
    const float level = 1 - distance / sound_silent_above;
    if (rumble) {
      rumble->set_volume(level);
      rumble->set_pitch(level);
    }
    if (music) music->set_volume(distance / music_duck_scale);
  } else if (distance < sound_fades_below) {
    if (rumble) {
      rumble->set_volume(rumble->volume() - fade_per_frame);
      rumble->set_pitch(rumble->pitch() - fade_per_frame);
    }
    if (music && music->volume() < music_full)
      music->set_volume(eng::move_towards(music->volume(), music_full, fade_per_frame));
  }
}

void Avalanche::on_trigger_enter(eng::Collider2D& other) {
  eng::GameObject& o = other.object();
  auto* health = o.get_component<Damage>();
  if (!health) return;
  if (o.compare_tag(tags::Player))
    health->ChangeHealth(hit);
  else if (std::find(spared_.begin(), spared_.end(), &other) == spared_.end())
    spared_.emplace_back(&other);
}

void Avalanche::on_trigger_exit(eng::Collider2D& other) {
  std::erase_if(spared_, [&](const eng::Ref<eng::Collider2D>& c) { return !c || c == &other; });
}

void Avalanche::hit_the_spared() {
  if (spared_.empty()) return;
  std::erase_if(spared_, [](const eng::Ref<eng::Collider2D>& c) { return !c; });
  const eng::PhysicsSettings& layers = engine().physics_settings();
  for (size_t i = 0; i < spared_.size();) {
    eng::GameObject& o = spared_[i]->object();
    // A hero put on a layer the avalanche does not reach (dying) is left to the touch's end,
    // which the next step brings.
    if (!o.compare_tag(tags::Player) || !layers.collides(o.layer(), object().layer())) {
      ++i;
      continue;
    }
    spared_.erase(spared_.begin() + static_cast<std::ptrdiff_t>(i));
    if (auto* health = o.get_component<Damage>()) health->ChangeHealth(hit);
  }
}

}  // namespace game
