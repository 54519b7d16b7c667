#pragma once
// The game-over panel. The first time it is shown it takes over the screen: the run's read-outs and
// controls go, the record display is filled (distance, best distance, cup and bar), the run music
// stops and the menu music starts. Its buttons leave for the menu or a fresh run.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class GameObject;
struct Template;
}  // namespace eng

namespace game {

class DistanceCalculator1;

class GameOverScript : public eng::Component {
  ENG_COMPONENT(GameOverScript)
 public:
  eng::Ref<eng::GameObject> GCrystalsText;  // the run screen's read-outs
  eng::Ref<eng::GameObject> GRubisText;
  eng::Ref<eng::GameObject> GDistanceText;
  eng::Ref<eng::GameObject> pausepanel;  // may be empty
  const eng::Template* MenuMusic = nullptr;
  eng::Ref<eng::GameObject> DisMusic1;  // music players to silence; each may be empty
  eng::Ref<eng::GameObject> DisMusic2;
  eng::Ref<eng::GameObject> DisMusic3;
  eng::Ref<eng::GameObject> DisMusic4;
  eng::Ref<game::DistanceCalculator1> DistanceCalculator1;
  eng::Ref<eng::GameObject> Up;
  eng::Ref<eng::GameObject> Down;
  eng::Ref<eng::GameObject> Dash;
  eng::Ref<eng::GameObject> UpDisabled;
  eng::Ref<eng::GameObject> DownDisabled;
  eng::Ref<eng::GameObject> DashDisabled;
  eng::Ref<eng::GameObject> EnergyBar;

  // The panel's buttons.
  void ToMenu();
  void PlayAgain();

  void on_enable() override;

 private:
  bool prepared_ = false;
};

}  // namespace game
