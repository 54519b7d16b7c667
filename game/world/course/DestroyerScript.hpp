#pragma once
// A cleanup trigger: removes whatever it touches. It rides behind the view so that the course the
// hero has left behind goes; its layer decides what it may touch.
#include "engine/core/component.hpp"

namespace game {

class DestroyerScript : public eng::Component {
  ENG_COMPONENT(DestroyerScript)
 public:
  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
