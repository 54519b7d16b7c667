// The attribute screen: the seven bonuses and how they read, the steps and their guard, the reset,
// and the points shared with the skills shop through the save.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/progression/attributes/LvlPointShower.hpp"
#include "game/progression/attributes/attribute_bonuses.hpp"
#include "tests/game/game_world.hpp"

namespace {

using gametest::GameWorld;

// Attribute values and the texts they show.
struct BonusCase {
  // Points put into each attribute; the texts below are what the screen must show for them.
  int Sta, Int, Str, Dex;
  const char *health, *mana, *damage, *speed, *defense, *crit_chance, *crit_damage;
};

// The rows sit on both sides of the bends at 100 and 200. Defence gains 0.5 a point up to 100 and
// 0.25 after it, so 150 gives 50 + 50 * 0.25 = 62.5, and it stays at 75 from 200 on. Critical
// damage starts at 100 and gains 0.5 a point up to 100, then 1 a point, so 150 gives 150 + 50 =
// 200.
const BonusCase bonus_cases[] = {
    {0, 0, 0, 0, "+0%", "+0%", "+0%", "+0.0%", "0.0%", "0%", "100.0%"},
    {1, 1, 1, 1, "+2%", "+4%", "+3%", "+0.5%", "0.5%", "1%", "100.5%"},
    {3, 2, 0, 3, "+6%", "+8%", "+0%", "+1.5%", "1.5%", "3%", "101.5%"},
    {99, 0, 0, 99, "+198%", "+0%", "+0%", "+49.5%", "49.5%", "99%", "149.5%"},
    {100, 0, 7, 100, "+200%", "+0%", "+21%", "+50.0%", "50.0%", "100%", "150.0%"},
    {150, 25, 0, 150, "+300%", "+100%", "+0%", "+75.0%", "62.5%", "100%", "200.0%"},
    {199, 0, 0, 0, "+398%", "+0%", "+0%", "+0.0%", "74.8%", "0%", "100.0%"},  // 74.75 shown to one place
    {200, 0, 0, 0, "+400%", "+0%", "+0%", "+0.0%", "75.0%", "0%", "100.0%"},
    {250, 0, 0, 0, "+500%", "+0%", "+0%", "+0.0%", "75.0%", "0%", "100.0%"},
};

TEST(AttributeBonuses, PiecesMeetWithoutJumps) {
  // Defence and critical damage join their pieces at the same value from either side.
  EXPECT_FLOAT_EQ(game::attribute_bonuses(100, 0, 0, 0).DefensePer, 50);
  // One point below the bend is still on the first slope, 99 * 0.5 = 49.5.
  EXPECT_NEAR(game::attribute_bonuses(99, 0, 0, 0).DefensePer, 49.5f, 1e-4);
  EXPECT_FLOAT_EQ(game::attribute_bonuses(200, 0, 0, 0).DefensePer, 75);
  EXPECT_FLOAT_EQ(game::attribute_bonuses(0, 0, 0, 100).CritDamagePer, 150);
  EXPECT_FLOAT_EQ(game::attribute_bonuses(0, 0, 0, 101).CritDamagePer, 151);
  // Critical chance gains 1 a point and is held at 100, however large the attribute.
  EXPECT_FLOAT_EQ(game::attribute_bonuses(0, 0, 0, 5000).CritChancePer, 100);
}

// Builds the whole screen as a small scene and drives it through its component, with the save in
// the world's prefs as the only other input. The test framework makes a new fixture for each test,
// so no points or attributes carry over.
class AttributeScreen : public ::testing::Test {
 protected:
  // The Screen object refers to its texts and buttons by object name, so a name changed in one
  // place must change in the other. The frame at the end lets the screen fill its texts and set
  // its buttons before a test looks at them.
  void open() {
    w.spawn(R"([
      {"name": "Points", "components": [{"type": "Text"}]},
      {"name": "StaText", "components": [{"type": "Text"}]}, {"name": "IntText", "components": [{"type": "Text"}]},
      {"name": "StrText", "components": [{"type": "Text"}]}, {"name": "DexText", "components": [{"type": "Text"}]},
      {"name": "StaButton", "components": [{"type": "Button"}]}, {"name": "IntButton", "components": [{"type": "Button"}]},
      {"name": "StrButton", "components": [{"type": "Button"}]}, {"name": "DexButton", "components": [{"type": "Button"}]},
      {"name": "Health", "components": [{"type": "Text"}]}, {"name": "Mana", "components": [{"type": "Text"}]},
      {"name": "Damage", "components": [{"type": "Text"}]}, {"name": "Speed", "components": [{"type": "Text"}]},
      {"name": "Defense", "components": [{"type": "Text"}]}, {"name": "CritChance", "components": [{"type": "Text"}]},
      {"name": "CritDamage", "components": [{"type": "Text"}]},
      {"name": "Screen", "components": [{"type": "LvlPointShower", "lvlPointsShower": "Points",
        "StaText": "StaText", "IntText": "IntText", "StrText": "StrText", "DexText": "DexText",
        "StaButton": "StaButton", "IntButton": "IntButton", "StrButton": "StrButton", "DexButton": "DexButton",
        "HealthPer1": "Health", "ManaPer1": "Mana", "DamagePer1": "Damage", "SpeedPer1": "Speed",
        "DefensePer1": "Defense", "CritChancePer1": "CritChance", "CritDamagePer1": "CritDamage"}]}
    ])");
    screen = &w.get<game::LvlPointShower>("Screen");
    w.frame();
  }
  std::string text(const char* name) { return w.get<eng::Text>(name).text; }
  bool pressable(const char* name) { return w.get<eng::Button>(name).interactable(); }
  // Writes the attributes straight to the save without spending points, so a test can reach any
  // combination, even one the buttons would not allow.
  void attributes(int sta, int in, int str, int dex) {
    w.prefs().set<int>(game::keys::Sta, sta);
    w.prefs().set<int>(game::keys::Int, in);
    w.prefs().set<int>(game::keys::Str, str);
    w.prefs().set<int>(game::keys::Dex, dex);
  }

