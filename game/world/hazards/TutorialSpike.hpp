#pragma once
// The tutorial's spike: it never hurts. Running into it puts the hero back 200 units to try again;
// dashing through breaks it, with no drops.
#include "engine/core/component.hpp"

namespace eng {
struct Template;
}

namespace game {

class TutorialSpike : public eng::Component {
  ENG_COMPONENT(TutorialSpike)
 public:
  const eng::Template* DestroyAnim = nullptr;

  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
