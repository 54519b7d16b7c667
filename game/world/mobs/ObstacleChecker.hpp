#pragma once
// On the hero: stairs stop the auto-run (and grey the dash and slide) while the hero is on them.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class PlatformerCharacter2D;

class ObstacleChecker : public eng::Component {
  ENG_COMPONENT(ObstacleChecker)
 public:
  eng::Ref<game::PlatformerCharacter2D> PlatformerCharacter2D;

  void awake() override;
  void on_trigger_enter(eng::Collider2D& other) override;
  void on_trigger_exit(eng::Collider2D& other) override;
};

}  // namespace game
