#pragma once
// The tutorial's spike: it never hurts. Running into it puts the hero back 200 units to try again;
// dashing through breaks it, with no drops. A put-back blinks the hero with its hurt sound and
// writes Advice (what to do instead: "Jump earlier") on the Hint read-out.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
struct Template;
class Text;
}  // namespace eng

namespace game {

class TutorialSpike : public eng::Component {
  ENG_COMPONENT(TutorialSpike)
 public:
  const eng::Template* DestroyAnim = nullptr;
  std::string Advice;          // shown on Hint at a put-back; empty: the hint stays
  eng::Ref<eng::Text> Hint;    // may be empty

  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
