#pragma once
// A zone that takes the hero out of the world at once: the hero is removed, the run's controls,
// read-outs and music stop, and the game-over panel shows. No revive is offered.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class KillOnCollide : public eng::Component {
  ENG_COMPONENT(KillOnCollide)
 public:
  eng::Ref<eng::GameObject> Pause;
  eng::Ref<eng::GameObject> Distance;
  eng::Ref<eng::GameObject> Crystals;
  eng::Ref<eng::GameObject> GameMusic;
  eng::Ref<eng::GameObject> GameOver;

  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
