// The hero's health: clamped hits, the death sequence and its timings, revives, game over.
#include "game/run/Damage.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/describe.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "tests/game/game_world.hpp"

namespace damagetest {

// Stand-ins for the rewarded-video flows on "Admob": they count the refresh calls they get.
class RewardedVideoRevive : public eng::Component {
  ENG_COMPONENT(RewardedVideoRevive)
 public:
  int checks = 0;
  void CheckTheAdAndCrystals() { ++checks; }
};
class RewardedVideoX2 : public eng::Component {
  ENG_COMPONENT(RewardedVideoX2)
 public:
  int checks = 0;
  void CheckTheAdAndCrystals() { ++checks; }
};
// The method is described under its name as well, which lets it be called without knowing the C++
// type.
ENG_DESCRIBE(RewardedVideoRevive) { c.op("CheckTheAdAndCrystals", &RewardedVideoRevive::CheckTheAdAndCrystals); }
ENG_DESCRIBE(RewardedVideoX2) { c.op("CheckTheAdAndCrystals", &RewardedVideoX2::CheckTheAdAndCrystals); }

}  // namespace damagetest

namespace {

using gametest::GameWorld;

// An animation with the hero's death parameters and no transitions, so set triggers stay visible.
std::shared_ptr<const eng::AnimationController> probe_animation() {
  auto a = std::make_shared<eng::AnimationController>();
  a->name = "probe";
  using K = eng::AnimationController::ParamKind;
  // Death is a boolean and stays until it is changed; Dying and Revived are triggers, which a
  // transition would use up.
  a->parameters = {{"Death", K::boolean, 0}, {"Dying", K::trigger, 0}, {"Revived", K::trigger, 0}};
  eng::AnimationController::State idle;
  idle.name = "idle";
  a->states.push_back(idle);
  return a;
}

// A hero with every panel connected, an avalanche to push back and the probe animation in place of
// its own. Tests bring the health to zero, let a frame notice it, and then follow the delayed
// steps through the active panels, the hero's layer, the tint and the animation parameters. The
// delays are 2 s to the revive panel, 2.5 s to the game over, and 1.1 s and 5 s after a revive.
class DamageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.spawn(R"([
      {"name": "Panels", "children": [
        {"name": "GameOver", "active": false}, {"name": "RevivePanel", "active": false},
        {"name": "Pause"}, {"name": "BlockingPanel", "active": false}, {"name": "Flash", "active": false}]},
      {"name": "Avalanche", "position": [-300, 40]}
    ])");
    // The text continues the JSON of the hero's component, so it has to bring the closing brace
    // itself; a plain "}" adds no fields.
    w.spawn(gametest::hero_world(R"(, "GameOver": "Panels/GameOver", "RevivePanel": "Panels/RevivePanel",
        "pause": "Panels/Pause", "BlockingPanel": "Panels/BlockingPanel", "FlashOnRevive": "Panels/Flash",
        "Avalanche": "Avalanche"})"));
    hero = &w.find("Character");
    damage = hero->get_component<game::Damage>();
    controller = hero->get_component<game::PlatformerCharacter2D>();
    anim = hero->get_component<eng::Animator>();
    anim->controller = {"probe", probe_animation()};
    // Restarts the animator on the new controller, so that it works with the probe's parameters.
    anim->restart();
    w.frame();
  }

  bool shown(const char* panel) { return w.find(std::string("Panels/") + panel).active_in_hierarchy(); }
  bool immune() { return hero->layer() == w.layer("ImmunePlayer"); }
  eng::Color tint() { return hero->get_component<eng::SpriteRenderer>()->color(); }

  // Kills the hero and runs the frame that notices it.
  void kill() {
    damage->ChangeHealth(-1);
    w.frame();
  }
  // Kills, waits for the revive panel and revives.
  void die_and_revive() {
    // 2.1 s passes the 2 s wait for the panel, and 5.2 s the 5 s of protection, so the hero is
    // back to normal at the end. A failed ASSERT leaves only this helper, not the test that called
    // it.
    kill();
    w.run(2.1);
    ASSERT_TRUE(shown("RevivePanel"));
    damage->Revive();
    w.run(5.2);
  }

  GameWorld w;
  eng::GameObject* hero = nullptr;
  game::Damage* damage = nullptr;
  game::PlatformerCharacter2D* controller = nullptr;
  eng::Animator* anim = nullptr;
};

