// Tier-scaled damage: what each hazard deals for the health and resist tiers bought, the weapon
// rule for damage tiers, and that a hazard hurts through the contact kind it is built for.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/collider2d.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/tier_damage.hpp"
#include "game/world/hazards/DamageHazard.hpp"
#include "tests/game/world/hazards/hazard_world.hpp"

namespace {

using hazardtest::HazardWorld;

// Stores flags as the shops do: floats, 1 when bought.
void buy(eng::PrefStore& prefs, const game::keys::TierFlags& tiers, int from, int to, float value = 1) {
  // Both ends are included, so 1 to 25 writes a whole family and 13 to 13 a single tier.
  for (int n = from; n <= to; ++n) prefs.set(tiers.key(n), value);
}

float sum_of_factors() {
  float s = 0;
  for (float f : game::resist_factors) s += f;
  return s;
}

using Flags = std::vector<std::pair<eng::FloatKey, float>>;

// A row keeps the two results apart: damage has only the health tiers added, while damagefin also
// has the resists taken off.
struct TierCase {
  const char* what;
  const char* type;
  // Pasted straight after the closing quote of the type, so a non-empty value must begin with its
  // own comma.
  std::string extra_fields;                          // more fields of the hazard's entry
  Flags flags;  // tier flags stored before the hazard exists
  float damage;                                      // after the health tiers
  float damagefin;                                   // dealt on contact
  float tolerance;                                   // 0: as exact as single precision allows
};

// Returns the flags as a list and does not write them to a store, because the table of cases is
// built before any world exists.
Flags tiers(const game::keys::TierFlags& family, int from, int to, float value = 1) {
  Flags out;
  for (int n = from; n <= to; ++n) out.emplace_back(family.key(n), value);
  return out;
}
// The left list is taken by value, so appending to it leaves the caller's list as it was.
Flags operator+(Flags a, const Flags& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// About 0.004, so a hit of 15 shrinks to about 0.06. It stands above the table because the table
// uses it, and such globals are initialised in the order they are written.
const float leftover = 1 - sum_of_factors();  // of the health-scaled damage, with every resist tier

// Each health tier adds a fixed step, two fifths of the class's usual base: 6 for a base of 15, so
// two tiers give 15 + 2 × 6 = 27 and all 25 give 165. Resists then take their share of that sum:
// r1 is 0.2, so 27 becomes 21.6. With a base of 50 set in the scene the step is still 6, giving 56
// and not 70.
const TierCase tier_cases[] = {
    {"no tiers", "CloudDamage", "", {}, 15, 15, 0},
    {"no tiers", "CloudDamage10dmg", "", {}, 10, 10, 0},
    {"no tiers", "CloudDamagelvl2", "", {}, 40, 40, 0},
    {"no tiers", "CloudDamagelvl3", "", {}, 100, 100, 0},
    {"no tiers", "MudTouchDamage", "", {}, 99, 99, 0},
    {"no tiers", "FlyToxicDamage", "", {}, 40, 40, 0},
    {"no tiers", "SkyCloudDamage", "", {}, 1500, 1500, 0},
    {"hp1, hp2 and r1", "CloudDamage", "", tiers(game::keys::HealthTiers, 1, 2) + tiers(game::keys::ResistTiers, 1, 1), 27, 21.6f, 0},
    {"all health tiers", "CloudDamage", "", tiers(game::keys::HealthTiers, 1, 25), 165, 165, 0},
    {"all health tiers", "CloudDamage10dmg", "", tiers(game::keys::HealthTiers, 1, 25), 110, 110, 0},
    {"all health tiers", "CloudDamagelvl2", "", tiers(game::keys::HealthTiers, 1, 25), 440, 440, 0},
    {"all health tiers", "CloudDamagelvl3", "", tiers(game::keys::HealthTiers, 1, 25), 1100, 1100, 0},
    // 99 + 25 × 39.600002, added one tier at a time in single precision.
    {"all health tiers", "MudTouchDamage", "", tiers(game::keys::HealthTiers, 1, 25), 1089, 1089, 1e-3f},
    {"all health tiers", "FlyToxicDamage", "", tiers(game::keys::HealthTiers, 1, 25), 440, 440, 0},
    {"all health tiers, samedamage 10", "FlyToxicDamage", R"(, "samedamage": 10)", tiers(game::keys::HealthTiers, 1, 25), 140, 140, 0},
    {"a base set in the scene keeps the class's step", "CloudDamage", R"(, "damage": 50)", tiers(game::keys::HealthTiers, 1, 1), 56, 56,
     0},
    {"only the 13th health tier", "CloudDamagelvl3", "", tiers(game::keys::HealthTiers, 13, 13), 140, 140, 0},
    {"flags of 2 and 0.5 are not bought", "CloudDamage", "", tiers(game::keys::HealthTiers, 1, 3, 2) + tiers(game::keys::ResistTiers, 1, 3, 0.5f), 15, 15, 0},
    {"the sky cloud ignores tiers", "SkyCloudDamage", "", tiers(game::keys::HealthTiers, 1, 25) + tiers(game::keys::ResistTiers, 1, 25), 1500, 1500, 0},
    {"all resist tiers", "CloudDamage", "", tiers(game::keys::ResistTiers, 1, 25), 15, 15 * leftover, 1e-5f},
    {"all resist tiers", "CloudDamagelvl3", "", tiers(game::keys::ResistTiers, 1, 25), 100, 100 * leftover, 1e-4f},
    {"a subset of resist tiers removes the sum of its factors", "CloudDamage10dmg", "",
     tiers(game::keys::ResistTiers, 2, 2) + tiers(game::keys::ResistTiers, 25, 25), 10, 10 - 10 * (0.16f + 0.0009436f), 1e-5f},
    {"resist comes off the health-scaled damage", "CloudDamage10dmg", "", tiers(game::keys::HealthTiers, 1, 25) + tiers(game::keys::ResistTiers, 1, 1), 110,
     88, 1e-4f},
    {"everything bought", "CloudDamage", "", tiers(game::keys::HealthTiers, 1, 25) + tiers(game::keys::ResistTiers, 1, 25), 165, 165 * leftover, 1e-4f},
    {"resists count for the flies too", "FlyToxicDamage", "", tiers(game::keys::ResistTiers, 1, 1), 40, 32, 0},
    {"resists count for the mud too", "MudTouchDamage", "", tiers(game::keys::ResistTiers, 1, 1), 99, 79.2f, 1e-4f},
};

class TierScaling : public ::testing::TestWithParam<TierCase> {};

// Runs once per row of the table, each time in a new world.
TEST_P(TierScaling, DamageAtCreationFollowsTheBoughtTiers) {
  const TierCase& c = GetParam();
  HazardWorld w;
  // The flags must be stored before the spawn below, since a hazard works out its damage when it
  // is created.
  for (const auto& [key, value] : c.flags) w.prefs().set(key, value);
  // Builds the entry as text, for example a component with "type": "CloudDamage", "damage": 50
  // when the row has extra fields.
  eng::GameObject& o =
      w.spawn(std::string(R"({"name": "Hazard", "components": [{"type": ")") + c.type + "\"" + c.extra_fields + "}]}");
  // The component is found by name and read through the common base class, so one test body serves
  // every hazard type. The cast gives null if the name finds nothing or the class is not a
  // DamageHazard.
  auto* h = dynamic_cast<game::DamageHazard*>(o.get_component(c.type));
  ASSERT_NE(h, nullptr);
  // EXPECT_FLOAT_EQ still allows a few units in the last place. Rows whose rounding adds up over
  // many tiers give a tolerance of their own.
  if (c.tolerance == 0) {
    EXPECT_FLOAT_EQ(h->damage, c.damage) << c.type << ": " << c.what;
    EXPECT_FLOAT_EQ(h->damagefin, c.damagefin) << c.type << ": " << c.what;
  } else {
    EXPECT_NEAR(h->damage, c.damage, c.tolerance) << c.type << ": " << c.what;
    EXPECT_NEAR(h->damagefin, c.damagefin, c.tolerance) << c.type << ": " << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TierScaling, ::testing::ValuesIn(tier_cases));

TEST(TierScalingRules, EveryResistTierTakesAboutFourFifthsOfThePreviousOne) {
  // The table's own shape: a slip of a digit in any factor breaks it.
  for (size_t i = 1; i < game::resist_factors.size(); ++i) {
    // For example r2 over r1 is 0.16 / 0.2 = 0.8, in the middle of the allowed band. The loop
    // starts at 1 because the first factor has none before it.
    const float ratio = game::resist_factors[i] / game::resist_factors[i - 1];
    EXPECT_GT(ratio, 0.77f) << "r" << i + 1;
    EXPECT_LT(ratio, 0.83f) << "r" << i + 1;
  }
  // The ratios fix only the shape of the table; this pins its scale, since doubling every factor
  // would pass the loop.
  EXPECT_FLOAT_EQ(game::resist_factors[0], 0.2f);
  // A sum of 1 or more would leave no damage at all, or turn a hit into healing, once every resist
  // is bought.
  EXPECT_LT(sum_of_factors(), 1.f);
  EXPECT_NEAR(15 * leftover, 0.06f, 0.001f) << "a storm cloud against every resist tier";
}

TEST(TierScalingRules, AllResistsLetTheHeroSurviveAStormCloud) {
  HazardWorld w;
  // Bought before the cloud is placed, or the cloud would be created with its full 15.
  buy(w.prefs(), game::keys::ResistTiers, 1, 25);
  w.build(0);
  w.place("Cloud", {120, 20});
  w.start_running();
  w.run_until([&] { return w.health->currenthealth < 1; }, 2);
  // The hero starts with a health of 1, so about 0.94 is left. If the cloud were never reached,
  // health would still be 1 and this check would fail.
  EXPECT_NEAR(w.health->currenthealth, 1 - 15 * leftover, 1e-4f);
  // Half a second more, so that a death begun by the hit would have time to show.
  w.run(0.5);
  EXPECT_FALSE(w.pc->Dead);
}

TEST(TierScalingRules, FlagsCountWhenTheHazardIsCreatedNotLater) {
  HazardWorld w;
  // Created while the store is still empty, so it must keep 15 through the purchase on the next
  // line.
  auto* first = w.spawn(R"({"name": "A", "components": [{"type": "CloudDamage"}]})").get_component<game::CloudDamage>();
  buy(w.prefs(), game::keys::HealthTiers, 1, 1);
  w.frame();
  EXPECT_EQ(first->damagefin, 15) << "a purchase does not change a hazard that exists";
  auto* second =
      w.spawn(R"({"name": "B", "components": [{"type": "CloudDamage"}]})").get_component<game::CloudDamage>();
  // The base of 15 plus one health step of 6.
  EXPECT_EQ(second->damagefin, 21) << "a new one sees it";
}

TEST(TierScalingRules, EnhancementHoldsTheLastFlagReadByItsClass) {
  HazardWorld w;
  // These are static members that outlive any world, so earlier tests may have left values in
  // them. No flag here is stored as -7, so finding it afterwards proves that the class wrote
  // nothing.
  game::CloudDamage::enhancement = -7;
  game::CloudDamage10dmg::enhancement = -7;
  game::SkyCloudDamage::enhancement = -7;
  // The two last tiers hold different values to show which was read last: 1 would mean the health
  // tiers, 0.5 the resists.
  w.prefs().set<float>(game::keys::HealthTiers.key(25), 1);
  w.prefs().set<float>(game::keys::ResistTiers.key(25), 0.5f);
  auto& o = w.spawn(R"({"name": "A", "components": [{"type": "CloudDamage"}, {"type": "SkyCloudDamage"}]})");
  EXPECT_EQ(game::CloudDamage::enhancement, 0.5f) << "r25 is read last";
  EXPECT_EQ(game::CloudDamage10dmg::enhancement, -7) << "one value per class";
  EXPECT_EQ(game::SkyCloudDamage::enhancement, -7) << "the sky cloud reads no flags";
  EXPECT_EQ(o.get_component<game::CloudDamage>()->enhancement_value(), 0.5f);
}

TEST(TierScalingRules, SharedHelperMatchesTheHazards) {
  eng::PrefStore prefs;
  buy(prefs, game::keys::HealthTiers, 1, 2);
  buy(prefs, game::keys::ResistTiers, 1, 1);
  // The arguments are the base, the step per health tier and whether resists count: 15 + 2 × 6 =
  // 27, then 27 × 0.8 = 21.6.
  const game::TierScaledDamage d = game::scale_by_tiers(prefs, 15, 6, true);
  EXPECT_EQ(d.damage, 27);
  EXPECT_FLOAT_EQ(d.damagefin, 21.6f);
  // Must hold before the optional is dereferenced below.
  ASSERT_TRUE(d.last_flag.has_value());
  EXPECT_EQ(*d.last_flag, 0) << "r25, never written";
  // r1 is still stored, but with resists switched off the final damage stays at the health-scaled
  // 27.
  const game::TierScaledDamage no_resist = game::scale_by_tiers(prefs, 15, 6, false);
  EXPECT_EQ(no_resist.damagefin, 27);
}

// The weapon rule, against a stand-in enemy whose health clamps at 0 like the hero's.
struct Enemy {
  // High enough that all 25 tiers, at 4 each, leave 50, so the clamp at 0 never hides a lost or
  // extra call.
  float health = 150;
  std::vector<float> calls;
  void hit(const eng::PrefStore& prefs) {
    // The rule hands over signed changes in health: first 0, then -4 for each tier bought. Each
    // one is recorded before the clamp is applied.
    game::apply_weapon_hit(prefs, [this](float amount) {
      calls.push_back(amount);
      health = std::max(0.f, health + amount);
    });
  }
};

TEST(WeaponHit, TakesFourHealthPerBoughtDamageTierAfterARefreshCall) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, float>> flags;  // tier, stored value
    float health_after;
    size_t calls;
  };
  std::vector<std::pair<int, float>> all;
  for (int n = 1; n <= 25; ++n) all.emplace_back(n, 1.f);
  // The number of calls is one refresh plus one per bought tier: d3 and d7 give 3 calls and 150 -
  // 2 × 4 = 142. Values other than 1 do not count as bought.
  const Case cases[] = {
      {"no damage tier", {}, 150, 1},
      {"all 25", all, 50, 26},
      {"d3 and d7", {{3, 1.f}, {7, 1.f}}, 142, 3},
      {"flags of 2 and 0.5", {{1, 2.f}, {2, 0.5f}}, 150, 1},
  };
  for (const Case& c : cases) {
    eng::PrefStore prefs;
    for (auto [n, v] : c.flags) prefs.set(game::keys::DamageTiers.key(n), v);
    Enemy e;
    e.hit(prefs);
    EXPECT_EQ(e.health, c.health_after) << c.what;
    // Stops the test on a wrong count, so that front() below is never called on an empty list.
    ASSERT_EQ(e.calls.size(), c.calls) << c.what;
    EXPECT_EQ(e.calls.front(), 0.f) << c.what << ": the refresh comes first";
    for (size_t i = 1; i < e.calls.size(); ++i) EXPECT_EQ(e.calls[i], -4.f) << c.what;
    EXPECT_EQ(game::damage_tiers_bought(prefs), static_cast<int>(c.calls) - 1) << c.what;
  }
}

TEST(WeaponHit, ReadsTheFlagsOnEveryHit) {
  eng::PrefStore prefs;
  Enemy e;
  // With no tier bought this hit takes nothing, so the final 146 comes from the second hit alone.
  e.hit(prefs);
  prefs.set<float>(game::keys::DamageTiers.key(1), 1);
  e.hit(prefs);
  EXPECT_EQ(e.health, 146);
}

// Each hazard hurts through the contact it is built for, and again on every new contact.
struct ContactCase {
  const char* type;
  bool trigger;  // the hazard's collider
  bool hurts;
};

TEST(HazardContact, HurtsOnlyThroughItsContactKindAndOnEveryNewContact) {
  // CloudDamage and FlyToxicDamage appear with both collider kinds: the cloud hurts only as a
  // trigger, the flies only as a solid body.
  const ContactCase cases[] = {
      {"CloudDamage", true, true},     {"CloudDamage", false, false},    {"CloudDamagelvl3", true, true},
      {"MudTouchDamage", true, true},  {"SkyCloudDamage", true, true},   {"FlyToxicDamage", false, true},
      {"FlyToxicDamage", true, false}, {"CloudDamage10dmg", true, true}, {"CloudDamagelvl2", true, true},
  };
  for (const ContactCase& c : cases) {
    HazardWorld w;
    eng::GameObject& hz = w.spawn(std::string(R"({"name": "Hazard", "layer": "Hazard", "position": [0, 100],
        "components": [{"type": "BoxCollider2D", "size": [40, 40], "is_trigger": )") +
                                  (c.trigger ? "true" : "false") + R"(}, {"type": ")" + c.type + "\"}]}");
    // Read from the hazard itself, so the amounts are not repeated here and a change to a base
    // needs no edit to this test.
    const float dealt = dynamic_cast<game::DamageHazard*>(hz.get_component(c.type))->damagefin;
    eng::GameObject& probe = hazardtest::spawn_probe(w, "Probe", "Untagged", {-60, 100});
    auto* health = probe.get_component<game::Damage>();
    // Must exceed two hits of the strongest hazard listed, 2 × 1500, or a clamp at 0 would hide
    // part of the damage.
    health->maxhealth = health->currenthealth = 10000;  // room to see the full amount
    auto* body = probe.get_component<eng::Rigidbody2D>();
    for (int contact = 1; contact <= 2; ++contact) {
      // Moving the probe back outside the hazard ends the old contact, so the second pass counts
      // as a new one.
      probe.set_position({-60, 100});
      // At 300 a second for 0.3 s it covers 90 units, from x = -60 to 30, past the far edge of a
      // trigger that spans -20 to 20.
      body->set_velocity({300, 0});
      w.run(0.3);  // through or against the hazard
      body->set_velocity({0, 0});
      // Damage adds up over the passes: a cloud of 15 should leave 9985, then 9970.
      const float expected = c.hurts ? 10000 - contact * dealt : 10000;
      EXPECT_NEAR(health->currenthealth, expected, 0.01f)
          << c.type << (c.trigger ? " (trigger)" : " (solid)") << ", contact " << contact;
    }
  }
}

TEST(HazardContact, ObjectsWithoutHealthAreIgnored) {
  HazardWorld w;
  w.spawn(R"({"name": "Hazard", "layer": "Hazard", "components": [
      {"type": "CircleCollider2D", "radius": 20}, {"type": "FlyToxicDamage"}]})");
  w.spawn(R"({"name": "Cloud", "layer": "Hazard", "position": [0, 60], "components": [
      {"type": "BoxCollider2D", "size": [40, 40], "is_trigger": true}, {"type": "CloudDamage"}]})");
  eng::GameObject& crate = hazardtest::spawn_probe(w, "Crate", "Untagged", {0, 60}, false);
  // The crate starts inside the cloud's trigger, which spans y = 40 to 80, and needs this pull to
  // drop onto the solid circle below.
  crate.get_component<eng::Rigidbody2D>()->set_gravity_scale(40);
  w.run(0.5);
  EXPECT_LT(crate.position().y, 45) << "it fell through the cloud onto the flies, and nothing happened";
}

