#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class AudioSource;
class GameObject;
class RectTransform;
}  // namespace eng

namespace game {

// The run screen's canvas behaviour: the placement of the jump, slide and dash buttons for left- or
// right-handed play (kept in the save store), the opening menu's start button and its settings panel.
class CanvasButtons : public eng::Component {
  ENG_COMPONENT(CanvasButtons)
 public:
  eng::Ref<eng::GameObject> pausebutton;
  eng::Ref<eng::GameObject> EnergyBar;
  eng::Ref<eng::GameObject> menu;      // the opening menu with the start button
  eng::Ref<eng::GameObject> Settings;  // the settings panel opened from the opening menu
  eng::Ref<eng::GameObject> Up;
  eng::Ref<eng::GameObject> Down;
  eng::Ref<eng::GameObject> Dash;
  eng::Ref<eng::GameObject> UpDisabled;
  eng::Ref<eng::GameObject> DownDisabled;
  eng::Ref<eng::GameObject> DashDisabled;
  eng::Ref<eng::GameObject> ControlsLeft;  // the layout buttons of the settings panel
  eng::Ref<eng::GameObject> ControlsRight;
  int ControlsLeftInt = 0;
  int ControlsRightInt = 0;
  eng::Ref<eng::RectTransform> DashRectTransform;
  eng::Ref<eng::RectTransform> UpRectTransform;
  eng::Ref<eng::RectTransform> DownRectTransform;
  eng::Ref<eng::RectTransform> DashDisabledRectTransform;
  eng::Ref<eng::RectTransform> UpDisabledRectTransform;
  eng::Ref<eng::RectTransform> DownDisabledRectTransform;
  eng::Ref<eng::GameObject> Avalanche;  // may be empty
  int DashUnlock = 0;
  eng::Ref<eng::AudioSource> LeavesSource;  // the click sound

  void StartRun();
  void SetControlsRight();
  void SetControlsLeft();
  void Settings1();
  void ReturnFromSettings1();

  void start() override;

  struct Placement;  // one row of the layout table

 private:
  // Saves the choice, marks its layout button and moves the action buttons and their twins.
  void choose_layout(bool right);
};

}  // namespace game
