/*
 * Picks at most one bonus as soon as the object wakes. Stored upgrade levels are turned into
 * chances through the tables, one roll over these chances selects a template, and that goes to the
 * shared spawn helper.
 */
#include "game/world/course/RandomBonus.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"
#include "game/world/course/roll_chain.hpp"
#include "game/world/course/spawn_point.hpp"

namespace game {

namespace {
// Chance by upgrade level 0 … 6; level 6 and above share the last row.
constexpr float magnet_or_x2_by_level[] = {10, 12, 12, 12, 12, 12, 20};
constexpr float leaf_by_level[] = {20, 24, 30, 30, 40, 40, 40};
constexpr int top_level = 6;

// Level 9 reads entry 6, the last one; a negative level leaves the chance as it was set. The array
// size in the signature makes the compiler insist on seven entries per table.
void set_from_table(float& chance, int level, const float (&table)[top_level + 1]) {
  if (level >= 0) chance = table[level > top_level ? top_level : level];
}

constexpr eng::Range percent{0, 100};
}  // namespace

ENG_DESCRIBE(RandomBonus) {
  c.field("Leaf", &RandomBonus::Leaf)
      .field("Magnet", &RandomBonus::Magnet)
      .field("X2", &RandomBonus::X2)
      .field("MagnetUpgrades", &RandomBonus::MagnetUpgrades)
      .field("LeafUpgrades", &RandomBonus::LeafUpgrades)
      .field("X2Upgrades", &RandomBonus::X2Upgrades)
      .field("LeafChance", &RandomBonus::LeafChance, percent)
      .field("MagnetChance", &RandomBonus::MagnetChance, percent)
      .field("X2Chance", &RandomBonus::X2Chance, percent);
}

void RandomBonus::set_chances() {
  set_from_table(MagnetChance, MagnetUpgrades, magnet_or_x2_by_level);
  set_from_table(X2Chance, X2Upgrades, magnet_or_x2_by_level);
  set_from_table(LeafChance, LeafUpgrades, leaf_by_level);
}

void RandomBonus::awake() {
  const eng::PrefStore& prefs = engine().prefs();
  // The field's present value is the fallback when no level is stored.
  MagnetUpgrades = prefs.get<int>(keys::MagnetUpgrades, MagnetUpgrades);
  LeafUpgrades = prefs.get<int>(keys::LeafUpgrades, LeafUpgrades);
  X2Upgrades = prefs.get<int>(keys::X2Upgrades, X2Upgrades);
  // Has to run after the levels are read and before the chances are copied below.
  set_chances();
  const float chances[] = {LeafChance, MagnetChance, X2Chance};
  // Same order as the chances; the extra null entry stands for a roll that wins nothing.
  const eng::Template* bonuses[] = {Leaf, Magnet, X2, nullptr};
  spawn_here_and_leave(*this, bonuses[roll_chain(engine().random(), chances)]);
}

}  // namespace game
