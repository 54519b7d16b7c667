#pragma once
// The floor at the bottom of a swamp: the sunk hero ends the run on the game-over panel and is
// removed; anything else that sinks this far is removed.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class SwampDie : public eng::Component {
  ENG_COMPONENT(SwampDie)
 public:
  eng::Ref<eng::GameObject> player;  // the hero, looked up at creation
  eng::Ref<eng::GameObject> GameOver;
  eng::Ref<eng::GameObject> Pause;
  eng::Ref<eng::GameObject> Distance;
  eng::Ref<eng::GameObject> Coins;

  void start() override;
  void on_collision_enter(eng::Collider2D& other) override;
};

}  // namespace game
