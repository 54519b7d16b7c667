// The hold-to-rise jump, the long-click button and the area that shows the hold button.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/ui/image.hpp"
#include "game/player/HungingArea.hpp"
#include "game/player/HungingButton.hpp"
#include "game/player/LongClickButton.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/player/Pressandhold.hpp"
#include "tests/game/game_world.hpp"

namespace {

using eng::PointerEvent;
using gametest::GameWorld;

// Exercises press-and-hold input: pointer events go in through the queue, frames are stepped by
// hand, and body speed, sound voices, fill amount and flags are read back. HoldToRise and
// LongClick each build a world from JSON in SetUp and keep raw pointers to components that the
// world owns. Their press() and release() only queue an event, so a frame has to run before its
// effect can be checked. The tests of the flip button and the trigger area use a plain GameWorld
// of their own.
class HoldToRise : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sound object goes in before the button that looks for it: the Pressandhold entry below
    // names only the hero, yet JumpSource must end up set.
    w.spawn(
        R"([{"name": "JumpSound", "components": [{"type": "AudioSource", "clip": "jump", "play_on_awake": false}]}])");
    w.spawn(gametest::hero_world());
    w.spawn(R"({"name": "Controls", "components": [{"type": "Canvas"}], "children": [
      {"name": "Hold", "components": [
        {"type": "RectTransform", "anchor_min": [0, 0], "anchor_max": [0, 0], "anchored_position": [40, 40], "size": [32, 32]},
        {"type": "Image"},
        {"type": "Pressandhold", "rb": "Character", "Mana": "Character"}]}]})");
    hold = &w.get<game::Pressandhold>("Controls/Hold");
    hero = &w.get<game::PlatformerCharacter2D>("Character");
    body = &w.get<eng::Rigidbody2D>("Character");
    sound = &w.get<eng::AudioSource>("JumpSound");
    w.run(0.5);  // settles on the ground
    // A fatal failure here makes gtest skip the test body, so each test can rely on a hero
    // standing on the ground.
    ASSERT_TRUE(hero->m_Grounded);
  }

  void press() { gametest::pointer_at(*w.engine, w.find("Controls/Hold"), PointerEvent::Kind::down); }
  void release() { gametest::pointer_at(*w.engine, w.find("Controls/Hold"), PointerEvent::Kind::up); }

  // One frame; counts a new voice of the jump sound as one play.
  void frame() {
    w.frame();
    // A voice that keeps sounding has the same id as in the last frame and is not counted again;
    // only a new id is a new play.
    if (sound->voice() && !(sound->voice() == last_voice)) ++plays;
    last_voice = sound->voice();
  }
  // Runs `seconds` of frames and returns the lift time spent off the ground.
  double hold_for(double seconds) {
    double lifted_in_air = 0;
    for (int i = 0; i < std::lround(seconds * 60); ++i) {
      frame();
      // Frames where the lift is on but the hero still touches the ground are left out, so the
      // total measures airborne lift only.
      if (hold->JumpIsActive && !hold->Grounded) lifted_in_air += gametest::frame_seconds;
      if (hold->JumpIsActive) {
        EXPECT_EQ(body->velocity().y, 200) << "lifts at 200 units/s";
      }
    }
    return lifted_in_air;
  }

  GameWorld w;
  game::Pressandhold* hold = nullptr;
  game::PlatformerCharacter2D* hero = nullptr;
  eng::Rigidbody2D* body = nullptr;
  eng::AudioSource* sound = nullptr;
  eng::VoiceId last_voice;
  int plays = 0;
};

TEST_F(HoldToRise, FindsTheJumpSoundAndIsReadyOnTheGround) {
  EXPECT_EQ(hold->JumpSource.get(), sound);
  EXPECT_EQ(hold->MaxHoldTime, 0.2f);
  EXPECT_TRUE(hold->AllowSound);
  EXPECT_FALSE(hold->JumpIsActive);
}