// The hero's own colliders speak for it: sliding into a low cloud hurts, sliding under a high one
// does not, and a freshly revived hero on the protected layer passes through unharmed.
TEST(HazardAndHero, SlidingHeroMeetsCloudsWithItsSlideCollider) {
  struct Case {
    const char* what;
    float cloud_bottom;  // y of the cloud's collider bottom
    bool hurt;
  };
  // With 14 added for half its height, the low cloud spans y = 6 to 34 and the high one 24 to 52.
  const Case cases[] = {{"a low cloud", 6, true}, {"a cloud above the sliding hero", 24, false}};
  for (const Case& c : cases) {
    HazardWorld w;
    w.build(0);
    // A bare cloud collider 28 high, so its bottom sits exactly where the case says.
    w.spawn(R"({"name": "Cloud", "layer": "Hazard", "position": [115, )" + std::to_string(c.cloud_bottom + 14) +
            R"(], "components": [{"type": "BoxCollider2D", "size": [20, 28], "is_trigger": true},
            {"type": "CloudDamage"}]})");
    // Raised from 1 so that one hit of 15 leaves the hero running. A second hit would show as 70.
    w.health->maxhealth = w.health->currenthealth = 100;
    w.start_running();
    // The cloud's near edge is at x = 105, so the slide starts about 35 units ahead of it.
    w.run_until([&] { return w.hero->position().x > 70; }, 2);
    w.pc->Slide();
    bool slide_collider_on_at_hit = false, hit_seen = false;
    w.run_until(
        [&] {
          // Keeps the colliders' state from the first moment the loss is seen. Reading it after
          // the run could find the slide already over.
          if (w.health->currenthealth < 100 && !hit_seen) {
            hit_seen = true;
            slide_collider_on_at_hit = w.pc->colSlide->enabled() && !w.pc->colBase->enabled();
          }
          return w.hero->position().x > 170;
        },
        3);
    EXPECT_EQ(w.health->currenthealth, c.hurt ? 85.f : 100.f) << c.what;
    if (c.hurt) {
      EXPECT_TRUE(slide_collider_on_at_hit) << c.what << ": hit while sliding";
    }
  }
}

