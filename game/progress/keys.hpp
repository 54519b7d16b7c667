#pragma once
// The save store's keys. Every persistent value of the game lives under one of these, declared here
// once with its kind (IntKey or FloatKey), its range and the reason for that range. The save file
// is outside input: every read is brought into its key's range, so a hand-edited or damaged value
// can never overflow a sum or a counter. A key added here is also listed in key_ranges.cpp.
#include "engine/prefs/pref_key.hpp"

namespace game::keys {

using eng::FloatKey;
using eng::IntKey;

// Currencies and amounts stay below 1e9: far above anything a player earns, and small enough that
// sums of a few of them stay exact in a double and never overflow.
inline constexpr double most = 1e9;

// Currencies and the best distance (metres): whole numbers, never below 0.
inline constexpr FloatKey Crystals{"Crystals", 0, most};
inline constexpr FloatKey Rubies{"Rubies", 0, most};
inline constexpr FloatKey WastedCrystals{"WastedCrystals", 0, most};
inline constexpr FloatKey WastedRubies{"WastedRubies", 0, most};
inline constexpr FloatKey Coins{"Coins", 0, most};
inline constexpr FloatKey Score{"Score", 0, most};

// Stat tiers: five families of float flags PREFIX1 … PREFIX25. A tier is bought only when its flag
// is exactly 1; 2 or -1 read as 0, not bought.
inline constexpr int TiersPerFamily = 25;
using TierFlags = eng::PrefKeyFamily<float, TiersPerFamily>;
inline constexpr TierFlags HealthTiers = TierFlags::flags("hp");
inline constexpr TierFlags SpeedTiers = TierFlags::flags("sp");
inline constexpr TierFlags DamageTiers = TierFlags::flags("d");
inline constexpr TierFlags ResistTiers = TierFlags::flags("r");
inline constexpr TierFlags HealthRegenTiers = TierFlags::flags("hpr");

// Stats shop: base values (seeded 100, 100, 10) and bought amounts are amounts; Upgrades counts
// coins spent in units of 10, so it stays within a tenth of the coin range.
inline constexpr FloatKey BaseHealth{"BaseHealth", 0, most};
inline constexpr FloatKey BaseEnergy{"BaseEnergy", 0, most};
inline constexpr FloatKey BaseDamage{"BaseDamage", 0, most};
inline constexpr FloatKey boughtHealth{"boughtHealth", 0, most};
inline constexpr FloatKey boughtEnergy{"boughtEnergy", 0, most};
inline constexpr FloatKey boughtResist{"boughtResist", 0, most};
inline constexpr FloatKey boughtDamage{"boughtDamage", 0, most};
inline constexpr FloatKey boughtSpeed{"boughtSpeed", 0, most};
inline constexpr IntKey Upgrades{"Upgrades", 0, most / 10};

// Levels and attributes. The attribute reset adds the four attributes to the points, so each
// stays at a million; the percentages derived from them (at most 4 per point) below 1e7.
inline constexpr IntKey lvl{"lvl", 0, 10'000};
// The total experience earned; the level follows from it. It only grows, one a metre run: a
// billion is far beyond a lifetime of runs.
inline constexpr IntKey Experience{"Experience", 0, most};
inline constexpr IntKey lvlpoints{"lvlpoints", 0, 1'000'000};
inline constexpr IntKey usedlvlpoints{"usedlvlpoints", 0, 1'000'000};
inline constexpr IntKey Sta{"Sta", 0, 1'000'000};
inline constexpr IntKey Int{"Int", 0, 1'000'000};
inline constexpr IntKey Str{"Str", 0, 1'000'000};
inline constexpr IntKey Dex{"Dex", 0, 1'000'000};
inline constexpr FloatKey HealthPer{"HealthPer", 0, 1e7};
inline constexpr FloatKey ManaPer{"ManaPer", 0, 1e7};
inline constexpr FloatKey DamagePer{"DamagePer", 0, 1e7};
inline constexpr FloatKey SpeedPer{"SpeedPer", 0, 1e7};
inline constexpr FloatKey DefensePer{"DefensePer", 0, 1e7};
inline constexpr FloatKey CritChancePer{"CritChancePer", 0, 1e7};
inline constexpr FloatKey CritDamagePer{"CritDamagePer", 0, 1e7};

// Skills: levels up to their top level; never-tired and the fireball are owned only at 1.
inline constexpr IntKey InvisLvl{"InvisLvl", 0, 2};
inline constexpr IntKey WallLvl{"WallLvl", 0, 2};
inline constexpr IntKey NeverTired = IntKey::flag("NeverTired");
inline constexpr IntKey FireAttack{"FireAttack", 0, 1};
inline constexpr IntKey IceAttack{"IceAttack", 0, 1};
inline constexpr FloatKey BoughtFireball = FloatKey::flag("BoughtFireball");

// Dash tree and bonus shop: levels up to the top level each shop sells. The dash is unlocked only
// at 1 (and counts as a charge), so any other value reads as locked.
inline constexpr IntKey DashUnlock = IntKey::flag("DashUnlock");
inline constexpr IntKey DashCharges{"DashCharges", 0, 4};
inline constexpr IntKey ChargeRegeneration{"ChargeRegeneration", 0, 4};
inline constexpr IntKey SelfPreservation{"SelfPreservation", 0, 5};
inline constexpr IntKey LeafUpgrades{"LeafUpgrades", 0, 6};
inline constexpr IntKey MagnetUpgrades{"MagnetUpgrades", 0, 6};
inline constexpr IntKey X2Upgrades{"X2Upgrades", 0, 6};

// Settings, in decibels: -80 is silence, and the mixer gets no more than +20 dB of gain.
inline constexpr FloatKey musicVolume{"musicVolume", -80, 20};
inline constexpr FloatKey soundVolume{"soundVolume", -80, 20};
// Switches read as "is it 0": SetAudio 0 writes the audio defaults, TutorialIsFinished 0 starts the
// tutorial, so a stray 2 is clamped to 1 (done) rather than read as 0.
inline constexpr IntKey SetAudio{"SetAudio", 0, 1};
inline constexpr IntKey TutorialIsFinished{"TutorialIsFinished", 0, 1};
// Switches and flags read as "is it 1": any other value is off.
inline constexpr IntKey MuteMusic = IntKey::flag("MuteMusic");
inline constexpr IntKey MuteSound = IntKey::flag("MuteSound");
inline constexpr IntKey ControlsLeft = IntKey::flag("ControlsLeft");
inline constexpr IntKey ControlsRight = IntKey::flag("ControlsRight");
// The ghost of the best run beside the hero: on (1) unless the player turned it off.
inline constexpr IntKey GhostOn{"GhostOn", eng::PrefRange{0, 1, true}, 1};
inline constexpr FloatKey Lvl2 = FloatKey::flag("Lvl2");
inline constexpr FloatKey issold = FloatKey::flag("issold");

}  // namespace game::keys
