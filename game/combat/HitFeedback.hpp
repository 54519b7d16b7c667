#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace eng {
class AudioSource;
class Slider;
class SpriteRenderer;
}  // namespace eng

namespace game {

class Damage;
class EnemyHealth;

// Makes hits on its object seen and heard. It watches the health on its object (the hero's Damage
// or an enemy's health): each loss blinks the sprite red for a moment and plays HurtSound; a death
// of the hero blinks longer, plays DeathSound and shakes the camera, the moment it happens. It
// only watches: the health rules themselves are untouched. HealthBar, when set, shows the health.
class HitFeedback : public eng::Component {
  ENG_COMPONENT(HitFeedback)
 public:
  eng::Ref<eng::SpriteRenderer> Sprite;   // empty: the sprite of its own object
  eng::Ref<eng::AudioSource> HurtSound;   // may be empty
  eng::Ref<eng::AudioSource> DeathSound;  // may be empty
  eng::Ref<eng::Slider> HealthBar;        // may be empty
  float FlashSeconds = 0.3f;
  float DeathFlashSeconds = 0.8f;

  // A blink with the hurt sound, for a setback that takes no health (the tutorial's spikes).
  void Flash();
  // True while the sprite blinks.
  bool flashing() const { return flash_left_ > 0; }

  void start() override;
  void update() override;

 private:
  struct Health {
    float now = 0, full = 0;
    int deaths = 0;
    bool known = false;
  };
  Health read() const;
  void flash(float seconds);
  void show_flash(float dt);

  // The health watched, found once (components stay on their object until it goes).
  mutable eng::Ref<Damage> hero_;
  mutable eng::Ref<EnemyHealth> enemy_;
  Health last_;
  float flash_left_ = 0;
  float flash_age_ = 0;
  eng::Color saved_;  // the tint the sprite had before the blink
};

}  // namespace game
