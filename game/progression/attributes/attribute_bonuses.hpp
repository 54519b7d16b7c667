#pragma once
// The seven bonuses the four attributes give, in percent, and how each is shown.
#include <string>

namespace game {

struct AttributeBonuses {
  float HealthPer = 0;      // 2 a stamina point
  float ManaPer = 0;        // 4 an intellect point
  float DamagePer = 0;      // 3 a strength point
  float SpeedPer = 0;       // 0.5 a dexterity point
  float DefensePer = 0;     // from stamina: 0.5 a point to 100, then 0.25 a point to 200, then 75
  float CritChancePer = 0;  // from dexterity: 1 a point, 100 from 100 on
  float CritDamagePer = 0;  // from dexterity: 100 + 0.5 a point to 99, then 50 + 1 a point
};

AttributeBonuses attribute_bonuses(int Sta, int Int, int Str, int Dex);

// "+12%", "+1.5%", "50.0%": the value with `decimals` places, an optional "+" and a "%".
std::string percent_text(float value, int decimals, bool plus);

}  // namespace game
