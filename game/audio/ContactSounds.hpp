#pragma once
// Sounds played once per contact with the hero (or an enemy).
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class AudioSource;
}

namespace game {

// The crystal pick-up sound, from the object named "Coin", when the hero's trigger touches.
class CoinSound : public eng::Component {
  ENG_COMPONENT(CoinSound)
 public:
  eng::Ref<eng::AudioSource> CoinSource;
  void awake() override;
  void on_trigger_enter(eng::Collider2D& other) override;
};

// Its own object's source, taken at creation.
class OwnSourceSound : public eng::Component {
  ENG_COMPONENT(OwnSourceSound)
 public:
  eng::Ref<eng::AudioSource> Bottlesound;
  void awake() override;

 protected:
  void play_if(eng::Collider2D& other, bool player, bool enemy);
};

class KnifeSound : public OwnSourceSound {
  ENG_COMPONENT(KnifeSound)
 public:
  void on_collision_enter(eng::Collider2D& other) override { play_if(other, true, false); }
};
class BottleSound : public OwnSourceSound {
  ENG_COMPONENT(BottleSound)
 public:
  void on_collision_enter(eng::Collider2D& other) override { play_if(other, true, false); }
};
class WoodSoundOld : public OwnSourceSound {
  ENG_COMPONENT(WoodSoundOld)
 public:
  void on_collision_enter(eng::Collider2D& other) override { play_if(other, true, true); }
};
class GWeaponSound : public OwnSourceSound {
  ENG_COMPONENT(GWeaponSound)
 public:
  void on_trigger_enter(eng::Collider2D& other) override { play_if(other, false, true); }
};
class GShieldSound : public OwnSourceSound {
  ENG_COMPONENT(GShieldSound)
 public:
  void on_trigger_enter(eng::Collider2D& other) override { play_if(other, true, false); }
};

}  // namespace game