TEST_F(DamageTest, StartsAtFullHealthOnPlayerLayer) {
  EXPECT_EQ(damage->maxhealth, 1);
  EXPECT_EQ(damage->currenthealth, 1);
  EXPECT_EQ(damage->Anim.get(), anim);
  EXPECT_EQ(hero->layer(), w.layer("Player"));
}

TEST_F(DamageTest, HitsAreClampedAndOnlyExactlyZeroKills) {
  struct Case {
    float start;
    std::vector<float> hits;
    float health;  // after the hits, before the death check
    bool dies;
  };
  // Both ends are clamped: 1 - 5 stops at 0, and 0.9 + 0.3 stops at 1. A hero left with 0.01
  // lives, since only exactly zero is a death.
  const Case cases[] = {
      {1, {-1}, 0, true},       {1, {-5}, 0, true}, {1, {-0.5f, -0.5f}, 0, true},   {1, {-0.4f, -0.4f}, 0.2f, false},
      {0.9f, {0.3f}, 1, false}, {1, {0}, 1, false}, {0.3f, {-0.29f}, 0.01f, false},
  };
  for (const Case& c : cases) {
    // A death changes the hero for good, so every case starts with a new one.
    GameWorld fresh;
    fresh.spawn(gametest::hero_world("}"));
    auto& d = fresh.get<game::Damage>("Character");
    fresh.frame();
    d.currenthealth = c.start;
    for (float h : c.hits) d.ChangeHealth(h);
    EXPECT_NEAR(d.currenthealth, c.health, 1e-6f) << "from " << c.start;
    // ChangeHealth only changes the number; the death is noticed in this frame, which then lifts
    // the health to 0.01.
    fresh.frame();
    EXPECT_EQ(fresh.get<game::PlatformerCharacter2D>("Character").Dead, c.dies) << "from " << c.start;
    if (c.dies)
      EXPECT_EQ(d.currenthealth, 0.01f) << "from " << c.start;
    else
      EXPECT_NEAR(d.currenthealth, c.health, 1e-6f) << "from " << c.start;
  }
  damage->ChangeHealthWithOutShake(-0.25f);
  EXPECT_EQ(damage->currenthealth, 0.75f) << "the same as ChangeHealth";
  damage->ChangeHealthWithOutShake(2);
  EXPECT_EQ(damage->currenthealth, 1);
}

TEST_F(DamageTest, DeathShowsBlockingPanelAtOnceAndRevivePanelAfterTwoSeconds) {
  kill();
  EXPECT_FALSE(shown("Pause"));
  EXPECT_TRUE(shown("BlockingPanel"));
  EXPECT_FALSE(shown("RevivePanel"));
  EXPECT_TRUE(controller->Dead);
  EXPECT_TRUE(immune());
  EXPECT_EQ(damage->currenthealth, 0.01f);
  EXPECT_TRUE(anim->get_trigger("Dying"));
  EXPECT_FALSE(anim->get_bool("Death"));

  const double died = w.now();
  while (!shown("RevivePanel") && w.now() - died < 3) w.frame();
  // One and a half frames at 60 per second, 0.025 s, are allowed, since a delay can only end on a
  // frame.
  EXPECT_NEAR(w.now() - died, 2.0, 1.5 / 60);
  EXPECT_FALSE(shown("BlockingPanel"));
  EXPECT_FALSE(shown("GameOver"));
  EXPECT_TRUE(controller->Dead) << "still dead until revived";
  EXPECT_EQ(damage->revived, 0);
}

