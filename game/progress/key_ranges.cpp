#include "game/progress/key_ranges.hpp"

#include <iterator>
#include <string>

#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/tier.hpp"

namespace game {
namespace {

using enum KeyKind;

// Currencies and amounts stay below 1e9: far above anything a player earns, and small enough that
// sums of a few of them stay exact in a double and never overflow.
constexpr double most = 1e9;

constexpr KeyRange table[] = {
    // Currencies and the best distance: whole numbers, never below 0.
    {keys::Crystals, Float, 0, most},
    {keys::Rubies, Float, 0, most},
    {keys::WastedCrystals, Float, 0, most},
    {keys::WastedRubies, Float, 0, most},
    {keys::Coins, Float, 0, most},
    {keys::Score, Float, 0, most},

    // Stat tiers: a tier is bought only when its flag is exactly 1; 2 or -1 read as 0, not bought.
    {keys::HealthTierPrefix, Float, 0, 1, true, keys::TiersPerFamily},
    {keys::SpeedTierPrefix, Float, 0, 1, true, keys::TiersPerFamily},
    {keys::DamageTierPrefix, Float, 0, 1, true, keys::TiersPerFamily},
    {keys::ResistTierPrefix, Float, 0, 1, true, keys::TiersPerFamily},
    {keys::HealthRegenTierPrefix, Float, 0, 1, true, keys::TiersPerFamily},

    // Stats shop: base values (seeded 100, 100, 10) and bought amounts are amounts; Upgrades counts
    // coins spent in units of 10, so it stays within a tenth of the coin range.
    {keys::BaseHealth, Float, 0, most},
    {keys::BaseEnergy, Float, 0, most},
    {keys::BaseDamage, Float, 0, most},
    {keys::boughtHealth, Float, 0, most},
    {keys::boughtEnergy, Float, 0, most},
    {keys::boughtResist, Float, 0, most},
    {keys::boughtDamage, Float, 0, most},
    {keys::boughtSpeed, Float, 0, most},
    {keys::Upgrades, Int, 0, most / 10},

    // Levels and attributes. The attribute reset adds the four attributes to the points, so each
    // stays at a million; the percentages derived from them (at most 4 per point) below 1e7.
    {keys::lvl, Int, 0, 10'000},
    // Experience only grows, one a metre run: a billion is far beyond a lifetime of runs.
    {keys::Experience, Int, 0, most},
    {keys::lvlpoints, Int, 0, 1'000'000},
    {keys::usedlvlpoints, Int, 0, 1'000'000},
    {keys::Sta, Int, 0, 1'000'000},
    {keys::Int, Int, 0, 1'000'000},
    {keys::Str, Int, 0, 1'000'000},
    {keys::Dex, Int, 0, 1'000'000},
    {keys::HealthPer, Float, 0, 1e7},
    {keys::ManaPer, Float, 0, 1e7},
    {keys::DamagePer, Float, 0, 1e7},
    {keys::SpeedPer, Float, 0, 1e7},
    {keys::DefensePer, Float, 0, 1e7},
    {keys::CritChancePer, Float, 0, 1e7},
    {keys::CritDamagePer, Float, 0, 1e7},

    // Skills: levels up to their top level; never-tired and the fireball are owned only at 1.
    {keys::InvisLvl, Int, 0, 2},
    {keys::WallLvl, Int, 0, 2},
    {keys::NeverTired, Int, 0, 1, true},
    {keys::FireAttack, Int, 0, 1},
    {keys::IceAttack, Int, 0, 1},
    {keys::BoughtFireball, Float, 0, 1, true},

    // Dash tree and bonus shop: levels up to the top level each shop sells. The dash is unlocked
    // only at 1 (and counts as a charge), so any other value reads as locked.
    {keys::DashUnlock, Int, 0, 1, true},
    {keys::DashCharges, Int, 0, 4},
    {keys::ChargeRegeneration, Int, 0, 4},
    {keys::SelfPreservation, Int, 0, 5},
    {keys::LeafUpgrades, Int, 0, 6},
    {keys::MagnetUpgrades, Int, 0, 6},
    {keys::X2Upgrades, Int, 0, 6},

    // Settings, in decibels: -80 is silence, and the mixer gets no more than +20 dB of gain.
    {keys::musicVolume, Float, -80, 20},
    {keys::soundVolume, Float, -80, 20},
    // Switches read as "is it 0": SetAudio 0 writes the audio defaults, TutorialIsFinished 0 starts
    // the tutorial, so a stray 2 is clamped to 1 (done) rather than read as 0.
    {keys::SetAudio, Int, 0, 1},
    {keys::TutorialIsFinished, Int, 0, 1},
    // Switches read as "is it 1": any other value is off.
    {keys::MuteMusic, Int, 0, 1, true},
    {keys::MuteSound, Int, 0, 1, true},
    {keys::ControlsLeft, Int, 0, 1, true},
    {keys::ControlsRight, Int, 0, 1, true},
    {keys::Lvl2, Float, 0, 1, true},
    {keys::issold, Float, 0, 1, true},
};

constexpr bool well_formed() {
  for (const KeyRange& r : table) {
    if (!(r.min <= r.max)) return false;
    if (r.kind == Int && (r.min < -2147483648.0 || r.max > 2147483647.0)) return false;
    if (r.tiers < 0) return false;
  }
  for (size_t i = 0; i < std::size(table); ++i)
    for (size_t j = i + 1; j < std::size(table); ++j)
      if (table[i].key == table[j].key) return false;
  return true;
}
static_assert(well_formed(), "every save key once, with a range that fits its kind");

}  // namespace

std::span<const KeyRange> key_ranges() { return table; }

void declare_key_ranges(eng::PrefStore& prefs) {
  for (const KeyRange& r : table) {
    const eng::PrefRange range{r.min, r.max, r.flag};
    if (r.tiers == 0) {
      prefs.declare_range(r.key, range);
      continue;
    }
    for (int n = 1; n <= r.tiers; ++n) prefs.declare_range(tier_key(r.key, n), range);
  }
}

}  // namespace game
