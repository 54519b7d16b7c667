/*
 * Shows the level points, the four attributes and their bonuses from the save, and lets the
 * buttons change them. Each frame update() copies the saved numbers into the fields, and show()
 * derives the bonuses, stores those that changed and fills the texts and buttons. A click goes the
 * other way: upgrade() or Reset() changes the save first, then runs the same read() and show(), so
 * the fields are only ever a copy. read() has to come before show(), which works from the fields
 * alone.
 */
#include "game/progression/attributes/LvlPointShower.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/purchase.hpp"
#include "game/progression/attributes/attribute_bonuses.hpp"
#include "game/progression/level/level_points.hpp"
#include "game/screen/saved_fields.hpp"
#include "game/screen/screen_refs.hpp"

namespace game {

using screen::enable;
using screen::put;

// Fields and operations are bound to strings, so renaming a member leaves its described name as it
// was. Names ending in Per are the numbers, those ending in Per1 the texts that show them.
ENG_DESCRIBE(LvlPointShower) {
  using L = LvlPointShower;
  c.field("lvlPointsShower", &L::lvlPointsShower)
      .field("lvlpoints", &L::lvlpoints)
      .field("Sta", &L::Sta)
      .field("Int", &L::Int)
      .field("Str", &L::Str)
      .field("Dex", &L::Dex)
      .field("StaText", &L::StaText)
      .field("IntText", &L::IntText)
      .field("StrText", &L::StrText)
      .field("DexText", &L::DexText)
      .field("StaButton", &L::StaButton)
      .field("IntButton", &L::IntButton)
      .field("StrButton", &L::StrButton)
      .field("DexButton", &L::DexButton)
      .field("HealthPer", &L::HealthPer)
      .field("ManaPer", &L::ManaPer)
      .field("DamagePer", &L::DamagePer)
      .field("SpeedPer", &L::SpeedPer)
      .field("DefensePer", &L::DefensePer)
      .field("CritChancePer", &L::CritChancePer)
      .field("CritDamagePer", &L::CritDamagePer)
      .field("HealthPer1", &L::HealthPer1)
      .field("ManaPer1", &L::ManaPer1)
      .field("DamagePer1", &L::DamagePer1)
      .field("SpeedPer1", &L::SpeedPer1)
      .field("DefensePer1", &L::DefensePer1)
      .field("CritChancePer1", &L::CritChancePer1)
      .field("CritDamagePer1", &L::CritDamagePer1)
      .op("StaUpgrade", &L::StaUpgrade)
      .op("IntUpgrade", &L::IntUpgrade)
      .op("StrUpgrade", &L::StrUpgrade)
      .op("DexUpgrade", &L::DexUpgrade)
      .op("Reset", &L::Reset);
}

namespace {

// Reset sums and clears through this one list, so the points refunded and the attributes zeroed
// cannot drift apart.
constexpr const eng::IntKey* attribute_keys[] = {&keys::Sta, &keys::Int, &keys::Str, &keys::Dex};

// The bonus keys are written when they change, not every frame: the same values, without a save
// write each second while the screen is open.
void keep(eng::PrefStore& prefs, const eng::FloatKey& key, float v) {
  // The has() test matters: for a missing key get() falls back to v itself, which would look
  // unchanged, and the key would never be written.
  if (!prefs.has(key) || prefs.get<float>(key, v) != v) prefs.set<float>(key, v);
}

}  // namespace

void LvlPointShower::awake() { read(); }

void LvlPointShower::read() {
  read_saved(
      engine().prefs(),
      {{keys::lvlpoints, &lvlpoints}, {keys::Sta, &Sta}, {keys::Int, &Int}, {keys::Str, &Str}, {keys::Dex, &Dex}});
}

void LvlPointShower::update() {
  read();
  show();
}

void LvlPointShower::show() {
  // Four ints in a row: the compiler would not notice two attributes swapped here.
  const AttributeBonuses b = attribute_bonuses(Sta, Int, Str, Dex);
  HealthPer = b.HealthPer;
  ManaPer = b.ManaPer;
  DamagePer = b.DamagePer;
  SpeedPer = b.SpeedPer;
  DefensePer = b.DefensePer;
  CritChancePer = b.CritChancePer;
  CritDamagePer = b.CritDamagePer;

  eng::PrefStore& prefs = engine().prefs();
  keep(prefs, keys::HealthPer, HealthPer);
  keep(prefs, keys::ManaPer, ManaPer);
  keep(prefs, keys::DamagePer, DamagePer);
  keep(prefs, keys::SpeedPer, SpeedPer);
  keep(prefs, keys::DefensePer, DefensePer);
  keep(prefs, keys::CritChancePer, CritChancePer);
  keep(prefs, keys::CritDamagePer, CritDamagePer);

  put(lvlPointsShower, std::to_string(lvlpoints));
  put(StaText, std::to_string(Sta));
  put(IntText, std::to_string(Int));
  put(StrText, std::to_string(Str));
  put(DexText, std::to_string(Dex));
  // With Dex at 20 the speed bonus is 10 and reads "+10.0%", while critical damage is 110 and
  // reads "110.0%".
  put(HealthPer1, percent_text(HealthPer, 0, true));
  put(ManaPer1, percent_text(ManaPer, 0, true));
  put(DamagePer1, percent_text(DamagePer, 0, true));
  put(SpeedPer1, percent_text(SpeedPer, 1, true));
  put(DefensePer1, percent_text(DefensePer, 1, false));
  put(CritChancePer1, percent_text(CritChancePer, 0, false));
  put(CritDamagePer1, percent_text(CritDamagePer, 1, false));

  const bool can_spend = lvlpoints >= 1;
  for (const auto* button : {&StaButton, &IntButton, &StrButton, &DexButton}) enable(*button, can_spend);
}

void LvlPointShower::upgrade(const eng::IntKey& key) {
  // The price of 1 must match the single step in the lambda, because Reset refunds one point for
  // each attribute point held.
  buy_with_points(engine().prefs(), keys::lvlpoints, 1,
                  [&key](eng::PrefStore& prefs) { prefs.set(key, prefs.get(key, 0) + 1); });
  read();
  show();
}

void LvlPointShower::StaUpgrade() { upgrade(keys::Sta); }
void LvlPointShower::IntUpgrade() { upgrade(keys::Int); }
void LvlPointShower::StrUpgrade() { upgrade(keys::Str); }
void LvlPointShower::DexUpgrade() { upgrade(keys::Dex); }

void LvlPointShower::Reset() {
  eng::PrefStore& prefs = engine().prefs();
  // Each attribute step cost one point: the four attributes are exactly what was spent on them.
  int64_t spent = 0;
  // A negative saved value counts as 0 and so cannot shrink the refund: 3, 0, 5 and 2 give back
  // 10.
  for (const eng::IntKey* key : attribute_keys) spent += std::max(0, prefs.get(*key, 0));
  refund_level_points(prefs, spent, [](eng::PrefStore& p) {
    for (const eng::IntKey* key : attribute_keys) p.set(*key, 0);
  });
  read();
  show();
}

}  // namespace game
