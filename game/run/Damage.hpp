#pragma once
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace eng

namespace game {

// The hero's health, from 0 to 1. Hazards and enemies pass negative amounts to ChangeHealth; at
// exactly 0 the death sequence runs once: the revive panel after 2 s while revives remain (six
// per run), otherwise the game-over panel after 2.5 s. Revive gives full health, 1.1 s of stillness
// and 5 s on the protected layer with a half-transparent sprite, and pushes the avalanche back.
class Damage : public eng::Component {
  ENG_COMPONENT(Damage)
 public:
  eng::Ref<eng::SpriteRenderer> Sprite;
  eng::Ref<eng::GameObject> GameOver;
  eng::Ref<eng::GameObject> RevivePanel;
  eng::Ref<eng::GameObject> pause;
  eng::Ref<eng::GameObject> BlockingPanel;
  float maxhealth = 1;
  float currenthealth = 1;
  eng::Ref<eng::Animator> Anim;
  int revived = 0;
  eng::Ref<eng::GameObject> FlashOnRevive;
  eng::Ref<eng::GameObject> Avalanche;  // empty until the course has an avalanche

  void ChangeHealth(float amount1);
  void ChangeHealthWithOutShake(float amount1);
  void Revive();
  // Ends the run at once, with no revive offered (the hero has left the world).
  void EndRun();
  // Invoked by name after a delay.
  void ReviveTimerVoid();
  void GameOver1();
  void KeepOnGoing();
  void OldLayer();

  // Deaths so far in this run (each death sequence counts once), for what marks a death on screen.
  int deaths() const { return deaths_; }

  void awake() override;
  void update() override;

 private:
  int deaths_ = 0;
  void set_dead(bool dead);
  bool no_revive_ = false;
  void move_to_layer(std::string_view name);
  void tell_admob(std::string_view component);
};

}  // namespace game
