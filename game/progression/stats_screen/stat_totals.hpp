#pragma once
// The five totals of the stats screen, from the 125 tier flags: maximum health, regeneration,
// resistance, damage and speed. Single precision, family by family, tier by tier, so the
// resistance shown is the share hazards really take off.
namespace eng {
class PrefStore;
}

namespace game {

struct StatTotals {
  float maxhealth = 100;
  float regenRate = 3;
  float damagefin = 0;  // resistance, in percent of `damage`
  float chardamage = 0;
  float m_MaxSpeed = 10;  // tenths of a percent before the totals are taken, a percentage after
};

// Adds what every bought tier gives to `start` (the screen's starting values); `damage` is the
// amount the resistance is a share of (100: a percentage). `last_flag` gets the last flag read.
StatTotals stat_totals(const eng::PrefStore& prefs, StatTotals start, float damage, float* last_flag = nullptr);

}  // namespace game
