#pragma once
// The ghost: a see-through copy of the hero that runs the player's best run beside them, from the
// best run's replay (the hero's way, kept with it), with a mark where that run ended. It is only
// drawn: it has no body and no collider, so nothing in the run can meet it, and the run plays the
// same with it or without it. It shows while the run and the best run share their course (the same
// content, seed and scene, and each section laid so far the best run laid there too) and the
// player has it on (GhostOn, on the settings panel). Once this run lays a section the best run did
// not, the ghost and its mark go for the rest of the run: they would run on another course.
#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/data/replay.hpp"

namespace eng {
class GameObject;
}

namespace game {

class LvlManager;
class PlatformerCharacter2D;

class GhostRun : public eng::Component {
  ENG_COMPONENT(GhostRun)
 public:
  eng::Ref<PlatformerCharacter2D> Hero;  // the ghost starts when the hero does
  eng::Ref<eng::GameObject> Mark;        // stands where the best run ended; may be empty

  // The player's switch (GhostOn): shown or hidden at once, the best run still followed.
  void SetShown(bool on);
  bool has_best() const { return !track_.empty(); }
  // This run laid a section the best run did not lay there: the ghost is gone for the run.
  bool parted() const { return parted_; }

  void start() override;
  void update() override;

 private:
  void show(bool ghost, bool mark);
  void follow_course();
  std::vector<std::array<int, 2>> track_;
  std::vector<eng::ReplaySection> course_;  // the best run's
  bool course_known_ = false;               // older replays did not keep it
  eng::Ref<LvlManager> manager_;            // this run's course
  size_t compared_ = 0;                     // this run's sections compared so far
  bool parted_ = false;
  double every_ = 0.1;
  double started_at_ = 0;
  bool running_ = false;
  bool on_ = true;
  bool ended_ = false;
};

}  // namespace game
