// Spikes: the hero is hurt unless the escape dash fires, a dash or a breaker breaks them, and a
// broken spike drops crystals (and perhaps a ruby) by the leaf upgrades bought.
#include "game/progress/keys.hpp"
#include "game/world/hazards/Spike.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/data/content.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/world/hazards/TutorialSpike.hpp"
#include "tests/game/world/hazards/hazard_world.hpp"

namespace {

using hazardtest::HazardWorld;

// One row of the escape table: the stored level, the energy held at each touch, and the inclusive
// range in which the number of escapes must fall.
struct EscapeCase {
  int self_preservation;
  float energy;
  int escapes_min, escapes_max;  // of 400 touches
};

TEST(Spike, EscapeDashChanceFollowsTheDashTreeLevelAndNeedsEnergy) {
  // The bands are centred on 20 % per level: level 2 gives 160 of 400, allowed 125 to 195, and
  // level 4 gives 320, allowed 290 to 350. They are several standard deviations wide, so chance
  // alone rarely fails them. Levels 0 and 5 and zero energy are exact, with no room for luck.
  const EscapeCase cases[] = {
      {0, 3, 0, 0},     {1, 3, 50, 110}, {2, 3, 125, 195},    {4, 3, 290, 350},
      {5, 3, 400, 400}, {5, 0, 0, 0},    {5, 0.5f, 400, 400},  // above 0 counts, even if too little to move
  };
  for (const EscapeCase& c : cases) {
    HazardWorld w;
    // The level is stored before the spike is spawned, so it is there whenever the spike reads it.
    w.prefs().set<int>(game::keys::SelfPreservation, c.self_preservation);
    w.build(0);
    // The spike stands 300 units from the hero and the loop below runs no frames, so the direct
    // calls are the only touches counted.
    auto& spike = *w.spawn(R"({"name": "Spike", "layer": "Hazard", "position": [300, 8], "components": [
        {"type": "BoxCollider2D", "size": [56, 14], "is_trigger": true}, {"type": "Spike"}]})")
                       .get_component<game::Spike>();
    int escapes = 0, hits = 0;
    for (int i = 0; i < 400; ++i) {
      // Each touch changes the hero: an escape can leave the dash tag and spend energy, a hit
      // leaves no health. Resetting all four values makes the 400 touches independent; otherwise
      // the first would influence the rest.
      w.hero->set_tag("Player");
      w.pc->DashBool = false;
      w.pc->CurrentEnergy = c.energy;
      w.health->currenthealth = 1;
      spike.on_trigger_enter(*w.pc->colBase);
      // Health starts at 1, so 0 is a hit and 1 an escape. Any other value is counted as neither
      // and is caught by the sum check below.
      if (w.health->currenthealth == 0) ++hits;
      if (w.health->currenthealth == 1) ++escapes;
    }
    EXPECT_EQ(spike.SelfPreservation, c.self_preservation) << "the level read from the save store";
    EXPECT_GE(escapes, c.escapes_min) << "level " << c.self_preservation << ", energy " << c.energy;
    EXPECT_LE(escapes, c.escapes_max) << "level " << c.self_preservation << ", energy " << c.energy;
    EXPECT_EQ(escapes + hits, 400) << "every touch either escapes or takes all the health";
  }
}

TEST(Spike, EscapeDashCarriesTheRunningHeroThroughUnharmed) {
  HazardWorld w;
  // Level 5 always escapes when there is energy, so this test does not depend on chance.
  w.prefs().set<int>(game::keys::SelfPreservation, 5);
  w.build(0);
  w.pc->CurrentEnergy = 2;
  w.place("Spike", {150, 0});
  w.start_running();
  // run_until gives the time taken, and a negative value when the condition was not met within the
  // limit, hence the check against 0.
  const double t = w.run_until([&] { return w.hero->compare_tag("Player's Dash"); }, 3);
  ASSERT_GE(t, 0) << "the touch made the hero dash";
  EXPECT_EQ(w.pc->CurrentEnergy, 1) << "the dash cost its charge";
  // x = 260 is well beyond the spike at 150, so by then the hero has gone right through it.
  w.run_until([&] { return w.hero->position().x > 260; }, 3);
  EXPECT_EQ(w.health->currenthealth, 1);
  EXPECT_NE(w.scene().find("Spike"), nullptr) << "a dash that began in contact does not break it";
}

