/*
 * Turns the starting values into totals once, in start, by way of stat_totals, and writes them to
 * the five texts on every update. The totals replace the fields they started from, so those fields
 * hold starting values before start and totals after it. The flag read last goes to the static
 * enhancement, which all instances share.
 */
#include "game/progression/stats_screen/StatsShow.hpp"

#include <cstdio>
#include <string>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/text.hpp"
#include "game/progression/stats_screen/stat_totals.hpp"
#include "game/screen/screen_refs.hpp"

namespace game {

using screen::put;

ENG_DESCRIBE(StatsShow) {
  c.field("Health", &StatsShow::Health)
      .field("Regen", &StatsShow::Regen)
      .field("Resist", &StatsShow::Resist)
      .field("Damage", &StatsShow::Damage)
      .field("Speed", &StatsShow::Speed)
      .field("damage", &StatsShow::damage)
      .field("damagefin", &StatsShow::damagefin)
      .readonly("enhancement", &StatsShow::get_enhancement)
      .field("maxhealth", &StatsShow::maxhealth)
      .field("regenRate", &StatsShow::regenRate)
      .field("chardamage", &StatsShow::chardamage)
      .field("m_MaxSpeed", &StatsShow::m_MaxSpeed);
}

namespace {
std::string fixed(float v, int decimals) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
  return buf;
}
}  // namespace

void StatsShow::start() {
  // A second start would add the tiers again: 100 health with two tiers becomes 180, then 260.
  const StatTotals t =
      stat_totals(engine().prefs(), {maxhealth, regenRate, damagefin, chardamage, m_MaxSpeed}, damage, &enhancement);
  maxhealth = t.maxhealth;
  regenRate = t.regenRate;
  damagefin = t.damagefin;
  chardamage = t.chardamage;
  m_MaxSpeed = t.m_MaxSpeed;
  update();
}

void StatsShow::update() {
  put(Health, fixed(maxhealth, 0));
  put(Regen, fixed(regenRate, 1));
  put(Resist, fixed(damagefin, 1) + "%");
  put(Damage, fixed(chardamage, 0));
  put(Speed, fixed(m_MaxSpeed, 0) + "%");
}

}  // namespace game
