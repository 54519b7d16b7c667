/*
 * Drives an Animator through a small state machine and checks which state it is in and which
 * sprite the SpriteRenderer beside it shows. The fixture tests write their own art and animation
 * file, set parameters, then call step() with chosen seconds, since parameters take effect only
 * when a step evaluates the transitions. Two tests go another way: one runs whole engine frames to
 * bring in time scale and speed, the other loads the component from scene data. The last part runs
 * the built content's own animations and compiles only when VOSKARI_CONTENT_DIR is defined.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/describe.hpp"
#include "engine/runtime/runtime.hpp"
#include "tests/engine/render/render_test_support.hpp"

using eng::Animator;
using eng::SpriteRenderer;
using rendertest::ContentDir;

namespace {

// The order of the transitions matters, because the first one that holds is taken. The defaults
// keep a at rest: Go is false, Level is 2 rather than 5, and Hit is not set. State b has a single
// frame, so its explicit length of 0.5 s sets its exit time, while c ends after 2 frames / 10 fps
// = 0.2 s.
const char* test_animation = R"({
  "parameters": {"Go": "bool", "Speed": {"type": "float", "default": 0}, "Hit": "trigger",
                 "Level": {"type": "int", "default": 2}},
  "initial": "a",
  "states": {
    "a": {"frames": ["s0", "s1"], "fps": 10},
    "b": {"frames": ["s2"], "loop": false, "length": 0.5},
    "c": {"frames": ["s3", "s4"], "fps": 10, "loop": false},
    "d": {"frames": ["s0"], "positions": [[3, 4]]}
  },
  "transitions": [
    {"from": "any", "to": "c", "when": [{"param": "Hit"}]},
    {"from": "a", "to": "b", "when": [{"param": "Go", "equals": true}]},
    {"from": "b", "to": "a", "exit_time": true, "when": [{"param": "Speed", "greater": 1}]},
    {"from": "c", "to": "a", "exit_time": true},
    {"from": ["a", "b"], "to": "d", "when": [{"param": "Level", "equals": 5}]},
    {"from": "d", "to": "a", "when": [{"param": "Speed", "less": -1}]}
  ]
})";

class AnimatorTest : public ::testing::Test {
 protected:
  // Sprites and the animation file go to disk before set_controller() reads them. A failed ASSERT
  // here makes GoogleTest skip the test body, so the tests may use anim without checking it.
  void SetUp() override {
    for (int i = 0; i < 5; ++i) content.sprite("s" + std::to_string(i), 8, 8, {Uint8(40 * i), 0, 0});
    content.animation("test", test_animation);
    e = content.engine();
    obj = &e->scene()->create_object("Hero");
    sr = &obj->add_component<SpriteRenderer>();
    anim = &obj->add_component<Animator>();
    std::string error;
    ASSERT_TRUE(anim->set_controller("test", &error)) << error;
  }
  // Checks the state and the sprite together, because a state change that left the old picture up
  // would pass a check of the state alone.
  void expect(const std::string& state, const std::string& sprite) {
    EXPECT_EQ(anim->current_state(), state);
    EXPECT_EQ(sr->sprite_name(), sprite) << "in state " << anim->current_state();
  }
  ContentDir content;
  // Declared after content, so the engine is destroyed before its folder is removed. The three raw
  // pointers below refer to objects owned by the scene inside it.
  std::unique_ptr<eng::Engine> e;
  eng::GameObject* obj = nullptr;
  SpriteRenderer* sr = nullptr;
  Animator* anim = nullptr;
};

}  // namespace

TEST_F(AnimatorTest, InitialStateFramesLoopAtTheirRate) {
  expect("a", "s0");
  EXPECT_EQ(anim->current_frame(), 0);
  // At 10 fps a frame lasts 0.1 s and the loop 0.2 s. The running times are 0.05, 0.11 and 0.21 s,
  // kept off the exact frame borders so that float rounding cannot decide the result.
  anim->step(0.05f);
  expect("a", "s0");
  anim->step(0.06f);
  expect("a", "s1");
  anim->step(0.1f);
  expect("a", "s0");  // looped
}

TEST_F(AnimatorTest, BoolConditionAndExitTime) {
  anim->set_bool("Go", true);
  anim->step(0.01f);
  expect("b", "s2");
  // 0.75 s is past b's length of 0.5 s, but Speed is still 0 and the transition wants more than 1.
  // Both parts must hold.
  anim->step(0.75f);
  EXPECT_EQ(anim->current_state(), "b") << "exit time passed but the condition does not hold";
  anim->set_float("Speed", 2);
  // A step of zero seconds still evaluates the transitions. Go is also still true, so ending in a
  // shows that the same step did not go on to take a to b.
  anim->step(0);
  EXPECT_EQ(anim->current_state(), "a");

  // Condition holds from the start: the state is left only once its length has passed.
  anim->set_bool("Go", false);
  // play() starts b's time afresh. Two steps of 0.25 s add up to exactly 0.5 in binary floats, so
  // the second one reaches the length without a rounding error.
  ASSERT_TRUE(anim->play("b"));
  anim->step(0.25f);
  EXPECT_EQ(anim->current_state(), "b");
  anim->step(0.25f);
  EXPECT_EQ(anim->current_state(), "a");
}

TEST_F(AnimatorTest, TriggerIsConsumedAndAnyStateDoesNotRestartItsTarget) {
  anim->set_trigger("Hit");
  EXPECT_TRUE(anim->get_trigger("Hit"));
  anim->step(0.01f);
  expect("c", "s3");
  EXPECT_FALSE(anim->get_trigger("Hit")) << "the transition used the trigger";
  anim->step(0.1f);
  expect("c", "s4");
  anim->step(0.5f);
  EXPECT_EQ(anim->current_state(), "a") << "non-looping c ends after its two frames";

  // Runs c to 0.1 s, sets its own trigger, then goes on to 0.15 s. Had the any-state transition
  // fired into c again, the time would have dropped back towards zero.
  ASSERT_TRUE(anim->play("c"));
  anim->step(0.1f);
  anim->set_trigger("Hit");
  anim->step(0.05f);
  EXPECT_EQ(anim->current_state(), "c");
  EXPECT_NEAR(anim->state_time(), 0.15f, 1e-5) << "not restarted by its own any-state transition";
  EXPECT_TRUE(anim->get_trigger("Hit")) << "a trigger no transition used stays set";
  // 0.21 s is past c's 0.2 s, so the exit to a is taken. The trigger is still waiting, yet this
  // step stops in a and only the next one uses it.
  anim->step(0.06f);
  EXPECT_EQ(anim->current_state(), "a");
  anim->step(0.01f);
  EXPECT_EQ(anim->current_state(), "c") << "the waiting trigger fires from the next state";

  anim->set_trigger("Hit");
  anim->reset_trigger("Hit");
  ASSERT_TRUE(anim->play("a"));
  anim->step(0.01f);
  EXPECT_EQ(anim->current_state(), "a") << "a reset trigger does nothing";
}

// From a, three transitions hold at once. Hit is used up by the first step, so after play("a")
// only the a to b and the shared transition to d compete. From b, the way back to a is shut
// because Speed is 0.
TEST_F(AnimatorTest, OfTransitionsThatHoldTogetherTheFirstInTheFileWins) {
  anim->set_bool("Go", true);
  anim->set_integer("Level", 5);
  anim->set_trigger("Hit");
  anim->step(0.01f);
  EXPECT_EQ(anim->current_state(), "c") << "the any-state transition comes first";
  ASSERT_TRUE(anim->play("a"));
  anim->step(0.01f);
  EXPECT_EQ(anim->current_state(), "b") << "a to b is listed before a and b to d";
  anim->step(0.01f);
  EXPECT_EQ(anim->current_state(), "d") << "from b only the shared one holds";
}

TEST_F(AnimatorTest, IntAndFloatConditionsAndPositionTrack) {
  anim->set_integer("Level", 4);
  anim->step(0.01f);
  EXPECT_EQ(anim->current_state(), "a");
  anim->set_integer("Level", 5);
  anim->step(0.01f);
  expect("d", "s0");
  EXPECT_EQ(obj->local_position(), (eng::Vec2{3, 4})) << "the state's position track moves the object";
  // Level is taken off 5 so that it cannot send the object back to d. The Speed values then sit on
  // both sides of the limit: -0.5 is not less than -1, -1.5 is.
  anim->set_integer("Level", 0);
  anim->set_float("Speed", -0.5f);
  anim->step(0.01f);
  EXPECT_EQ(anim->current_state(), "d");
  anim->set_float("Speed", -1.5f);
  anim->step(0.01f);
  EXPECT_EQ(anim->current_state(), "a");
}

TEST_F(AnimatorTest, UnknownOrMismatchedParametersAreIgnoredButCounted) {
  EXPECT_TRUE(anim->has_parameter("Go"));
  EXPECT_FALSE(anim->has_parameter("Nope"));
  anim->set_bool("Nope", true);
  // Each of these setters names a parameter of another type, so nothing is converted: Go stays
  // false, Speed 0 and Hit unset. With the unknown Nope that makes four ignored calls, and the
  // last name kept is Hit.
  anim->set_float("Go", 1);     // a bool
  anim->set_trigger("Speed");   // a float
  anim->set_integer("Hit", 3);  // a trigger
  EXPECT_EQ(anim->ignored_calls(), 4);
  EXPECT_EQ(anim->last_ignored(), "Hit");
  EXPECT_FALSE(anim->get_bool("Go"));
  EXPECT_EQ(anim->get_float("Speed"), 0);
  EXPECT_FALSE(anim->get_trigger("Hit"));
  EXPECT_EQ(anim->get_integer("Level"), 2) << "the file's default";
  anim->step(0.01f);
  EXPECT_EQ(anim->current_state(), "a");
}

TEST_F(AnimatorTest, RestartGoesBackToTheInitialStateKeepingParameters) {
  anim->set_bool("Go", true);
  anim->step(0.01f);
  ASSERT_EQ(anim->current_state(), "b");
  anim->restart();
  // The first frame is back at once, before a step. Go has kept its value, so the next step leaves
  // for b again.
  expect("a", "s0");
  EXPECT_EQ(anim->state_time(), 0);
  EXPECT_TRUE(anim->get_bool("Go"));
  anim->step(0.01f);
  EXPECT_EQ(anim->current_state(), "b");
  EXPECT_FALSE(anim->play("zz"));
  EXPECT_EQ(anim->current_state(), "b");
}

TEST_F(AnimatorTest, UpdateRunsOnScaledFrameTimeTimesSpeed) {
  anim->speed = 2;
  e->frame(0.05);  // 0.1 s of animation
  expect("a", "s1");
  // With a time scale of 0, ten frames of 0.05 s must add nothing to the 0.1 s already played.
  e->time().time_scale = 0;
  for (int i = 0; i < 10; ++i) e->frame(0.05);
  EXPECT_NEAR(anim->state_time(), 0.1f, 1e-5) << "paused";
  e->time().time_scale = 1;
  anim->set_enabled(false);
  e->frame(0.05);
  EXPECT_NEAR(anim->state_time(), 0.1f, 1e-5) << "a disabled animator holds its frame";
  anim->set_enabled(true);
  anim->speed = -3;  // taken as 0
  e->frame(0.05);
  EXPECT_NEAR(anim->state_time(), 0.1f, 1e-5);
  anim->speed = 0.5f;
  // 0.2 s of frame time at half speed adds 0.1 s to the 0.1 s held so far.
  e->frame(0.2);
  EXPECT_NEAR(anim->state_time(), 0.2f, 1e-5);
}

TEST_F(AnimatorTest, LoadsFromSceneDataAndDumpsStateAndParameters) {
  content.scene("anim", R"({"objects": [{"name": "Hero", "components": [
      {"type": "SpriteRenderer"}, {"type": "Animator", "controller": "test", "speed": 0.5}]}]})");
  e->load_scene("anim");
  // The loaded scene has its own Hero, so the components are looked up again instead of using the
  // fixture's pointers.
  eng::GameObject* hero = e->scene()->find("Hero");
  ASSERT_NE(hero, nullptr);
  auto* a = hero->get_component<Animator>();
  EXPECT_EQ(hero->get_component<SpriteRenderer>()->sprite_name(), "s0") << "the first frame shows at once";
  // No step follows, so the dump must show Go as true while the state is still a.
  a->set_bool("Go", true);
  nlohmann::json out;
  for (const char* f : {"controller", "speed", "state", "parameters"}) {
    const eng::FieldInfo* fi = a->class_info().field(f);
    ASSERT_NE(fi, nullptr) << f;
    fi->dump(*a, out[f]);
  }
  EXPECT_EQ(out, nlohmann::json::parse(R"({"controller": "test", "speed": 0.5, "state": "a",
      "parameters": {"Go": true, "Hit": false, "Level": 2, "Speed": 0.0}})"));
  EXPECT_FALSE(a->class_info().field("state")->load) << "state is dumped, not loaded";
}

// The game's own animation files, with the real art of the built content folder.
#ifdef VOSKARI_CONTENT_DIR
namespace {
// Failure to load is kept in ok and error for the test to assert on, because ASSERT macros return
// from the function and cannot be used in a constructor.
struct ContentAnimator {
  ContentAnimator(const char* controller) {
    e = std::make_unique<eng::Runtime>(eng::EngineOptions{VOSKARI_CONTENT_DIR, "", 1, false});
    e->set_scene(std::make_unique<eng::Scene>(*e, "Test"));
    auto& o = e->scene()->create_object("O");
    sr = &o.add_component<SpriteRenderer>();
    anim = &o.add_component<Animator>();
    ok = anim->set_controller(controller, &error);
  }
  std::unique_ptr<eng::Engine> e;
  SpriteRenderer* sr;
  Animator* anim;
  std::string error;
  bool ok;
};
}  // namespace

TEST(GameAnimations, HeroFollowsTheControllerFlags) {
  ContentAnimator h("hero");
  ASSERT_TRUE(h.ok) << h.error;
  Animator& a = *h.anim;
  struct Step {
    std::function<void()> act;
    float seconds;
    const char* state;
    const char* sprite;  // null: not checked
  };
  // The rows run in order on one animator, so each starts from the state and flags left by those
  // before it. StartRun is set in row 1 and still holds in row 5, which is why landing leads to
  // run and not idle. The same dash ends in run on the ground and in fall once Ground is false.
  const std::vector<Step> steps = {
      {[] {}, 0.01f, "idle", "hero_stand_0"},
      {[&] { a.set_bool("StartRun", true); }, 0.01f, "run", "hero_run_0"},
      {[] {}, 0.1f, "run", "hero_run_1"},
      {[&] { a.set_bool("Ground", false), a.set_bool("Jumping", true); }, 0.01f, "jump", "hero_jump"},
      {[&] { a.set_bool("Jumping", false); }, 0.01f, "fall", "hero_fall"},
      {[&] { a.set_bool("Ground", true); }, 0.01f, "run", nullptr},
      {[&] { a.set_trigger("Slide"); }, 0.01f, "slide", "hero_slide"},
      {[] {}, 0.6f, "slide", nullptr},
      {[] {}, 0.1f, "run", nullptr},
      {[&] { a.set_trigger("Dash"); }, 0.01f, "dash", "hero_dash"},
      {[] {}, 0.4f, "run", nullptr},
      {[&] { a.set_bool("Ground", false); }, 0.01f, "fall", nullptr},
      {[&] { a.set_trigger("Dash"); }, 0.01f, "dash", nullptr},
      {[] {}, 0.4f, "fall", nullptr},
      {[&] { a.set_bool("Ground", true), a.set_bool("StartRun", false); }, 0.01f, "idle", nullptr},
      {[&] { a.set_trigger("Dying"); }, 0.01f, "dying", "hero_dying_0"},
      {[] {}, 0.2f, "dying", "hero_dying_1"},
      {[] {}, 0.2f, "dead", "hero_dead"},
      {[] {}, 1.0f, "dead", nullptr},
      {[&] { a.set_trigger("Revived"); }, 0.01f, "idle", "hero_stand_0"},
      {[&] { a.set_bool("StartRun", true), a.set_bool("Death", true), a.set_trigger("Dying"); }, 0.01f, "dying", nullptr},
      {[] {}, 0.4f, "dead", nullptr},
      {[&] { a.set_trigger("Revived"); }, 0.5f, "dead", nullptr},  // the last death: no way back
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    // The flags are changed first, because the step right after is what reads them.
    steps[i].act();
    a.step(steps[i].seconds);
    EXPECT_EQ(a.current_state(), steps[i].state) << "step " << i;
    if (steps[i].sprite) {
      EXPECT_EQ(h.sr->sprite_name(), steps[i].sprite) << "step " << i;
    }
  }
}

TEST(GameAnimations, EffectsPlayOnceAndHoldTheLastFrame) {
  for (const char* name : {"dust", "energy_regen"}) {
    ContentAnimator d(name);
    ASSERT_TRUE(d.ok) << d.error;
    const std::string prefix = std::string(name) + "_";
    EXPECT_EQ(d.sr->sprite_name(), prefix + "0");
    // Records a sprite only when it differs from the last one. Over 30 steps of 1/30 s, one second
    // in all, a loop would add the first frame again and a skipped frame would be absent, so the
    // exact list of four rules out both.
    std::vector<std::string> shown{d.sr->sprite_name()};
    for (int i = 0; i < 30; ++i) {
      d.anim->step(1.f / 30);
      if (shown.back() != d.sr->sprite_name()) shown.push_back(d.sr->sprite_name());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{prefix + "0", prefix + "1", prefix + "2", prefix + "3"})) << name;
  }
}
#endif
