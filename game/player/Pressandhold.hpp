#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class AudioSource;
class GameObject;
class Rigidbody2D;
}  // namespace eng

namespace game {

// A hold-to-rise jump control on its own UI element: held from the ground it lifts the hero at
// 200 units/s for at most 0.2 s per jump, and it shapes the arc (a faster fall, and a harder pull
// down while rising without the hold).
class Pressandhold : public eng::Component {
  ENG_COMPONENT(Pressandhold)
 public:
  bool pressed = false;
  eng::Ref<eng::Rigidbody2D> rb;
  bool Grounded = false;
  eng::Ref<eng::GameObject> Mana;  // the hero
  bool JumpIsActive = false;
  float MaxHoldTime = 0;
  float fallMultiplier = 2.5f;
  float lowJumpMultiplier = 2;
  eng::Ref<eng::AudioSource> JumpSource;
  bool AllowSound = false;

  void awake() override;
  void update() override;
  void on_pointer_down() override;
  void on_pointer_up() override;
};

}  // namespace game