TEST_F(HoldToRise, HalfASecondHoldLiftsOnlyATwoTenthsAndSoundsOnce) {
  const float start_y = w.find("Character").position().y;
  press();
  const double lifted = hold_for(0.5);
  EXPECT_TRUE(hold->pressed);
  EXPECT_GE(lifted, 0.2 - 1e-6);
  // Time is spent in whole frames, so the lift may overrun by one: 13 frames, about 0.217 s. The
  // 1e-6 absorbs rounding from adding 1/60 repeatedly.
  EXPECT_LE(lifted, 0.2 + gametest::frame_seconds + 1e-6);
  EXPECT_EQ(plays, 1) << "the sound plays at the first lifting frame only";
  EXPECT_GT(w.find("Character").position().y, start_y + 30);

  // Let go and hold again in the same jump: nothing more.
  release();
  frame();
  EXPECT_FALSE(hold->pressed);
  press();
  EXPECT_EQ(hold_for(0.1), 0);
  EXPECT_FALSE(hold->JumpIsActive);
  release();

  // Back on the ground, a new hold lifts again, with its own sound.
  for (int i = 0; i < 120 && !hero->m_Grounded; ++i) frame();
  ASSERT_TRUE(hero->m_Grounded);
  frame();
  press();
  EXPECT_GT(hold_for(0.3), 0.15);
  EXPECT_EQ(plays, 2);
}

// Six of about twelve lift frames are used before letting go; the rest is forfeited, not saved for
// a second press in the air.
TEST_F(HoldToRise, EarlyReleaseEndsTheLiftForThisJump) {
  press();
  hold_for(0.1);
  release();
  frame();
  EXPECT_FALSE(hold->JumpIsActive);
  EXPECT_EQ(hold->MaxHoldTime, 0) << "the time left is cleared";
  press();
  EXPECT_EQ(hold_for(0.05), 0);
}

TEST_F(HoldToRise, ShapesTheArc) {
  // Rising without the hold: pulled down by g × (2 − 1) extra; falling: by g × (2.5 − 1) extra.
  // High in the air and without gravity of its own, only the shaping acts on the body.
  const float g = w.scene().physics().gravity().y;
  w.find("Character").set_position({0, 400});
  body->set_gravity_scale(0);
  body->set_velocity({0, 100});
  w.frame();
  // If g were -9.81, one frame would take 100 to about 99.84 here, and -100 to about -100.25 in
  // the falling case below.
  EXPECT_NEAR(body->velocity().y, 100 + g * 1 * gametest::frame_seconds, 1e-3);
  body->set_velocity({0, -100});
  w.frame();
  EXPECT_NEAR(body->velocity().y, -100 + g * 1.5f * gametest::frame_seconds, 1e-3);
}

// The target flips its flag on each call, so a second firing in one hold would show as pushed
// being false again.
class LongClick : public ::testing::Test {
 protected:
  void SetUp() override {
    w.spawn(R"([
      {"name": "Target", "components": [{"type": "HungingButton"}]},
      {"name": "Controls", "components": [{"type": "Canvas"}], "children": [
        {"name": "Long", "components": [
          {"type": "RectTransform", "anchored_position": [0, 0], "size": [40, 40]},
          {"type": "Image"},
          {"type": "LongClickButton", "requiredHoldTime": 1, "fillImage": "Controls/Long/Fill",
           "onLongClick": [{"target": "Target", "component": "HungingButton", "operation": "OnPress"}]}],
         "children": [{"name": "Fill", "components": [
          {"type": "RectTransform", "anchor_min": [0, 0], "anchor_max": [1, 1], "size": [0, 0]},
          {"type": "Image", "fill_method": "horizontal", "fill_amount": 0, "raycast_target": false}]}]}]}
    ])");
    button = &w.get<game::LongClickButton>("Controls/Long");
    fill = &w.get<eng::Image>("Controls/Long/Fill");
    target = &w.get<game::HungingButton>("Target");
    w.frame();
  }
  void press() { gametest::pointer_at(*w.engine, w.find("Controls/Long"), PointerEvent::Kind::down); }
  void release() { gametest::pointer_at(*w.engine, w.find("Controls/Long"), PointerEvent::Kind::up); }

  GameWorld w;
  game::LongClickButton* button = nullptr;
  eng::Image* fill = nullptr;
  game::HungingButton* target = nullptr;
};

TEST_F(LongClick, FiresOnceJustAfterTheRequiredHold) {
  press();
  w.run(0.5);
  EXPECT_TRUE(button->pointerDown);
  EXPECT_NEAR(fill->fill_amount, 0.5, 0.02) << "the fill shows the progress";
  int frames = 30;
  while (!target->pushed && frames < 120) {
    w.frame();
    ++frames;
  }
  EXPECT_TRUE(target->pushed);
  // 60 frames of 1/60 s only reach the required 1 s; the timer has to go past it, which takes the
  // 61st.
  EXPECT_EQ(frames, 61) << "fires on the first frame past 1 s";
  EXPECT_EQ(fill->fill_amount, 0);
  EXPECT_FALSE(button->pointerDown);
  EXPECT_EQ(button->pointerDownTimer, 0);
  // 120 frames leave room for one more 61-frame hold but not for two, whose flips would cancel out
  // and go unnoticed.
  w.run(2);
  EXPECT_TRUE(target->pushed) << "once per press, however long it is held";
  release();
  w.frame();
  EXPECT_TRUE(target->pushed);
}