TEST(Spike, WithoutEnergyTheEscapeLevelDoesNotHelp) {
  HazardWorld w;
  // The level is the one that always escapes, so the missing energy is the only reason for the
  // hit.
  w.prefs().set<int>(game::keys::SelfPreservation, 5);
  w.build(0);
  w.pc->CurrentEnergy = 0;
  w.place("Spike", {150, 0});
  w.start_running();
  w.run_until([&] { return w.pc->Dead; }, 3);
  EXPECT_TRUE(w.pc->Dead) << "the spike took all the health";
  EXPECT_FALSE(w.hero->compare_tag("Player's Dash"));
}

// Breaking: by a dashing hero or a breaker; the effect shows at the spike, the camera shakes.
TEST(Spike, DashingHeroOrBreakerBreaksIt) {
  for (const char* breaker : {"hero", "EnemyDestroyer"}) {
    HazardWorld w;
    w.build(0);
    w.pc->CurrentEnergy = 1;
    // The Ref turns false once its object is gone, which is how the test sees the break; a plain
    // pointer would be left dangling.
    eng::Ref<eng::GameObject> spike(&w.place("Spike", {150, 0}));
    if (std::string(breaker) == "hero") {
      w.start_running();
      // The dash starts about 100 units before the spike, so the hero is already dashing when they
      // meet. That order matters: a dash that starts in contact leaves the spike whole, as the
      // escape test above shows.
      w.run_until([&] { return w.hero->position().x > 50; }, 2);
      w.pc->Dash();
    } else {
      // The breaker is put right on the spike and has no health component. The hero stays at x =
      // 0, so the break is not its doing.
      hazardtest::spawn_probe(w, "Breaker", "EnemyDestroyer", {150, 8}, false);
    }
    eng::Ref<eng::GameObject> effect;
    w.run_until(
        [&] {
          // The effect is looked up on each step, before the spike is tested, because it is
          // short-lived. On the last step both answers come from the same moment.
          effect = w.scene().find("SpikeBreak");
          return !spike;
        },
        1);
    EXPECT_FALSE(spike) << breaker << ": the spike is gone";
    ASSERT_TRUE(effect) << breaker << ": the break effect shows";
    EXPECT_NEAR(effect->position().x, 150, 1e-3f) << breaker;
    EXPECT_NEAR(effect->position().y, 0, 1e-3f) << breaker;
    EXPECT_EQ(effect->rotation(), 0) << breaker;
    EXPECT_EQ(w.camera_anim().current_state(), "spikes") << breaker << ": the camera shakes";
    EXPECT_EQ(w.health->currenthealth, 1) << breaker;
    // After 0.6 s both passing effects must be over: the object is gone and the camera's animator
    // is back in its resting state.
    w.run(0.6);
    EXPECT_FALSE(effect) << breaker << ": the effect removes itself";
    EXPECT_EQ(w.camera_anim().current_state(), "still") << breaker;
  }
}

TEST(Spike, OtherTagsDoNothingAndACameraWithoutAnimatorIsSkipped) {
  HazardWorld w;
  // build_stage adds neither hero nor camera, so the bare camera spawned next is the only one, and
  // it has no Animator.
  w.build_stage();
  w.spawn(R"({"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]})");
  eng::Ref<eng::GameObject> spike(&w.place("Spike", {150, 0}));
  // The walker overlaps the spike for ten physics steps. Only its tag and its health set it apart
  // from the breaker that follows at the same place.
  hazardtest::spawn_probe(w, "Walker", "Enemy", {150, 8});
  w.run(0.2);
  ASSERT_TRUE(spike) << "an enemy walks past";
  hazardtest::spawn_probe(w, "Breaker", "EnemyDestroyer", {150, 8});
  w.run(0.1);
  EXPECT_FALSE(spike) << "broken, with nothing to shake";
  EXPECT_NE(w.scene().find("SpikeBreak"), nullptr);
}

