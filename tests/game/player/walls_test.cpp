// The running hero meets steps of several heights, jumping at several distances before each: it is
// never held still in the air, it slides down a step it cannot clear and runs on over one it
// rises above.
#include <cmath>
#include <string>

#include "tests/game/player/hero_fixture.hpp"

namespace {

using herotest::HeroWorld;

constexpr float face_x = 150;  // the step's face; the hero's side reaches it at x = 140
constexpr float half_width = 10;

struct StepCase {
  const char* name;
  float height;
  float jump_before;  // the jump is pressed when the hero's side is this far from the face; < 0: never
  bool clears;        // the hero ends on top of the step
};

class HeroAtStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(HeroAtStep, NeverHangsAndClearsWhatTheJumpReaches) {
  const StepCase& c = GetParam();
  HeroWorld w;
  w.build_standing();
  w.spawn(R"([{"name": "Step", "layer": "Ground", "position": [650, )" + std::to_string(c.height / 2) +
          R"(], "components": [{"type": "BoxCollider2D", "size": [1000, )" + std::to_string(c.height) + "]}]}]");
  w.start_running();

  bool jumped = c.jump_before < 0;
  int still_in_air = 0, longest = 0;
  for (int i = 0; i < 200; ++i) {
    if (!jumped && w.hero->position().x + half_width >= face_x - c.jump_before) {
      w.pc->Jump();
      jumped = true;
    }
    w.frame();
    const eng::Vec2 v = w.body->velocity();
    still_in_air = (!w.pc->m_Grounded && std::fabs(v.x) + std::fabs(v.y) < 1) ? still_in_air + 1 : 0;
    longest = std::max(longest, still_in_air);
  }
  EXPECT_LE(longest, 3) << "held still in the air for " << longest << " steps";
  EXPECT_TRUE(w.pc->m_Grounded) << "at " << w.hero->position().x << ", " << w.hero->position().y;
  if (c.clears) {
    EXPECT_GT(w.hero->position().x, face_x) << "over the step";
    EXPECT_NEAR(w.hero->position().y, c.height + herotest::rest_y, 1.5f);
  } else {
    EXPECT_NEAR(w.hero->position().x, face_x - half_width, 1.f) << "at the foot of the step";
    EXPECT_NEAR(w.hero->position().y, herotest::rest_y, 1.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, HeroAtStep,
    ::testing::Values(StepCase{"low_step_without_a_jump", 16, -1, false},
                      StepCase{"step_jumped_early", 32, 40, true},
                      StepCase{"step_jumped_close", 32, 8, true},
                      StepCase{"step_jumped_at_the_face", 32, 0, true},
                      StepCase{"step_jumped_too_early_falls_at_its_corner", 32, 90, false},
                      StepCase{"tall_step_jumped_close", 48, 5, true},
                      StepCase{"wall_it_cannot_clear", 120, 20, false},
                      StepCase{"wall_jumped_at_the_face", 120, 0, false}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
