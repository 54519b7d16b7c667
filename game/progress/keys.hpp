#pragma once
// The save store's keys. Every persistent value of the game lives under one of these; each key is
// always used with one kind (int or float), noted beside it; its range is in key_ranges.cpp.
#include <string_view>

namespace game::keys {

// Currencies and records (float).
inline constexpr std::string_view Crystals = "Crystals";
inline constexpr std::string_view Rubies = "Rubies";
inline constexpr std::string_view WastedCrystals = "WastedCrystals";
inline constexpr std::string_view WastedRubies = "WastedRubies";
inline constexpr std::string_view Coins = "Coins";
inline constexpr std::string_view Score = "Score";  // best distance, metres

// Stat tier families: float tier flags PREFIX1 … PREFIX25 (see tier_key in tier.hpp).
inline constexpr std::string_view HealthTierPrefix = "hp";
inline constexpr std::string_view SpeedTierPrefix = "sp";
inline constexpr std::string_view DamageTierPrefix = "d";
inline constexpr std::string_view ResistTierPrefix = "r";
inline constexpr std::string_view HealthRegenTierPrefix = "hpr";
inline constexpr int TiersPerFamily = 25;

// Stats shop and base stats (float, except Upgrades).
inline constexpr std::string_view BaseHealth = "BaseHealth";
inline constexpr std::string_view BaseEnergy = "BaseEnergy";
inline constexpr std::string_view BaseDamage = "BaseDamage";
inline constexpr std::string_view boughtHealth = "boughtHealth";
inline constexpr std::string_view boughtEnergy = "boughtEnergy";
inline constexpr std::string_view boughtResist = "boughtResist";
inline constexpr std::string_view boughtDamage = "boughtDamage";
inline constexpr std::string_view boughtSpeed = "boughtSpeed";
inline constexpr std::string_view Upgrades = "Upgrades";  // int

// Levels and attributes (int, except the percentages).
inline constexpr std::string_view lvl = "lvl";
inline constexpr std::string_view Experience = "Experience";  // total earned; the level follows from it
inline constexpr std::string_view lvlpoints = "lvlpoints";
inline constexpr std::string_view usedlvlpoints = "usedlvlpoints";
inline constexpr std::string_view Sta = "Sta";
inline constexpr std::string_view Int = "Int";
inline constexpr std::string_view Str = "Str";
inline constexpr std::string_view Dex = "Dex";
inline constexpr std::string_view HealthPer = "HealthPer";  // float
inline constexpr std::string_view ManaPer = "ManaPer";
inline constexpr std::string_view DamagePer = "DamagePer";
inline constexpr std::string_view SpeedPer = "SpeedPer";
inline constexpr std::string_view DefensePer = "DefensePer";
inline constexpr std::string_view CritChancePer = "CritChancePer";
inline constexpr std::string_view CritDamagePer = "CritDamagePer";

// Skills (int, except BoughtFireball).
inline constexpr std::string_view InvisLvl = "InvisLvl";
inline constexpr std::string_view WallLvl = "WallLvl";
inline constexpr std::string_view NeverTired = "NeverTired";
inline constexpr std::string_view FireAttack = "FireAttack";
inline constexpr std::string_view IceAttack = "IceAttack";
inline constexpr std::string_view BoughtFireball = "BoughtFireball";  // float

// Dash tree and bonus upgrades (int levels).
inline constexpr std::string_view DashUnlock = "DashUnlock";
inline constexpr std::string_view DashCharges = "DashCharges";
inline constexpr std::string_view ChargeRegeneration = "ChargeRegeneration";
inline constexpr std::string_view SelfPreservation = "SelfPreservation";
inline constexpr std::string_view LeafUpgrades = "LeafUpgrades";
inline constexpr std::string_view MagnetUpgrades = "MagnetUpgrades";
inline constexpr std::string_view X2Upgrades = "X2Upgrades";

// Settings and progress flags.
inline constexpr std::string_view musicVolume = "musicVolume";                // float, decibels
inline constexpr std::string_view soundVolume = "soundVolume";                // float, decibels
inline constexpr std::string_view SetAudio = "SetAudio";                      // int
inline constexpr std::string_view MuteMusic = "MuteMusic";                    // int
inline constexpr std::string_view MuteSound = "MuteSound";                    // int
inline constexpr std::string_view ControlsLeft = "ControlsLeft";              // int
inline constexpr std::string_view ControlsRight = "ControlsRight";            // int
inline constexpr std::string_view TutorialIsFinished = "TutorialIsFinished";  // int
inline constexpr std::string_view Lvl2 = "Lvl2";                              // float
inline constexpr std::string_view issold = "issold";                          // float

}  // namespace game::keys
