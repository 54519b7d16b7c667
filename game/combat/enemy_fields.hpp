#pragma once
// The field tables of the enemies with health, in their declared order. Include only in .cpp files.
#include "engine/audio/audio_source.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/slider.hpp"
#include "game/combat/ShieldedChaser.hpp"

namespace game {

// Health and regeneration below 0 would leave an enemy that never reaches exactly 0, and so
// never dies: data that says so is refused.
inline constexpr eng::Range NotNegative{0, eng::limits::value};

// A base-class member as a member of T, for T's field table.
template <class T, class M, class B>
M T::*as(M B::*member) {
  return static_cast<M T::*>(member);
}

template <class T>
void describe_chaser(eng::ClassBuilder<T>& c) {
  c.field("target", as<T>(&Chaser::target))
      .field("speed", as<T>(&Chaser::speed))
      .field("distance", as<T>(&Chaser::distance))
      .field("healthBar1", as<T>(&EnemyHealth::healthBar1))
      .field("healthFill", as<T>(&EnemyHealth::healthFill))
      .field("timer", as<T>(&EnemyHealth::timer))
      .field("regenRate", as<T>(&EnemyHealth::regenRate), NotNegative)
      .field("damage", as<T>(&Chaser::damage))
      .field("currenthealth", as<T>(&EnemyHealth::currenthealth), NotNegative)
      .field("maxhealth", as<T>(&EnemyHealth::maxhealth), NotNegative)
      .field("deathEffect", as<T>(&EnemyHealth::deathEffect))
      .field("hitSound", as<T>(&EnemyHealth::hitSound));
  if constexpr (std::is_base_of_v<ShieldedChaser, T>) {
    c.field("distanceshield", as<T>(&ShieldedChaser::distanceshield))
        .field("shield", as<T>(&ShieldedChaser::shield))
        .field("shieldactive", as<T>(&ShieldedChaser::shieldactive))
        .field("stop", as<T>(&ShieldedChaser::stop))
        .op("Shield", as<T>(&ShieldedChaser::Shield));
  }
}

}  // namespace game