TEST_F(DamageTest, OneDeathRunsTheSequenceOnce) {
  kill();
  // The one call waiting is the step that will open the revive panel.
  EXPECT_EQ(w.scene().pending_calls(), 1u);
  // The visible marks of the first death are taken away by hand, so that a second run of the
  // sequence would put them back and be seen.
  w.find("Panels/BlockingPanel").set_active(false);
  anim->reset_trigger("Dying");
  w.run(0.5);
  EXPECT_FALSE(shown("BlockingPanel")) << "health 0.01 does not count as a new death";
  EXPECT_FALSE(anim->get_trigger("Dying"));
  EXPECT_EQ(w.scene().pending_calls(), 1u);

  // A hit while dying that brings health to 0 runs the sequence again, with the same count.
  damage->ChangeHealth(-0.5f);
  w.frame();
  EXPECT_TRUE(shown("BlockingPanel"));
  EXPECT_EQ(w.scene().pending_calls(), 2u);
  EXPECT_EQ(damage->revived, 0);
}

TEST_F(DamageTest, ReviveFreezesThenProtectsThenRestores) {
  kill();
  w.run(2.1);
  const eng::Vec2 avalanche = w.find("Avalanche").position();
  damage->Revive();
  EXPECT_EQ(damage->currenthealth, 1);
  EXPECT_TRUE(shown("Pause"));
  EXPECT_FALSE(shown("RevivePanel"));
  EXPECT_TRUE(shown("Flash"));
  EXPECT_TRUE(anim->get_trigger("Revived"));
  EXPECT_EQ(tint(), (eng::Color{1, 1, 1, 0.5f}));
  EXPECT_EQ(w.find("Avalanche").position(), (eng::Vec2{avalanche.x - 1700, avalanche.y}));
  EXPECT_EQ(damage->revived, 1);

  const double revived_at = w.now();
  // Dead stays set through the first 1.1 s, which keeps the revived hero still. The limit of 2 s
  // ends the loop if it is never cleared.
  while (controller->Dead && w.now() - revived_at < 2) {
    EXPECT_TRUE(immune());
    w.frame();
  }
  EXPECT_NEAR(w.now() - revived_at, 1.1, 1.5 / 60) << "still for 1.1 s";
  // Both times count from the revive, not from each other: protection lasts 5 s in all, about 3.9
  // s of them after the hero can move.
  while (immune() && w.now() - revived_at < 6) {
    EXPECT_EQ(tint().a, 0.5f) << "half transparent while protected";
    EXPECT_FALSE(controller->Dead);
    w.frame();
  }
  EXPECT_NEAR(w.now() - revived_at, 5.0, 1.5 / 60) << "protected for 5 s";
  EXPECT_EQ(hero->layer(), w.layer("Player"));
  EXPECT_EQ(tint(), (eng::Color{1, 1, 1, 1}));
}

TEST_F(DamageTest, EachReviveMovesTheAvalancheFurtherBack) {
  const float x0 = w.find("Avalanche").position().x;
  die_and_revive();
  die_and_revive();
  // Two revives of 1700 each: from -300 to -3700.
  EXPECT_FLOAT_EQ(w.find("Avalanche").position().x, x0 - 3400);
  EXPECT_FLOAT_EQ(w.find("Avalanche").position().y, 40);
}

TEST_F(DamageTest, ReviveWithoutAvalancheStillRevives) {
  // Only the hero's reference is cleared; the object stays in the scene.
  damage->Avalanche.reset();
  kill();
  damage->Revive();
  EXPECT_EQ(damage->revived, 1);
  EXPECT_EQ(damage->currenthealth, 1);
}

