#pragma once
// The way into the dark stretch: the hero crossing it swaps the green sky for the dark one and
// the run's music for the dark stretch's, once.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class GameObject;
}

namespace game {

class ChangeBackGroundToDark : public eng::Component {
  ENG_COMPONENT(ChangeBackGroundToDark)
 public:
  eng::Ref<eng::GameObject> GreenBackground;
  eng::Ref<eng::GameObject> DarkBackground;
  eng::Ref<eng::GameObject> OldMusic;
  eng::Ref<eng::GameObject> NewMusic;

  void awake() override;
  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
