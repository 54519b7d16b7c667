// What each tier says it gives (the same amounts the stats screen adds up and hazards apply), and
// the look that tells the five shops apart.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/progression/tiers/tier_family.hpp"
#include "tests/game/game_world.hpp"

namespace {

namespace f = game::tier_families;

// Checks the effect wording twice: straight from tier_effect for chosen families and tiers, then
// as texts on the five loaded shop screens, where icons and tints are compared as well. The second
// test gives each scene its own world and gathers one tint per shop, so the shops are compared
// with each other after the loop.
TEST(TierEffects, SayWhatATierGivesInThePlayersWords) {
  struct Case {
    const game::TierFamily& family;
    int tier;
    const char* text;
  };
  // The resistance amounts shrink to 0.8 of the tier before: tier 3 is 20 × 0.8 × 0.8 = 12.8, and
  // tier 15 is 20 × 0.8^14 = 0.8796, shown as 0.88. In these cases amounts above 1 show at most
  // one decimal and smaller ones two.
  const Case cases[] = {
      {f::health, 1, "+40 max health"},
      {f::health, 25, "+40 max health"},
      {f::speed, 7, "+5 % speed"},
      {f::damage, 3, "+4 hit damage"},
      {f::regen, 9, "+1.2 regeneration"},
      {f::resist, 1, "-20 % hazard damage"},
      {f::resist, 2, "-16 % hazard damage"},
      {f::resist, 3, "-12.8 % hazard damage"},
      {f::resist, 4, "-10.2 % hazard damage"},
      {f::resist, 10, "-2.7 % hazard damage"},
      {f::resist, 15, "-0.88 % hazard damage"},
      {f::resist, 25, "-0.09 % hazard damage"},
  };
  for (const Case& c : cases) EXPECT_EQ(game::tier_effect(c.family, c.tier), c.text) << c.family.class_name << c.tier;
}

TEST(TierEffects, EachScreenWordsAndDressesItsOwnTiers) {
  struct Case {
    const char* scene;
    int tier;
    const char* title;
    const char* effect;
    const char* icon;
  };
  // At tier 2 resistance gives 16 % against 20 % at tier 1, so a screen that repeated its first
  // tier's text would fail.
  const Case cases[] = {{"HPShop", 2, "Health tiers", "+40 max health", "icon_health"},
                        {"Speed", 2, "Speed tiers", "+5 % speed", "icon_speed"},
                        {"DamageShop", 2, "Damage tiers", "+4 hit damage", "icon_damage"},
                        {"ResistShop", 2, "Resistance tiers", "-16 % hazard damage", "icon_resist"},
                        {"RegenShop", 2, "Regeneration tiers", "+1.2 regeneration", "icon_regen"}};
  // Two shops with the same colour would collapse into one entry, so a size of 5 proves them all
  // different; alpha is not compared.
  std::set<std::tuple<float, float, float>> dyes;
  for (const Case& c : cases) {
    gametest::GameWorld w;
    w.engine->load_scene(c.scene);
    w.frame();
    EXPECT_EQ(w.get<eng::Text>("Canvas/Title").text, c.title) << c.scene;
    EXPECT_EQ(w.get<eng::Text>("Canvas/Tiers/Tier" + std::to_string(c.tier) + "/Number").text, std::to_string(c.tier));
    EXPECT_EQ(w.get<eng::Text>("Canvas/Tiers/Tier" + std::to_string(c.tier) + "/Effect").text, c.effect) << c.scene;
    for (int n : {1, 25})
      EXPECT_EQ(w.get<eng::Image>("Canvas/Tiers/Tier" + std::to_string(n) + "/Icon").sprite_name(), c.icon) << c.scene;
    EXPECT_EQ(w.get<eng::Image>("Canvas/TitleIcon").sprite_name(), c.icon) << c.scene;
    const eng::Color dye = w.get<eng::Image>("Canvas/Tiers/Tier1").color;
    EXPECT_EQ(w.get<eng::Image>("Canvas/Tiers/Tier25").color, dye) << c.scene << ": one look for the whole screen";
    dyes.insert({dye.r, dye.g, dye.b});
  }
  EXPECT_EQ(dyes.size(), 5u) << "each shop has its own colour";
}

}  // namespace
