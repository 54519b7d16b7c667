/*
 * Holds the list of save keys and proves it sound while compiling. The static_assert runs
 * well_formed over the table, so a duplicate name or a bad range stops the build. At run time the
 * same table is handed out as a span and walked to declare each key to the store.
 */
#include "game/progress/key_ranges.hpp"

#include <iterator>

#include "engine/prefs/pref_store.hpp"

namespace game {
namespace {

using namespace keys;

// The entries are pointers to the constants in keys.hpp, and a family takes one entry for all its
// members. The check below sees only what is listed here.
constexpr SaveKey table[] = {
    &Crystals,      &Rubies,        &WastedCrystals, &WastedRubies,  &Coins,       &Score,
    &HealthTiers,   &SpeedTiers,    &DamageTiers,    &ResistTiers,   &HealthRegenTiers,
    &BaseHealth,    &BaseEnergy,    &BaseDamage,     &boughtHealth,  &boughtEnergy, &boughtResist,
    &boughtDamage,  &boughtSpeed,   &Upgrades,       &lvl,           &Experience,   &lvlpoints,
    &usedlvlpoints, &Sta,           &Int,            &Str,           &Dex,          &HealthPer,
    &ManaPer,       &DamagePer,     &SpeedPer,       &DefensePer,    &CritChancePer, &CritDamagePer,
    &InvisLvl,      &WallLvl,       &NeverTired,     &FireAttack,    &IceAttack,    &BoughtFireball,
    &DashUnlock,    &DashCharges,   &ChargeRegeneration, &SelfPreservation, &LeafUpgrades, &MagnetUpgrades,
    &X2Upgrades,    &musicVolume,   &soundVolume,    &SetAudio,      &TutorialIsFinished, &MuteMusic,
    &MuteSound,     &ControlsLeft,  &ControlsRight,  &Lvl2,          &issold,       &GhostOn,
};

// Every name once (a family's members too), and every key with a range.
constexpr bool well_formed() {
  // Must stay above the number of names: 54 single keys and five families of 25 make 179.
  constexpr int most_names = 256;
  std::string_view names[most_names]{};
  int count = 0;
  bool ranged = true;
  for_each_key(table, [&](const auto& key) {
    // Ranges are held as doubles, so an int key's limits must also fit 32 bits; Experience's 1e9
    // does.
    const bool fits = key.kind == eng::PrefKind::Float ||
                      (key.range().min >= -2147483648.0 && key.range().max <= 2147483647.0);
    const bool def_inside = key.def() >= key.range().min && key.def() <= key.range().max;
    ranged = ranged && key.bounded() && fits && def_inside && !key.name().empty();
    if (count < most_names) names[count++] = key.name();
  });
  // A full array counts as failure, because names past its end would have gone uncompared.
  if (!ranged || count == most_names) return false;
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (names[i] == names[j]) return false;
  return true;
}
static_assert(well_formed(), "every save key once, named, with a range that fits its kind and holds its default");

}  // namespace

std::span<const SaveKey> save_keys() { return table; }

void declare_save_keys(eng::PrefStore& prefs) {
  for_each_save_key([&](const auto& key) { prefs.declare(key); });
}

}  // namespace game
