#pragma once
// The fixed strings that tie code to scenes: tags, object names, layers, scene names and build
// indices, animator parameters, operations invoked by name, mixer parameters and input names.
// Every one is compared exactly, case-sensitively.
#include <string_view>

namespace game {

namespace tags {
inline constexpr std::string_view Player = "Player";              // the hero while not dashing
inline constexpr std::string_view PlayersDash = "Player's Dash";  // the hero during a dash
inline constexpr std::string_view Admob = "Admob";                // carries the run counter and the video flows
inline constexpr std::string_view Canvas = "Canvas";
inline constexpr std::string_view Magnit = "Magnit";  // the hero's magnet field
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Enemy1 = "Enemy1";
inline constexpr std::string_view Mud = "Mud";
inline constexpr std::string_view Mud1 = "Mud1";
inline constexpr std::string_view EnemyDestroyer = "EnemyDestroyer";
inline constexpr std::string_view Platform = "Platform";
inline constexpr std::string_view Stair = "Stair";
inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view LvlManager = "LvlManager";
inline constexpr std::string_view MenuMusic = "MenuMusic";
}  // namespace tags

namespace names {
inline constexpr std::string_view Character = "Character";      // the hero
inline constexpr std::string_view GrassHopper = "GrassHopper";  // the hero, as the swamp looks it up
inline constexpr std::string_view GroundCheck = "GroundCheck";
inline constexpr std::string_view CeilingCheck = "CeilingCheck";
inline constexpr std::string_view RightButton = "RightButton";
inline constexpr std::string_view Admob = "Admob";
inline constexpr std::string_view Admod = "Admod";  // the arena's coin giver
inline constexpr std::string_view Alive5 = "Alive (5)";
inline constexpr std::string_view HitSound = "HitSound";
inline constexpr std::string_view JumpSound = "JumpSound";
inline constexpr std::string_view CoinSound = "CoinSound";
inline constexpr std::string_view Coin = "Coin";
inline constexpr std::string_view MenuMusic = "MenuMusic";
inline constexpr std::string_view MainCamera = "Main Camera";
inline constexpr std::string_view TrailSprite = "TrailSprite";
}  // namespace names

namespace layers {
inline constexpr std::string_view Player = "Player";              // the hero normally
inline constexpr std::string_view ImmunePlayer = "ImmunePlayer";  // dying or freshly revived
// Layers the scenes put course and hero parts on.
inline constexpr std::string_view Ground = "Ground";
inline constexpr std::string_view Magnet = "Magnet";
}  // namespace layers

namespace scenes {
inline constexpr std::string_view Game = "Game";
inline constexpr std::string_view Game1 = "Game1";
inline constexpr std::string_view MainShop = "MainShop";
inline constexpr std::string_view Stats = "Stats";
inline constexpr std::string_view Menu = "Menu";
inline constexpr std::string_view Speed = "Speed";
inline constexpr std::string_view HPShop = "HPShop";
inline constexpr std::string_view RegenShop = "RegenShop";
inline constexpr std::string_view ResistShop = "ResistShop";
inline constexpr std::string_view DamageShop = "DamageShop";
inline constexpr std::string_view dShop = "dShop";
// Build indices.
inline constexpr int Index1 = 1;
inline constexpr int StatsAfterRun = 2;  // below level 60; also the tutorial skip and a course's end
inline constexpr int Tutorial = 3;
inline constexpr int StatsFromLevel60 = 5;
inline constexpr int Shop = 6;
}  // namespace scenes

namespace anim {
// The hero.
inline constexpr std::string_view Ground = "Ground";
inline constexpr std::string_view Jumping = "Jumping";
inline constexpr std::string_view StartRun = "StartRun";
inline constexpr std::string_view Death = "Death";
inline constexpr std::string_view Slide = "Slide";      // trigger
inline constexpr std::string_view Dash = "Dash";        // trigger
inline constexpr std::string_view Dying = "Dying";      // trigger
inline constexpr std::string_view Revived = "Revived";  // trigger
// Cast objects (triggers).
inline constexpr std::string_view ProjectileCast = "ProjectileCast";
inline constexpr std::string_view ProjectileCastFromAir = "ProjectileCastFromAir";
// Camera.
inline constexpr std::string_view ShakeLvl1 = "ShakeLvl1";
inline constexpr std::string_view ShakeLvl2 = "ShakeLvl2";
inline constexpr std::string_view ShakeLvl3 = "ShakeLvl3";
inline constexpr std::string_view SpikesShake2 = "SpikesShake2";  // trigger
// Mobs and the mirror controller's character.
inline constexpr std::string_view Attacking = "Attacking";
inline constexpr std::string_view Crouch = "Crouch";
inline constexpr std::string_view Speed = "Speed";    // float
inline constexpr std::string_view vSpeed = "vSpeed";  // float
// Spring and pop-up window (triggers).
inline constexpr std::string_view Activate = "Activate";
inline constexpr std::string_view PopUp = "PopUp";
inline constexpr std::string_view PopDown = "PopDown";
}  // namespace anim

// Operations invoked by name after a delay; each is the name of an operation on the same behaviour.
namespace calls {
inline constexpr std::string_view EnableDash = "EnableDash";
inline constexpr std::string_view DashImmunity = "DashImmunity";
inline constexpr std::string_view AttackSpawn = "AttackSpawn";
inline constexpr std::string_view AllowAttack = "AllowAttack";
inline constexpr std::string_view ButtonFalse = "ButtonFalse";
inline constexpr std::string_view OtherAnimationsAllow = "OtherAnimationsAllow";
inline constexpr std::string_view DestroyProjectile = "DestroyProjectile";
inline constexpr std::string_view Stop = "Stop";
inline constexpr std::string_view Refresh = "Refresh";
inline constexpr std::string_view DestroyObject = "DestroyObject";
inline constexpr std::string_view OnCollider = "OnCollider";
inline constexpr std::string_view OffCollider = "OffCollider";
inline constexpr std::string_view ColOn = "ColOn";
inline constexpr std::string_view ColOff = "ColOff";
inline constexpr std::string_view Destroy = "Destroy";
inline constexpr std::string_view ReviveTimerVoid = "ReviveTimerVoid";
inline constexpr std::string_view GameOver1 = "GameOver1";
inline constexpr std::string_view KeepOnGoing = "KeepOnGoing";
inline constexpr std::string_view OldLayer = "OldLayer";
inline constexpr std::string_view DisableFlash = "DisableFlash";
inline constexpr std::string_view LoadShop = "LoadShop";
inline constexpr std::string_view Reward = "Reward";
inline constexpr std::string_view Unfreeze = "Unfreeze";
inline constexpr std::string_view Shield = "Shield";
inline constexpr std::string_view EnableCollider = "EnableCollider";
inline constexpr std::string_view Destroyer = "Destroyer";
inline constexpr std::string_view OffAnimatorr = "OffAnimatorr";
inline constexpr std::string_view EnableButton = "EnableButton";
inline constexpr std::string_view Disable = "Disable";
}  // namespace calls

namespace mixer {
inline constexpr std::string_view musicVolume = "musicVolume";  // decibels
inline constexpr std::string_view soundVolume = "soundVolume";
}  // namespace mixer

namespace input {
// Virtual input fed by the on-screen controls.
inline constexpr std::string_view Horizontal = "Horizontal";  // virtual axis
inline constexpr std::string_view Jump = "Jump";              // virtual button
// The engine's own key-and-axis input, read by one mob.
inline constexpr std::string_view Vertical = "Vertical";
inline constexpr std::string_view Space = "space";
}  // namespace input

}  // namespace game
