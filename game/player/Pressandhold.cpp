#include "game/player/Pressandhold.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

namespace {
constexpr float lift_speed = 200;  // units/s while the hold lifts
constexpr float lift_time = 0.2f;  // seconds of lift per jump, refilled on the ground
}  // namespace

ENG_DESCRIBE(Pressandhold) {
  c.field("pressed", &Pressandhold::pressed)
      .field("rb", &Pressandhold::rb)
      .field("Grounded", &Pressandhold::Grounded)
      .field("Mana", &Pressandhold::Mana)
      .field("JumpIsActive", &Pressandhold::JumpIsActive)
      .field("MaxHoldTime", &Pressandhold::MaxHoldTime)
      .field("fallMultiplier", &Pressandhold::fallMultiplier)
      .field("lowJumpMultiplier", &Pressandhold::lowJumpMultiplier)
      .field("JumpSource", &Pressandhold::JumpSource)
      .field("AllowSound", &Pressandhold::AllowSound);
}

void Pressandhold::awake() {
  if (eng::GameObject* sound = scene().find(names::JumpSound)) JumpSource = sound->get_component<eng::AudioSource>();
}

void Pressandhold::on_pointer_down() { pressed = true; }
void Pressandhold::on_pointer_up() { pressed = false; }

void Pressandhold::update() {
  const float dt = time().delta();
  if (Mana)
    if (auto* hero = Mana->get_component<PlatformerCharacter2D>()) Grounded = hero->m_Grounded;

  eng::Rigidbody2D* body = rb.get();
  // The arc: a falling body gets extra gravity, and so does a rising one without the hold.
  if (body) {
    const float g = scene().physics().gravity().y;
    eng::Vec2 v = body->velocity();
    if (v.y < 0) {
      v.y += g * (fallMultiplier - 1) * dt;
      body->set_velocity(v);
    } else if (v.y > 0 && !pressed) {
      v.y += g * (lowJumpMultiplier - 1) * dt;
      body->set_velocity(v);
    }
  }

  // The lift; a release clears the time left, which only the ground refills.
  bool lifting = false;
  if (pressed && MaxHoldTime > 0) {
    lifting = true;
    JumpIsActive = true;
    if (AllowSound) {
      if (JumpSource) JumpSource->play();
      AllowSound = false;
    }
    MaxHoldTime -= dt;
    if (body) body->set_velocity({0, lift_speed});
  } else {
    JumpIsActive = false;
    MaxHoldTime = 0;
  }

  if (Grounded) {
    MaxHoldTime = lift_time;
    JumpIsActive = false;
    // A lift from the ground still reads grounded for a step or two (the ground test runs before
    // the physics step moves the hero); re-arming the sound only on a grounded frame without lift
    // keeps it to one per jump.
    if (!lifting) AllowSound = true;
  }
}

}  // namespace game
