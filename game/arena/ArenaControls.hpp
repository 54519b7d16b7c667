#pragma once
// The arena's on-screen controls: placed for the stored hand and the window's shape, in the strip
// of earth under the floor so that they never hide the hero, the den or the fight, and placed again
// when the window turns. The dash button and the energy bar show only once the dash is bought, as
// in the run.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/player/control_layout.hpp"

namespace eng {
class GameObject;
}

namespace game {

class ArenaControls : public eng::Component {
  ENG_COMPONENT(ArenaControls)
 public:
  eng::Ref<eng::GameObject> Up;
  eng::Ref<eng::GameObject> UpDisabled;
  eng::Ref<eng::GameObject> Down;
  eng::Ref<eng::GameObject> DownDisabled;
  eng::Ref<eng::GameObject> Dash;
  eng::Ref<eng::GameObject> DashDisabled;
  eng::Ref<eng::GameObject> Cast;
  eng::Ref<eng::GameObject> CastAir;
  eng::Ref<eng::GameObject> Skill;
  eng::Ref<eng::GameObject> WalkLeft;
  eng::Ref<eng::GameObject> WalkRight;
  eng::Ref<eng::GameObject> EnergyBar;
  eng::Ref<eng::GameObject> HealthBar;  // takes the energy bar's place while that is hidden
  bool RightHanded = false;  // from the save at start
  int DashUnlock = 0;        // from the save at start

  void start() override;
  void update() override;

 private:
  void place();
  bool upright_ = false;
  eng::Ref<eng::RectTransform> up_rect_;  // Up's, looked up once
  UprightCanvas canvas_;
};

}  // namespace game