TEST_F(DamageTest, SeventhDeathEndsOnGameOverAfterTwoAndAHalfSeconds) {
  // The last revive allowed is the sixth, and the Death flag must stay off through all of them, as
  // it marks the final death alone.
  for (int i = 0; i < 6; ++i) die_and_revive();
  EXPECT_EQ(damage->revived, 6);
  EXPECT_FALSE(anim->get_bool("Death"));

  kill();
  EXPECT_TRUE(anim->get_bool("Death"));
  EXPECT_TRUE(anim->get_trigger("Dying"));
  EXPECT_FALSE(shown("Pause"));
  EXPECT_TRUE(shown("BlockingPanel"));
  EXPECT_TRUE(controller->Dead);
  EXPECT_TRUE(immune());
  EXPECT_EQ(damage->currenthealth, 0.01f);

  const double died = w.now();
  while (!shown("GameOver") && w.now() - died < 4) {
    EXPECT_FALSE(shown("RevivePanel")) << "no revive after six";
    w.frame();
  }
  EXPECT_NEAR(w.now() - died, 2.5, 1.5 / 60);
  EXPECT_FALSE(shown("BlockingPanel"));
  // Runs well past the 2 s of an ordinary death, to show that no revive panel was left waiting
  // behind the game over.
  w.run(3);
  EXPECT_FALSE(shown("RevivePanel"));
  EXPECT_TRUE(controller->Dead);
}

TEST_F(DamageTest, PausedTimeHoldsTheDelayedSteps) {
  kill();
  w.engine->time().time_scale = 0;
  w.run(5);
  EXPECT_TRUE(shown("BlockingPanel"));
  EXPECT_FALSE(shown("RevivePanel")) << "the revive panel waits in scaled time";
  w.engine->time().time_scale = 1;
  // The 5 s with time stopped count for nothing, so the full 2 s still have to pass.
  w.run(2.05);
  EXPECT_TRUE(shown("RevivePanel"));

  damage->Revive();
  w.engine->time().time_scale = 0;
  w.run(10);
  EXPECT_TRUE(controller->Dead);
  EXPECT_TRUE(immune());
  w.engine->time().time_scale = 1;
  // 1.15 s ends the stillness but not the protection; with the 4 s below it makes 5.15, just past
  // the 5 s limit.
  w.run(1.15);
  EXPECT_FALSE(controller->Dead);
  EXPECT_TRUE(immune());
  w.run(4);
  EXPECT_FALSE(immune());
}

TEST_F(DamageTest, DeathRefreshesTheVideoFlowsOnAdmob) {
  eng::GameObject& admob = w.scene().create_object("Admob");
  // The object is added after the hero's first frame, so the flows must be looked up at the death
  // and not once at the start.
  admob.set_tag("Admob");
  auto& revive = admob.add_component<damagetest::RewardedVideoRevive>();
  auto& x2 = admob.add_component<damagetest::RewardedVideoX2>();

  kill();
  EXPECT_EQ(revive.checks, 1);
  EXPECT_EQ(x2.checks, 1);
  w.run(2.1);
  damage->Revive();
  w.run(5.2);
  EXPECT_EQ(revive.checks, 1) << "nothing but deaths refresh them";

  // Starts at 1 because one death and revive are already done; five more make six.
  for (int i = 1; i < 6; ++i) die_and_revive();
  EXPECT_EQ(revive.checks, 6);
  EXPECT_EQ(x2.checks, 6);
  kill();
  EXPECT_EQ(revive.checks, 6) << "the final death offers no revive by video";
  EXPECT_EQ(x2.checks, 7);
}

TEST_F(DamageTest, DeathWithoutPanelsOrAdmobDoesNotFail) {
  GameWorld bare;
  bare.spawn(gametest::hero_world("}"));
  auto& d = bare.get<game::Damage>("Character");
  bare.frame();
  d.ChangeHealth(-1);
  // 3 s take in the delayed step of the death, and the 6 s below both steps of the revive, so each
  // of them runs with no panel to switch.
  bare.run(3);
  EXPECT_TRUE(bare.get<game::PlatformerCharacter2D>("Character").Dead);
  d.Revive();
  bare.run(6);
  EXPECT_FALSE(bare.get<game::PlatformerCharacter2D>("Character").Dead);
  EXPECT_EQ(bare.find("Character").layer(), bare.layer("Player"));
}

}  // namespace