TEST(HazardAndHero, RevivedHeroOnTheProtectedLayerPassesThroughUnharmed) {
  HazardWorld w;
  w.build(0);
  // Takes the hero's whole health of 1, because Revive needs a death to undo.
  w.health->ChangeHealth(-1);
  w.run(2.1);
  w.health->Revive();
  ASSERT_EQ(w.hero->layer(), w.layer("ImmunePlayer"));
  // Two clouds: the first is passed while protected, the second after the 5 s are over.
  w.place("Cloud", {200, 24});
  w.place("Cloud", {900, 24});
  w.start_running();
  // At the run speed of 125 this takes about 2 s, well within the 5 s of protection.
  w.run_until([&] { return w.hero->position().x > 260; }, 5);
  ASSERT_EQ(w.hero->layer(), w.layer("ImmunePlayer")) << "still protected past the first cloud";
  EXPECT_EQ(w.health->currenthealth, 1) << "passed through without damage";
  w.run_until([&] { return w.hero->layer() == w.layer("Player"); }, 5);
  ASSERT_EQ(w.hero->layer(), w.layer("Player")) << "protection over";
  // In 5 s the hero covers about 625 units, so the second cloud at 900 should still lie ahead.
  // Without this check a hero already past it could spoil the last result.
  ASSERT_LT(w.hero->position().x, 850) << "before the second cloud";
  w.run_until([&] { return w.hero->position().x > 960; }, 8);
  // The hit of 15 would take 1 down to -14, but health is held at 0.01, so the exact value is
  // compared.
  EXPECT_EQ(w.health->currenthealth, 0.01f) << "the second cloud hurt (and began the death sequence)";
}

}  // namespace
