#pragma once
// The end of a course: when the hero runs in, the next level is marked reached, the hero goes and
// the game-over panel shows without the run's read-outs and pause button.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class NewLevel : public eng::Component {
  ENG_COMPONENT(NewLevel)
 public:
  eng::Ref<eng::GameObject> Grasshopper;
  eng::Ref<eng::GameObject> GameOver;
  eng::Ref<eng::GameObject> pause;
  eng::Ref<eng::GameObject> distance;
  eng::Ref<eng::GameObject> coins;

  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
