#pragma once
// A run world for the fights: the hazards' stage (ground with its top at y = 0, the run screen's
// panels, the hero as the run scene builds it) plus helpers that place bare enemies and the hero's
// attack objects, and buy tiers as the shops do.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/tier.hpp"
#include "tests/game/world/hazards/hazard_world.hpp"

namespace combattest {

inline std::string vec(eng::Vec2 v) { return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + "]"; }

// Stores the flags of tiers 1 … n of a family as the shops do: floats, `value` (1 when bought).
inline void buy(eng::PrefStore& prefs, const game::keys::TierFlags& tiers, int n, float value = 1) {
  for (int t = 1; t <= n; ++t) prefs.set(tiers.key(t), value);
}

class CombatWorld : public hazardtest::HazardWorld {
 public:
  // An enemy of class `type` floating where it is put (no gravity), 100 of 100 health, no
  // regeneration, standing still unless `fields` say otherwise. Its box is 30 × 20 and it carries
  // a bar ("NAME/Bar", with "NAME/Bar/Fill") and, for the shielded ones, "NAME/Shield".
  eng::GameObject& enemy(const std::string& type, const std::string& name, eng::Vec2 at,
                         const std::string& fields = "") {
    const bool shielded = type == "Enemylvl2" || type == "Enemylvl3";
    const bool chaser = type != "GrDamage";
    return spawn(R"({"name": ")" + name + R"(", "tag": "Enemy1", "layer": "Enemy", "position": )" + vec(at) +
                 R"(, "components": [
        {"type": "Rigidbody2D", "gravity_scale": 0, "constraints": ["freeze_rotation"]},
        {"type": "BoxCollider2D", "size": [30, 20]},
        {"type": ")" +
                 type + R"(", "healthBar1": ")" + name + R"(/Bar", "healthFill": ")" + name +
                 R"(/Bar", "maxhealth": 100, "currenthealth": 100, "regenRate": 0)" +
                 (chaser ? R"(, "speed": 0)" : "") + (shielded ? R"(, "shield": ")" + name + R"(/Shield")" : "") +
                 fields +
                 R"(}],
      "children": [
        {"name": "Bar", "position": [0, 20], "active": false, "components": [{"type": "Slider", "fill": ")" +
                 name +
                 R"(/Bar/Fill", "value": 1}],
         "children": [{"name": "Fill", "position": [-15, 0], "components": [
           {"type": "SpriteRenderer", "sprite": "en_bar_fill", "pivot": [0, 0.5]}]}]},
        {"name": "Shield", "active": false}]})");
  }

  // One of the hero's attack objects: a small body on the attack layer with the weapon, its
  // collider a trigger or solid.
  eng::GameObject& attack(const std::string& weapon, bool trigger, eng::Vec2 at, const std::string& name = "Attack") {
    return spawn(R"({"name": ")" + name + R"(", "layer": "PlayerAttack", "position": )" + vec(at) + R"(, "components": [
        {"type": "Rigidbody2D", "gravity_scale": 0, "constraints": ["freeze_rotation"]},
        {"type": "CircleCollider2D", "radius": 5, "is_trigger": )" +
                 (trigger ? "true" : "false") + R"(},
        {"type": ")" +
                 weapon + R"("}]})");
  }

  // Sends `o` at `speed` units/s along x for `seconds`, then stops it.
  void fly(eng::GameObject& o, float speed, double seconds) {
    auto* b = o.get_component<eng::Rigidbody2D>();
    b->set_velocity({speed, 0});
    run(seconds);
    b->set_velocity({0, 0});
  }
};

}  // namespace combattest
