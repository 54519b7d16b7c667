#pragma once
// A sprite that turns to face the other way every second, starting unflipped.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace eng {
class Animator;
}

namespace game {

class gg : public eng::Component {
  ENG_COMPONENT(gg)
 public:
  bool flipState = false;

  void start() override;

 private:
  eng::Routine flip_every_second();
};

// Freezes its animator on the current frame 3 s after creation.
class OffAnimator : public eng::Component {
  ENG_COMPONENT(OffAnimator)
 public:
  eng::Ref<eng::Animator> anim;

  void awake() override;
  void start() override;
  void OffAnimatorr();  // invoked by name
};

}  // namespace game
