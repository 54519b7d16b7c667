#pragma once
// The avalanche that chases the hero for the whole run. Every frame it snaps to the hero's height
// and moves straight at the hero at `speed`; the closer it is, the harder the camera shakes and the
// louder its rumble, while the run music is ducked. Touching the hero takes all its health.
// The level manager raises `speed` as the course grows; a revive pushes the avalanche back.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace eng {
class Animator;
class AudioSource;
class GameObject;
class Rigidbody2D;
}  // namespace eng

namespace game {

class Avalanche : public eng::Component {
  ENG_COMPONENT(Avalanche)
 public:
  eng::Ref<eng::GameObject> target;  // the hero
  float speed = 10;                  // units per second
  float distance = 0;                // from the hero, this frame
  eng::Vec2 moveDirection;           // the velocity last applied
  eng::Ref<eng::Rigidbody2D> rb;     // its own body
  eng::Ref<eng::Animator> CameraAvAnim;
  eng::Ref<eng::AudioSource> Sound;  // its own rumble
  eng::Ref<eng::AudioSource> GameMusic;

  void awake() override;
  void update() override;
  void on_trigger_enter(eng::Collider2D& other) override;
  void on_trigger_exit(eng::Collider2D& other) override;

 private:
  void shake_camera();
  void play_rumble();
  void hit_the_spared();

  // Touches of the hero that began while it was not tagged "Player" (in a dash's tag). The
  // avalanche homes in on the hero and stays over it, so such a touch would never begin again:
  // it counts as beginning once the tag is back, and ends when the touch does.
  std::vector<eng::Ref<eng::Collider2D>> spared_;
};

}  // namespace game