  GameWorld w;
  // Points into a component that lives in the world; it is null until open() has run.
  game::LvlPointShower* screen = nullptr;
};

TEST_F(AttributeScreen, ShowsEachBonusAsTheTableSays) {
  open();
  for (const BonusCase& c : bonus_cases) {
    attributes(c.Sta, c.Int, c.Str, c.Dex);
    w.frame();  // the attributes are read again every frame
    const std::string at = "at " + std::to_string(c.Sta) + "/" + std::to_string(c.Int) + "/" + std::to_string(c.Str) +
                           "/" + std::to_string(c.Dex);
    EXPECT_EQ(text("Health"), c.health) << at;
    EXPECT_EQ(text("Mana"), c.mana) << at;
    EXPECT_EQ(text("Damage"), c.damage) << at;
    EXPECT_EQ(text("Speed"), c.speed) << at;
    EXPECT_EQ(text("Defense"), c.defense) << at;
    EXPECT_EQ(text("CritChance"), c.crit_chance) << at;
    EXPECT_EQ(text("CritDamage"), c.crit_damage) << at;
    EXPECT_EQ(text("StaText"), std::to_string(c.Sta)) << at;
    EXPECT_EQ(text("DexText"), std::to_string(c.Dex)) << at;
    // The bonuses are saved under their own names.
    const game::AttributeBonuses b = game::attribute_bonuses(c.Sta, c.Int, c.Str, c.Dex);
    // The saved bonus must be the unrounded number: with Sta at 199 the text reads 74.8% while the
    // save holds 74.75. The exact comparison would catch a value rounded for display.
    EXPECT_EQ(w.prefs().get<float>(game::keys::DefensePer, -1), b.DefensePer) << at;
    EXPECT_EQ(w.prefs().get<float>(game::keys::CritDamagePer, -1), b.CritDamagePer) << at;
    EXPECT_EQ(w.prefs().get<float>(game::keys::HealthPer, -1), b.HealthPer) << at;
  }
}

// One step on Sta and two on Dex use up the 3 points. The save is read before the next frame, so a
// step has to write it itself, while the texts may wait for the frame.
TEST_F(AttributeScreen, AStepMovesOnePointAndIsSavedAtOnce) {
  w.prefs().set<int>(game::keys::lvlpoints, 3);
  open();
  EXPECT_EQ(text("Points"), "3");
  screen->StaUpgrade();
  screen->DexUpgrade();
  screen->DexUpgrade();
  EXPECT_EQ(w.prefs().get<int>(game::keys::lvlpoints, -1), 0);
  EXPECT_EQ(w.prefs().get<int>(game::keys::Sta, -1), 1);
  EXPECT_EQ(w.prefs().get<int>(game::keys::Dex, -1), 2);
  w.frame();
  EXPECT_EQ(text("Points"), "0");
  // Two points in Dex at 0.5 each.
  EXPECT_EQ(text("Speed"), "+1.0%");
  for (const char* b : {"StaButton", "IntButton", "StrButton", "DexButton"}) EXPECT_FALSE(pressable(b)) << b;
}

