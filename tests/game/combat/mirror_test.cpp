// The mirror controller: it runs against the hero's axis at a speed set by the speed tiers bought
// when it was created, faces the way it moves, and jumps only from the ground.
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/animator.hpp"
#include "game/combat/MirrorCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "tests/game/combat/combat_world.hpp"

namespace {

using combattest::CombatWorld;

eng::GameObject& mirror(CombatWorld& w) {
  return w.spawn(R"({"name": "Copy", "layer": "Enemy", "position": [0, 22], "components": [
      {"type": "Rigidbody2D", "gravity_scale": 80, "constraints": ["freeze_rotation"]},
      {"type": "CapsuleCollider2D", "size": [20, 40], "offset": [0, -2]},
      {"type": "Animator", "controller": "en_copy"},
      {"type": "MirrorCharacter2D", "m_WhatIsGround": ["Ground"]},
      {"type": "Mirror2DUserControl"}],
    "children": [{"name": "GroundCheck", "position": [0, -22]}, {"name": "CeilingCheck", "position": [0, 18]}]})");
}

TEST(MirrorSpeed, TenUnitsASecondPlusHalfPerSpeedTierInWorldUnits) {
  struct Case {
    const char* what;
    int tiers;
    float flag;
    float speed;  // units/s against an axis of 1
  };
  // 12.5 world units per original metre: 10 → 125, each half → 6.25.
  const Case cases[] = {{"no tier", 0, 1, 125},
                        {"ten tiers", 10, 1, 187.5f},
                        {"all 25", 25, 1, 281.25f},
                        {"flags stored as 2 buy nothing", 25, 2, 125}};
  for (const Case& c : cases) {
    CombatWorld w;
    w.build_stage();
    combattest::buy(w.prefs(), game::keys::SpeedTiers, c.tiers, c.flag);
    eng::GameObject& m = mirror(w);
    auto* mc = m.get_component<game::MirrorCharacter2D>();
    EXPECT_FLOAT_EQ(mc->m_MaxSpeed, -c.speed) << c.what;
    w.run(0.2);  // settle on the ground
    w.engine->virtual_input().set_axis("Horizontal", 1);
    const float x0 = m.position().x;
    w.run(1);
    EXPECT_NEAR(x0 - m.position().x, c.speed, c.speed * 0.03f) << c.what << ": moves left against the axis";
    EXPECT_TRUE(mc->m_Grounded) << c.what;
  }
}

TEST(MirrorMoves, FacesTheWayItRunsAndJumpsOnlyFromTheGround) {
  CombatWorld w;
  w.build_stage();
  eng::GameObject& m = mirror(w);
  auto* mc = m.get_component<game::MirrorCharacter2D>();
  auto* body = m.get_component<eng::Rigidbody2D>();
  w.run(0.2);
  w.engine->virtual_input().set_axis("Horizontal", -1);
  w.run(0.1);
  EXPECT_GT(body->velocity().x, 0) << "axis left: runs right";
  EXPECT_FALSE(mc->m_FacingRight) << "flipped for an axis against its facing";
  EXPECT_LT(m.local_scale().x, 0);

  w.engine->virtual_input().press("Jump");
  w.frame();
  w.engine->virtual_input().release("Jump");
  w.run(0.1);
  EXPECT_GT(m.position().y, 25) << "jumped";
  EXPECT_FALSE(mc->m_Grounded);
  const float vy = body->velocity().y;
  w.engine->virtual_input().press("Jump");
  w.frame();
  w.engine->virtual_input().release("Jump");
  EXPECT_LE(body->velocity().y, vy) << "no second jump in the air";
}

}  // namespace

namespace {

// Crouching (left Control) slows the mirror character to 0.36 of its speed; let go under a
// ceiling, it stays crouched until it is out from under it.
TEST(MirrorCrouch, SlowsAndStaysDownUnderACeiling) {
  struct Case {
    const char* what;
    bool ctrl_held;
    bool ceiling;
    bool crouched;
  };
  const Case cases[] = {{"held in the open", true, false, true},
                        {"let go under a ceiling", false, true, true},
                        {"let go in the open", false, false, false}};
  for (const Case& c : cases) {
    CombatWorld w;
    w.build_stage();
    eng::GameObject& m = mirror(w);
    auto* anim = m.get_component<eng::Animator>();
    if (c.ceiling)  // a thin trigger on the ground layer over the head: the ceiling test sees it
      w.spawn(R"({"name": "Ceiling", "layer": "Ground", "position": [0, 41], "components": [
          {"type": "BoxCollider2D", "size": [4000, 2], "is_trigger": true}]})");
    w.run(0.2);
    w.engine->input().key_event(eng::Key::left_ctrl, true);
    w.engine->virtual_input().set_axis("Horizontal", 1);
    w.run(0.1);
    ASSERT_TRUE(anim->get_bool("Crouch")) << c.what;
    if (!c.ctrl_held) w.engine->input().key_event(eng::Key::left_ctrl, false);
    w.run(0.2);
    const float x0 = m.position().x;
    w.run(1);
    EXPECT_EQ(anim->get_bool("Crouch"), c.crouched) << c.what;
    EXPECT_NEAR(x0 - m.position().x, c.crouched ? 125 * 0.36f : 125, 5) << c.what;
  }
}

}  // namespace
