// The desktop build's Box2D reads no clock in its step (see engine/physics/box2d_timers.hpp): a
// busy world's step profile reads zero. With the library's own timer the same step takes a
// measurable time.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "engine/physics/box2d_timers.hpp"

namespace {

TEST(Box2DTimers, ReadNoClockWhereTheBuildReplacedThem) {
  b2World world({0, -10});
  b2BodyDef gd;
  b2PolygonShape ground;
  ground.SetAsBox(50, 1);
  world.CreateBody(&gd)->CreateFixture(&ground, 0);
  b2PolygonShape box;
  box.SetAsBox(0.2f, 0.2f);
  for (int i = 0; i < 400; ++i) {  // a pile that keeps the solver busy for a good fraction of a millisecond
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.position.Set(-20.f + static_cast<float>(i % 40), 1.5f + 0.5f * static_cast<float>(i / 40));
    world.CreateBody(&bd)->CreateFixture(&box, 1);
  }
  float total = 0;
  for (int i = 0; i < 30; ++i) {
    world.Step(1 / 50.f, 8, 3);
    total += world.GetProfile().step;
  }
  if (eng::box2d_timers_off())
    EXPECT_EQ(total, 0) << "the library's own timer ran: the replacement did not take";
  else
    EXPECT_GT(total, 0) << "this build keeps Box2D's timer";
}

}  // namespace