// The pick-ups a broken spike drops, from the built content.
const eng::Template& pickup(HazardWorld& w, const std::string& name) {
  // The template belongs to the world's engine, so the reference must not be used after w is gone.
  return w.engine->content().template_named(name);
}

struct DropCase {
  int leaf_upgrades;
  bool crystals;
  bool ruby;
};

TEST(Spike, DropsFollowTheLeafUpgrades) {
  // The levels lie on both sides of each threshold: crystals start between 2 and 3, rubies between
  // 4 and 5. Level 6 shows that going higher keeps both.
  const DropCase cases[] = {{0, false, false}, {2, false, false}, {3, true, false},
                            {4, true, false},  {5, true, true},   {6, true, true}};
  // Where each drop lands above the spike (above, not below: the spike stands on the ground).
  const std::map<std::string, std::vector<float>> offsets = {
      {"Crystal1", {70, 40}}, {"Crystal2", {60, 30}}, {"Crystal3", {50}}, {"Ruby", {20}}};
  // With 200 spikes the expected totals are 200 x 5 x 0.4 = 400 crystals and 200 x 0.05 = 10
  // rubies, enough for the ranges below to hold despite the random rolls.
  constexpr int spikes = 200;
  for (const DropCase& c : cases) {
    HazardWorld w;
    w.prefs().set<int>(game::keys::LeafUpgrades, c.leaf_upgrades);
    const eng::Template& c1 = pickup(w, "Crystal1");
    const eng::Template& c2 = pickup(w, "Crystal2");
    const eng::Template& c3 = pickup(w, "Crystal3");
    const eng::Template& ruby = pickup(w, "Ruby");
    std::map<std::string, int> count;
    int most_crystals = 0;
    for (int i = 0; i < spikes; ++i) {
      const eng::Vec2 at{static_cast<float>(i * 100), 300};
      auto* spike = w.spawn(R"({"name": "Spike", "components": [{"type": "Spike"}]})").get_component<game::Spike>();
      spike->object().set_position(at);
      // The spike is spawned bare, so its drops are set by hand. Break is then called directly,
      // without any contact.
      spike->Crystal1 = &c1;
      spike->Crystal2 = &c2;
      spike->Crystal3 = &c3;
      spike->Ruby = &ruby;
      // New objects are added at the end of the scene's list, so everything from this index on was
      // made by Break. No frame may run in between, or removals could shift the indices.
      const size_t before = w.scene().objects().size();
      spike->Break();
      int crystals = 0;
      for (size_t k = before; k < w.scene().objects().size(); ++k) {
        const eng::GameObject& d = *w.scene().objects()[k];
        // Any object other than the four drops ends the test here, which also keeps offsets.at
        // below from throwing.
        ASSERT_TRUE(offsets.count(d.name())) << d.name();
        ++count[d.name()];
        if (d.name() != "Ruby") ++crystals;
        EXPECT_EQ(d.position().x, at.x) << d.name();
        const auto& ys = offsets.at(d.name());
        // The exact comparison of floats is sound because the heights are small whole numbers: 300
        // + 70 - 300 is exactly 70.
        EXPECT_TRUE(std::find(ys.begin(), ys.end(), d.position().y - at.y) != ys.end())
            << d.name() << " at " << d.position().y - at.y << " below";
      }
      most_crystals = std::max(most_crystals, crystals);
      EXPECT_EQ(spike->LeafUpgrades, c.leaf_upgrades);
      // The frame comes last because it lets pending removals take effect; the spike pointer must
      // not be used after it.
      w.frame();
    }
    // operator[] adds a missing name with the value 0, so the sum also works when nothing was
    // dropped.
    const int crystals = count["Crystal1"] + count["Crystal2"] + count["Crystal3"];
    if (c.crystals) {
      // Five rolls of 40 % each: two crystals per spike on average, never more than five.
      EXPECT_GT(crystals, spikes * 2 * 0.8) << "level " << c.leaf_upgrades;
      EXPECT_LT(crystals, spikes * 2 * 1.2) << "level " << c.leaf_upgrades;
      EXPECT_LE(most_crystals, 5);
      // Two rolls against one means about 160 to 80 over the 200 spikes, too wide a gap for chance
      // to turn round.
      EXPECT_GT(count["Crystal1"], count["Crystal3"]) << "Crystal1 has two rolls, Crystal3 one";
    } else {
      EXPECT_EQ(crystals, 0) << "level " << c.leaf_upgrades;
    }
    if (c.ruby) {
      EXPECT_GT(count["Ruby"], 0) << "level " << c.leaf_upgrades;
      // The limit is 24 rubies where about 10 are expected.
      EXPECT_LT(count["Ruby"], spikes * 0.12) << "level " << c.leaf_upgrades << ": a 5 % roll";
    } else {
      EXPECT_EQ(count["Ruby"], 0) << "level " << c.leaf_upgrades;
    }
  }
}

