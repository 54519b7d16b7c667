/*
 * Makes the hero heavy while it is inside the trigger and undoes that on the way out. Entry
 * changes the body's mass, gravity and constraints and books a delayed call to Unfreeze, which
 * ends the vertical hold. Each change goes through playersRb rather than the collider that came
 * in, so without that reference only the Sink flag changes.
 */
#include "game/world/hazards/SwampScript.hpp"

#include "engine/core/describe.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

namespace {
constexpr float unfreeze_after = 0.1f;
constexpr float normal_mass = 1;
}  // namespace

ENG_DESCRIBE(SwampScript) {
  c.field("playersRb", &SwampScript::playersRb)
      .field("SinkMass", &SwampScript::SinkMass)
      .field("SinkGravity", &SwampScript::SinkGravity)
      .field("OldGravity", &SwampScript::OldGravity)
      .field("Sink", &SwampScript::Sink)
      .op("Unfreeze", &SwampScript::Unfreeze);
}

void SwampScript::on_trigger_enter(eng::Collider2D& other) {
  if (!other.object().compare_tag(tags::Player)) return;
  if (eng::Rigidbody2D* body = playersRb.get()) {
    body->set_mass(SinkMass);
    body->set_gravity_scale(SinkGravity);
    body->set_constraints(eng::Constraints::freeze_y);
    body->object().set_rotation(0);
  }
  invoke(calls::Unfreeze, unfreeze_after);
  Sink = true;
}

void SwampScript::Unfreeze() {
  eng::Rigidbody2D* body = playersRb.get();
  if (!body) return;
  body->set_constraints(eng::Constraints::none);
  body->set_constraints(eng::Constraints::freeze_rotation);
  body->object().set_rotation(0);
}

void SwampScript::on_trigger_exit(eng::Collider2D& other) {
  // A hero that dashes out carries the dash tag, but must not keep the swamp's weight for the
  // rest of the run: leaving while sunk restores it whatever the tag.
  const eng::GameObject& o = other.object();
  // Something without the hero's tag counts only while Sink is set and only if it owns playersRb,
  // so a rock or mob leaving the swamp changes nothing.
  if (!o.compare_tag(tags::Player) && !(Sink && is_hero_body(o))) return;
  if (eng::Rigidbody2D* body = playersRb.get()) {
    // Exit writes fixed values, mass 1 and OldGravity, not those the body had on entry, so
    // OldGravity has to match the hero's normal gravity scale.
    body->set_mass(normal_mass);
    body->set_gravity_scale(OldGravity);
    body->object().set_rotation(0);
  }
  Sink = false;
}

// Compares object addresses, so the match holds whatever tag the hero carries; with no body set it
// is false.
bool SwampScript::is_hero_body(const eng::GameObject& o) const {
  const eng::Rigidbody2D* body = playersRb.get();
  return body && &body->object() == &o;
}

}  // namespace game
