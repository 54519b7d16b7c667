// From the resist shop to the run: coins buy resist tiers with taps on the shop's buttons, the
// player goes back to the shop hub and plays, and a storm cloud in the run hits softer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/headless_run.hpp"

namespace {

// Eight seconds from the menu on a save of its own; the script writes the dumps.
struct ShopRun : testsupport::HeadlessRun {
  ShopRun() : HeadlessRun("resist-scenario") {
    scene = "Menu";
    seconds = 8;
    end_dump = false;
  }
};

const nlohmann::json* find_object(const nlohmann::json& dump, const std::string& name) {
  for (const auto& o : dump["objects"])
    if (o["name"] == name) return &o;
  return nullptr;
}

TEST(ResistShopScenario, TiersBoughtInTheShopSoftenTheRunsStormCloud) {
  struct Case {
    int tiers;  // tapped in the shop, tier 1 upwards
    float damagefin;
    bool survives;
  };
  // All 25 tiers together cost 193375 coins and leave 15 × (1 − the sum of the factors).
  const Case cases[] = {{0, 15.f, false}, {1, 12.f, false}, {25, 0.0605f, true}};
  for (const Case& c : cases) {
    ShopRun r;
    std::ostringstream s;
    s << "0 pref int TutorialIsFinished 1\n"
      << "0 pref float Coins 193375\n"
      << "0.1 scene ResistShop\n";
    for (int n = 1; n <= c.tiers; ++n) s << "0.5 click Canvas/Tiers/Tier" << n << "/Buy\n";
    s << "0.6 dump " << r.path("shop.json") << "\n"
      << "0.7 click Canvas/Back\n"  // back to the shop hub
      << "1.2 click Canvas/Play\n"  // and into a run
      << "4 spawn Cloud 0 30\n"     // a storm cloud on the standing hero
      << "4.5 dump " << r.path("run.json") << "\n";
    ASSERT_EQ(r.run(s.str()), 0) << r.log();

    const nlohmann::json shop = r.dump("shop.json");
    EXPECT_EQ(shop["scene"], "ResistShop");
    EXPECT_EQ(shop["prefs"].contains("r1"), c.tiers >= 1) << c.tiers;

    const nlohmann::json run = r.dump("run.json");
    ASSERT_EQ(run["scene"], "Game") << r.log();
    const nlohmann::json* cloud = find_object(run, "Cloud");
    ASSERT_NE(cloud, nullptr) << "the spawned cloud";
    EXPECT_NEAR((*cloud)["components"]["CloudDamage"]["damagefin"].get<float>(), c.damagefin, 1e-3) << c.tiers;
    const nlohmann::json* hero = find_object(run, "Character");
    ASSERT_NE(hero, nullptr);
    const float health = (*hero)["components"]["Damage"]["currenthealth"].get<float>();
    if (c.survives) {
      EXPECT_NEAR(health, 1 - c.damagefin, 1e-3) << "the cloud took only what the tiers left of it";
      EXPECT_EQ((*hero)["layer"], "Player");
    } else {
      // Emptied: the death sequence has run and moved the hero out of harm's way.
      EXPECT_EQ((*hero)["layer"], "ImmunePlayer") << c.tiers << " tiers: the cloud still ends the run";
    }
  }
}

}  // namespace
