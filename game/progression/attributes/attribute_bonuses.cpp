/*
 * Turns attribute point counts into bonus percentages by fixed formulas and formats a percentage
 * as label text; it reads no save and keeps no state.
 */
#include "game/progression/attributes/attribute_bonuses.hpp"

#include <cstdio>

namespace game {

AttributeBonuses attribute_bonuses(int Sta, int Int, int Str, int Dex) {
  // In single precision from the integer attribute, as the screen has always shown them.
  const float sta = static_cast<float>(Sta), dex = static_cast<float>(Dex);
  AttributeBonuses b;
  b.HealthPer = 2.f * sta;
  b.ManaPer = 4.f * static_cast<float>(Int);
  b.DamagePer = 3.f * static_cast<float>(Str);
  b.SpeedPer = 0.5f * dex;
  // The pieces meet at their edges: 99 gives 49.5, 100 gives 50, 199 gives 74.75 and 200 gives 75,
  // where the bonus stops growing.
  if (Sta < 100)
    b.DefensePer = 0.5f * sta;
  else if (Sta <= 199)
    b.DefensePer = 0.25f * sta + 25.f;
  else
    b.DefensePer = 75.f;
  b.CritChancePer = Dex <= 99 ? dex : 100.f;
  b.CritDamagePer = Dex <= 99 ? 0.5f * dex + 100.f : dex + 50.f;
  return b;
}

std::string percent_text(float value, int decimals, bool plus) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%s%.*f%%", plus ? "+" : "", decimals, static_cast<double>(value));
  return buf;
}

}  // namespace game
