// An upright capsule (the hero's shape) that meets the corner of a step is never held up beside it:
// it ends on the lower floor or standing on the step's top, wherever it touched the corner.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/engine/physics/physics_test_support.hpp"

using namespace phystest;

namespace {

// The lower floor's top is y = 0; the step's face is x = 0 and its top y = 32.
constexpr float step_top = 32;
constexpr float radius = 10, half_height = 20;

struct CornerCase {
  const char* name;
  float overlap;  // how far the capsule's side already reaches past the step's face
  float end_y;    // height of the lower round end's centre, from the step's top
  bool pushing;   // the capsule is pushed at the step every step, as a runner is
};

class CapsuleAtCorner : public ::testing::TestWithParam<CornerCase>, public PhysicsWorldTest {};

TEST_P(CapsuleAtCorner, EndsOnAFloorNeverHeldBesideTheStep) {
  const CornerCase& c = GetParam();
  ground("Floor", {0, -20}, {800, 40});
  ground("Step", {100, step_top / 2}, {200, step_top});
  eng::GameObject& o = scene().create_object("Capsule");
  o.set_position({-radius + c.overlap, step_top + c.end_y + half_height - radius});
  auto& rb = o.add_component<eng::Rigidbody2D>();
  rb.set_gravity_scale(80);
  rb.set_constraints(eng::Constraints::freeze_rotation);
  o.add_component<eng::CapsuleCollider2D>().set_size({2 * radius, 2 * half_height});

  for (int i = 0; i < 75; ++i) {
    if (c.pushing) rb.set_velocity({125, rb.velocity().y});
    steps(1);
  }
  const eng::Vec2 p = o.position();
  const bool on_floor = std::fabs(p.y - half_height) < 1.5f;
  const bool on_step = std::fabs(p.y - (step_top + half_height)) < 1.5f && p.x > -1.5f;
  EXPECT_TRUE(on_floor || on_step) << "at " << p.x << ", " << p.y << " moving " << rb.velocity().y;
  if (!c.pushing) {
    EXPECT_NEAR(rb.velocity().y, 0, 1.f);
  }
  if (c.pushing) {
    EXPECT_TRUE(on_step || p.x < -radius + 1) << "a pushed capsule on the floor stands at the face";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Corners, CapsuleAtCorner,
    ::testing::Values(CornerCase{"end_just_below_the_top", 0.37f, -0.32f, false},
                      CornerCase{"end_just_below_the_top_pushed", 0.37f, -0.32f, true},
                      CornerCase{"end_level_with_the_top", 0.3f, 0, false},
                      CornerCase{"end_level_with_the_top_pushed", 0.3f, 0, true},
                      CornerCase{"end_a_little_above", 0.2f, 0.6f, false},
                      CornerCase{"end_a_little_above_pushed", 0.2f, 0.6f, true},
                      CornerCase{"falling_onto_the_edge", 3, 20, false},
                      CornerCase{"falling_onto_the_edge_pushed", 3, 20, true},
                      CornerCase{"falling_past_the_face", 0, 20, false},
                      CornerCase{"side_on_the_corner", 0.4f, -12, false},
                      CornerCase{"side_on_the_corner_pushed", 0.4f, -12, true}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