TEST_F(LongClick, EarlyReleaseFiresNothingAndEmptiesTheFill) {
  press();
  w.run(0.9);
  EXPECT_NEAR(fill->fill_amount, 0.9, 0.02);
  release();
  w.frame();
  EXPECT_FALSE(target->pushed);
  EXPECT_EQ(fill->fill_amount, 0);
  EXPECT_EQ(button->pointerDownTimer, 0);
  w.run(1);
  EXPECT_FALSE(target->pushed);
  // A new hold starts from nothing.
  press();
  // Had the first 0.9 s been kept, this hold would fire after a few frames; from zero it needs 61,
  // reached in the run of 0.2 s below (54 + 12 = 66).
  w.run(0.9);
  EXPECT_FALSE(target->pushed);
  w.run(0.2);
  EXPECT_TRUE(target->pushed);
}

TEST_F(LongClick, BadBindingIsADataErrorNamingIt) {
  GameWorld other;
  try {
    // Loads by hand because spawn() would record a test failure on the DataError expected here.
    // end_load() is inside the try as well, so the error may come from either step.
    other.scene().begin_load();
    eng::build_from_data(other.scene(), nlohmann::json::parse(R"({"name": "L", "components": [
      {"type": "LongClickButton", "onLongClick": [{"target": "Nowhere", "component": "X", "operation": "Y"}]}]})"),
                         nullptr, "long.json");
    other.scene().end_load();
    ADD_FAILURE() << "loaded a binding to a missing object";
  } catch (const eng::DataError& e) {
    other.scene().abort_load();
    EXPECT_NE(e.what().find("Nowhere"), std::string::npos) << e.what();
    EXPECT_NE(e.what().find("long.json"), std::string::npos) << e.what();
  }
}

TEST(HungingButtonTest, EachPressFlips) {
  GameWorld w;
  auto* b = w.spawn(R"({"name": "B", "components": [{"type": "HungingButton"}]})").get_component<game::HungingButton>();
  EXPECT_FALSE(b->pushed);
  const eng::OperationInfo* op = b->class_info().operation("OnPress");
  ASSERT_NE(op, nullptr);
  op->call(*b);
  EXPECT_TRUE(b->pushed);
  op->call(*b);
  EXPECT_FALSE(b->pushed);
}

TEST(HungingAreaTest, ShowsTheHoldButtonOnlyWhileTheHeroIsInside) {
  GameWorld w;
  w.spawn(gametest::hero_world());
  // The area spans x 250 to 350 and y 0 to 60, so the hero at x 0 and the crate at 600 both start
  // outside. The crate has no gravity and stays where it is put.
  w.spawn(R"([
    {"name": "HoldButton", "active": false},
    {"name": "Area", "position": [300, 30], "components": [
      {"type": "BoxCollider2D", "size": [100, 60], "is_trigger": true},
      {"type": "HungingArea", "HoldButton": "HoldButton"}]},
    {"name": "Crate", "position": [600, 30], "components": [
      {"type": "Rigidbody2D", "gravity_scale": 0}, {"type": "BoxCollider2D", "size": [10, 10]}]}
  ])");
  eng::GameObject& button = w.find("HoldButton");
  eng::GameObject& hero = w.find("Character");
  eng::GameObject& crate = w.find("Crate");
  w.run(0.2);
  EXPECT_FALSE(button.active_self());

  crate.set_position({300, 30});
  w.run(0.1);
  EXPECT_FALSE(button.active_self()) << "only the hero counts";

  hero.set_position({300, 30});
  w.run(0.1);
  EXPECT_TRUE(button.active_self());

  // The crate leaves while the hero is still inside, so hiding the button on just any exit would
  // fail here.
  crate.set_position({600, 30});
  w.run(0.1);
  EXPECT_TRUE(button.active_self()) << "another object leaving does not hide it";

  hero.set_position({0, 20.5f});
  w.run(0.1);
  EXPECT_FALSE(button.active_self());
}

}  // namespace
