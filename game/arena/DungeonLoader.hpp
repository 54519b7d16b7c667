#pragma once
// The arena's gate in the course: the hero running into its trigger loads the arena (by build
// index) through the SceneLoaderOLD on the gate's own object. Anything else passing is ignored.
#include "engine/core/component.hpp"

namespace game {

class DungeonLoader : public eng::Component {
  ENG_COMPONENT(DungeonLoader)
 public:
  int LoadLevel = 4;  // the arena's build index

  void start() override;
  void on_trigger_enter(eng::Collider2D& other) override;

  bool entered() const { return entered_; }

 private:
  bool entered_ = false;  // the load has begun; a second touch would start a second load
};

}  // namespace game
