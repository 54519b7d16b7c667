// The running hero that misses the jump onto a low plank runs into the plank's side and is held
// there on the ground. A jump key pressed there takes it off at once and, the run carrying on,
// onto the plank: the jump is not turned into a hop back away from the plank.
#include <string>

#include "engine/physics/box_collider2d.hpp"
#include "game/run/CanvasButtons.hpp"
#include "tests/game/player/hero_fixture.hpp"

namespace {

using herotest::HeroWorld;

constexpr float plank_left = 150;  // the plank's side; the hero's side reaches it at x = 140

struct PlankCase {
  const char* name;
  float y;  // the plank object's height above the ground, as the course places it
};

class HeroAgainstPlank : public ::testing::TestWithParam<PlankCase> {};

TEST_P(HeroAgainstPlank, AJumpKeyPressedAtItsSideJumpsOntoIt) {
  const PlankCase& c = GetParam();
  HeroWorld w;
  w.build_standing("", R"(}, {"type": "Damage", "Sprite": "Character")");  // the run's canvas needs the hero's health
  w.spawn_template("RunCanvas");
  eng::GameObject& plank = w.spawn_template("PlatformShort", {0, c.y});
  const eng::BoxCollider2D& box = *plank.get_component<eng::BoxCollider2D>();
  plank.set_position({plank_left + box.size().x / 2 - box.offset().x, c.y});
  const float top = c.y + box.offset().y + box.size().y / 2;
  w.frame();
  w.get<game::CanvasButtons>("Canvas").StartRun();
  w.set_axis(1);
  w.run(1.5);  // runs into the plank's side and stays there
  ASSERT_TRUE(w.pc->m_Grounded) << "at " << w.hero->position().x << ", " << w.hero->position().y;
  ASSERT_NEAR(w.hero->position().x, plank_left - 10, 1.f) << "held against the plank's side";

  w.engine->input().key_event(eng::Key::space, true);
  w.frame();
  EXPECT_GT(w.body->velocity().y, 100.f) << "off the ground on the frame of the press";
  w.engine->input().key_event(eng::Key::space, false);

  const double t = w.run_until(
      [&] { return w.pc->m_Grounded && w.hero->position().x > plank_left + 5 && w.hero->position().y > top; }, 1.5);
  EXPECT_GE(t, 0) << "never landed on the plank; at " << w.hero->position().x << ", " << w.hero->position().y;
}

INSTANTIATE_TEST_SUITE_P(Heights, HeroAgainstPlank,
                         ::testing::Values(PlankCase{"as_the_low_planks_of_the_course", 15},
                                           PlankCase{"a_little_lower", 14}, PlankCase{"a_little_higher", 16},
                                           PlankCase{"lower", 12}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
