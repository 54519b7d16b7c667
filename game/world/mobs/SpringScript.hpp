#pragma once
// A spring on the course: the hero running or jumping onto it is thrown up (its run carries on)
// and gets its dash and slide back at once.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng

namespace game {

class SpringScript : public eng::Component {
  ENG_COMPONENT(SpringScript)
 public:
  float Force = 450;  // upward impulse: a throw about 130 units high
  eng::Ref<eng::Animator> anim;
  eng::Ref<eng::AudioSource> OnTouchSound;

  void awake() override;
  void on_trigger_enter(eng::Collider2D& other) override;

 private:
  // A spring comes with its section, after the scene's sounds were switched by the saved mute; it
  // keeps quiet by the same switch.
  bool muted_ = false;
};

}  // namespace game
