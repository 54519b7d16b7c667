#pragma once
// The ghost: a see-through copy of the hero that runs the player's best run beside them, from the
// best run's replay (the hero's way, kept with it), with a mark where that run ended. It is only
// drawn: it has no body and no collider, so nothing in the run can meet it, and the run plays the
// same with it or without it. It shows while the run and the best run share their start (the same
// content, seed and scene) and the player has it on (GhostOn, on the settings panel).
#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class GameObject;
}

namespace game {

class PlatformerCharacter2D;

class GhostRun : public eng::Component {
  ENG_COMPONENT(GhostRun)
 public:
  eng::Ref<PlatformerCharacter2D> Hero;  // the ghost starts when the hero does
  eng::Ref<eng::GameObject> Mark;        // stands where the best run ended; may be empty

  // The player's switch (GhostOn): shown or hidden at once, the best run still followed.
  void SetShown(bool on);
  bool has_best() const { return !track_.empty(); }

  void start() override;
  void update() override;

 private:
  void show(bool ghost, bool mark);
  std::vector<std::array<int, 2>> track_;
  double every_ = 0.1;
  double started_at_ = 0;
  bool running_ = false;
  bool on_ = true;
  bool ended_ = false;
};

}  // namespace game