TEST(Spike, LeafLevelDefaultsToTheFieldWhenNeverBought) {
  HazardWorld w;
  const eng::Template& ruby = pickup(w, "Ruby");
  int rubies = 0;
  // At 5 % each, 200 spikes give about 10 rubies, so finding none would mean that the level in the
  // scene was ignored.
  for (int i = 0; i < 200; ++i) {
    auto* spike = w.spawn(R"({"name": "Spike", "components": [{"type": "Spike", "LeafUpgrades": 6}]})")
                      .get_component<game::Spike>();
    spike->Ruby = &ruby;
    spike->Break();
    w.frame();
  }
  for (const auto& o : w.scene().objects()) rubies += o->name() == "Ruby";
  EXPECT_GT(rubies, 0) << "no key stored: the scene's level 6 counts";

  // The field still says 6 but the store now says 2. Break overwrites the field with the stored
  // level, which is why the field is read after the call.
  w.prefs().set<int>(game::keys::LeafUpgrades, 2);
  auto* spike = w.spawn(R"({"name": "Spike", "components": [{"type": "Spike", "LeafUpgrades": 6}]})")
                    .get_component<game::Spike>();
  spike->Break();
  EXPECT_EQ(spike->LeafUpgrades, 2) << "a stored level wins";
}

TEST(TutorialSpike, PutsTheHeroBackOrBreaksUnderADash) {
  HazardWorld w;
  w.build(0);
  w.place("TutorialSpike", {150, 0});
  w.start_running();
  float furthest = 0;
  w.run_until(
      [&] {
        // The hero only runs forward, so a position more than 100 behind the furthest point means
        // it was put back. The full distance is then measured from that furthest point.
        furthest = std::max(furthest, w.hero->position().x);
        return w.hero->position().x < furthest - 100;
      },
      3);
  EXPECT_NEAR(furthest - w.hero->position().x, 200, 10) << "moved back by 200";
  EXPECT_EQ(w.health->currenthealth, 1) << "never hurt";
  // The spike must survive the first touch, since the second half of the test needs it for the
  // dash.
  eng::Ref<eng::GameObject> spike(w.scene().find("TutorialSpike"));
  ASSERT_TRUE(spike);

  w.pc->CurrentEnergy = 1;
  // The hero runs up again and dashes from x = 40, well before the spike at 150, so it is already
  // dashing on contact.
  w.run_until([&] { return w.hero->position().x > 40; }, 3);
  w.pc->Dash();
  w.run_until([&] { return !spike; }, 1);
  EXPECT_FALSE(spike) << "a dash breaks it";
  EXPECT_NE(w.scene().find("SpikeBreak"), nullptr);
  EXPECT_EQ(w.camera_anim().current_state(), "spikes");
  EXPECT_EQ(w.health->currenthealth, 1);
}

}  // namespace
