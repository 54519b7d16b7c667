// Values made at run time (by behaviours, not data) that would break Box2D: NaN, infinities and
// numbers far beyond the world. The adapter holds them to the world's range, so every step stays
// finite and no Box2D assertion fires.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "tests/engine/physics/physics_test_support.hpp"

using namespace phystest;
using eng::GameObject;
using eng::Vec2;

namespace {

constexpr float inf = std::numeric_limits<float>::infinity();
// Quiet, so arithmetic on it raises no signal and just spreads: a sum or product with it is NaN
// again.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

struct Runaway {
  const char* what;
  // Gets the object, its body and the world, so that a row can spoil whichever it needs.
  std::function<void(GameObject& body, eng::Rigidbody2D& rb, eng::PhysicsWorld& w)> act;
};

// gtest finds this through argument-dependent lookup, so it must stay in the namespace of Runaway.
// It makes a failure show the row's text instead of raw bytes.
void PrintTo(const Runaway& r, std::ostream* os) { *os << r.what; }

class RunawayValues : public ::testing::TestWithParam<Runaway>, public PhysicsWorldTest {};

// Asks only that positions and velocities stay finite, not where the bodies end up. The neighbour
// starts 20 away, its near side at 30 and the other's at 10, and is checked as well, since a bad
// value could spread to it through a contact.
TEST_P(RunawayValues, KeepTheWorldFinite) {
  ground("Floor", {0, -10}, {4000, 20});
  GameObject& o = body_box("Runaway", {0, 30}, {20, 40}, 80);
  GameObject& other = body_box("Neighbour", {40, 30}, {20, 20}, 80);
  auto& rb = *o.get_component<eng::Rigidbody2D>();
  // Runs before the first step, so the value is there from the first solve on.
  GetParam().act(o, rb, physics());
  steps(120);
  for (GameObject* g : {&o, &other}) {
    const Vec2 p = g->position();
    const Vec2 v = g->get_component<eng::Rigidbody2D>()->velocity();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << g->name() << " at " << p.x << ", " << p.y;
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << g->name() << " moving " << v.x << ", " << v.y;
  }
}

// The bad values are of three kinds. NaN fails ordered comparisons, so a range check written with
// < and > lets it through. Infinity is caught by such a check but not by plain arithmetic. 3e38 is
// finite, yet so close to the float limit of about 3.4e38 that doubling or squaring it gives
// infinity.
INSTANTIATE_TEST_SUITE_P(Table, RunawayValues,
                         ::testing::Values(
                             Runaway{"a NaN velocity",
                                     [](GameObject&, eng::Rigidbody2D& rb, eng::PhysicsWorld&) {
                                       rb.set_velocity({nan, nan});
                                     }},
                             Runaway{"an infinite velocity",
                                     [](GameObject&, eng::Rigidbody2D& rb, eng::PhysicsWorld&) {
                                       // The signs differ because infinities of opposite sign add
                                       // up to NaN.
                                       rb.set_velocity({inf, -inf});
                                     }},
                             Runaway{"a velocity of 3e38",
                                     [](GameObject&, eng::Rigidbody2D& rb, eng::PhysicsWorld&) {
                                       rb.set_velocity({3e38f, 3e38f});
                                     }},
                             Runaway{"an infinite force",
                                     [](GameObject&, eng::Rigidbody2D& rb, eng::PhysicsWorld&) {
                                       // The axes are bad in different ways, so neither can be
                                       // judged by the other.
                                       rb.add_force({inf, nan});
                                     }},
                             Runaway{"an infinite impulse",
                                     [](GameObject&, eng::Rigidbody2D& rb, eng::PhysicsWorld&) {
                                       rb.add_impulse({-inf, inf});
                                     }},
                             Runaway{"a position of 3e38",
                                     [](GameObject& o, eng::Rigidbody2D&, eng::PhysicsWorld&) {
                                       o.set_position({3e38f, -3e38f});
                                     }},
                             Runaway{"a NaN position",
                                     [](GameObject& o, eng::Rigidbody2D&, eng::PhysicsWorld&) {
                                       // One good axis beside a bad one; a look at y alone would
                                       // find nothing wrong.
                                       o.set_position({nan, 0});
                                     }},
                             Runaway{"a rotation of 3e38", [](GameObject& o, eng::Rigidbody2D&,
                                                              eng::PhysicsWorld&) { o.set_rotation(3e38f); }},
                             Runaway{"a mass of 3e38 and of NaN",
                                     [](GameObject&, eng::Rigidbody2D& rb, eng::PhysicsWorld&) {
                                       rb.set_mass(3e38f);
                                       // Comes straight after the huge mass, with no step between,
                                       // so the NaN meets whatever the first call left.
                                       rb.set_mass(nan);
                                     }},
                             Runaway{"a gravity scale of 3e38",
                                     [](GameObject&, eng::Rigidbody2D& rb, eng::PhysicsWorld&) {
                                       // Finite until it is multiplied: with a gravity above about
                                       // 1.13 the product passes the float limit.
                                       rb.set_gravity_scale(3e38f);
                                     }},
                             Runaway{"world gravity of -3e38",
                                     [](GameObject&, eng::Rigidbody2D&, eng::PhysicsWorld& w) {
                                       // Acts on the neighbour too, since both bodies share the
                                       // world.
                                       w.set_gravity({0, -3e38f});
                                     }},
                             Runaway{"a box of 3e38 with an offset of 1e9",
                                     [](GameObject& o, eng::Rigidbody2D&, eng::PhysicsWorld&) {
                                       auto& box = *o.get_component<eng::BoxCollider2D>();
                                       box.set_size({3e38f, nan});
                                       // With this offset even a sensible size would lie a billion
                                       // units from its body.
                                       box.set_offset({1e9f, 0});
                                     }},
                             Runaway{"a scale of 1e30", [](GameObject& o, eng::Rigidbody2D&, eng::PhysicsWorld&) {
                                       // The 20 by 40 box would get sides of 2e31 and 4e31, which
                                       // a float can hold, but their area of 8e62 it cannot.
                                       o.set_local_scale({1e30f, 1e30f});
                                     }}));

}  // namespace