// The buttons are switched off only by a refresh, so the step itself must check the points left.
// Of the ten calls the first two are paid for and the other eight must change nothing.
TEST_F(AttributeScreen, RapidClicksNeverSpendMoreThanThePointsHeld) {
  w.prefs().set<int>(game::keys::lvlpoints, 2);
  open();
  // Shows that the button was on to begin with, so the limit below comes from the step and not
  // from the button.
  ASSERT_TRUE(pressable("StrButton"));
  for (int i = 0; i < 10; ++i) screen->StrUpgrade();  // all in one frame, before any refresh
  EXPECT_EQ(w.prefs().get<int>(game::keys::Str, -1), 2);
  EXPECT_EQ(w.prefs().get<int>(game::keys::lvlpoints, -1), 0);
  w.frame();
  EXPECT_EQ(text("Points"), "0");
}

TEST_F(AttributeScreen, WithNoPointsTheButtonsAreOffAndResetStillWorks) {
  attributes(3, 2, 0, 5);
  w.prefs().set<int>(game::keys::lvlpoints, 1);
  open();
  for (const char* b : {"StaButton", "IntButton", "StrButton", "DexButton"}) EXPECT_TRUE(pressable(b)) << b;
  screen->Reset();
  // The reset returns every point spent on top of the one still held: 1 + 3 + 2 + 0 + 5 = 11.
  EXPECT_EQ(w.prefs().get<int>(game::keys::lvlpoints, -1), 11);
  // The default of -1 means a key that was erased instead of set to 0 would fail.
  for (const eng::IntKey* key : {&game::keys::Sta, &game::keys::Int, &game::keys::Str, &game::keys::Dex})
    EXPECT_EQ(w.prefs().get(*key, -1), 0) << key->name();
  w.frame();
  EXPECT_EQ(text("Points"), "11");
  EXPECT_EQ(text("Defense"), "0.0%");

  // With no points and nothing in the attributes, nothing is pressable and a reset gives nothing.
  w.prefs().set<int>(game::keys::lvlpoints, 0);
  // The buttons follow the saved points only when a frame runs, so this one must come before they
  // are checked.
  w.frame();
  for (const char* b : {"StaButton", "IntButton", "StrButton", "DexButton"}) EXPECT_FALSE(pressable(b)) << b;
  screen->Reset();
  EXPECT_EQ(w.prefs().get<int>(game::keys::lvlpoints, -1), 0);
}

TEST_F(AttributeScreen, PointsSpentElsewhereOnTheSameScreenAreNotWrittenBack) {
  // The skills shop shares the screen: what it spends must not come back on the next frame.
  w.prefs().set<int>(game::keys::lvlpoints, 30);
  open();
  w.prefs().set<int>(game::keys::lvlpoints, 10);  // 20 spent on a skill
  // Two frames give a stale count of 30 a chance to be written back on either the first or the
  // second.
  w.frame();
  w.frame();
  EXPECT_EQ(w.prefs().get<int>(game::keys::lvlpoints, -1), 10);
  EXPECT_EQ(text("Points"), "10");
}

// Three attributes of 2 000 000 000 add up to 6 000 000 000, beyond the 2 147 483 647 a 32-bit int
// can hold. The points start 1 000 below their top, so the refund must stop there instead of
// wrapping to a negative number, and the negative attribute must still end at 0.
TEST_F(AttributeScreen, DamagedAttributeValuesCannotMakeTheResetOverflow) {
  attributes(2'000'000'000, 2'000'000'000, 2'000'000'000, -5);
  w.prefs().set<int>(game::keys::lvlpoints, 999'000);
  open();
  screen->Reset();
  EXPECT_EQ(w.prefs().get<int>(game::keys::lvlpoints, -1), 1'000'000) << "kept within the save's range";
  for (const eng::IntKey* key : {&game::keys::Sta, &game::keys::Int, &game::keys::Str, &game::keys::Dex})
    EXPECT_EQ(w.prefs().get(*key, -1), 0) << key->name();
}

}  // namespace
