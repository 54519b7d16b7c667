#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/player/control_layout.hpp"

namespace eng {
class AudioSource;
class Engine;
class GameObject;
class RectTransform;
}  // namespace eng

namespace game {

// The run screen's canvas behaviour. It owns the screen's panels: the opening menu with the start
// button, the run's counters and controls, pause (through the time scale), the settings panel as
// opened from the opening menu, from pause and from game over, declining the revive offer, and the
// tutorial's skip. It also places the action buttons for left- or right-handed play, under the
// hero's feet so that they never hide the hero or the course ahead, and again when the window turns.
// Escape pauses a run and backs out of the panel on top.
class CanvasButtons : public eng::Component {
  ENG_COMPONENT(CanvasButtons)
 public:
  eng::Ref<eng::GameObject> pausepanel;
  eng::Ref<eng::GameObject> pausebutton;
  eng::Ref<eng::GameObject> distance;  // the run's read-outs
  eng::Ref<eng::GameObject> Crystals;
  eng::Ref<eng::GameObject> Rubies;
  eng::Ref<eng::GameObject> EnergyBar;
  eng::Ref<eng::GameObject> menu;  // the opening menu with the start button
  eng::Ref<eng::GameObject> Settings;
  eng::Ref<eng::GameObject> SettingsFromPause;
  eng::Ref<eng::GameObject> SettingsFromGameOver;
  eng::Ref<eng::GameObject> GameOver;
  eng::Ref<eng::GameObject> Continue;  // the revive offer, removed when declined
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
  // The attack buttons follow the hand too (each may be empty).
  eng::Ref<eng::RectTransform> CastRectTransform;
  eng::Ref<eng::RectTransform> CastAirRectTransform;
  eng::Ref<eng::RectTransform> SkillRectTransform;
  eng::Ref<eng::GameObject> Avalanche;  // may be empty
  eng::Ref<eng::GameObject> MenuMusic;  // at start: the object tagged "MenuMusic"
  eng::Ref<eng::GameObject> GameMusic;
  int DashUnlock = 0;
  eng::Ref<eng::AudioSource> LeavesSource;  // the click sound

  void StartRun();
  void SetControlsRight();
  void SetControlsLeft();
  void Pause1();
  void UNPause1();
  void Refresh();
  void Menu();
  void Cancel();
  void Settings1();
  void ReturnFromSettings1();
  void SettingsFromPause1();
  void ReturnFromSettingsToPause();
  void SettingsFromGameOver1();
  void ReturnFromSettingsToGameOver();
  void Skip();

  // While the run is going: pause it (the window lost focus). True when it paused.
  bool pause_if_running();
  // Escape: pause a run, or back out of the panel on top. True when it did something.
  bool back();

  void start() override;
  void update() override;

 private:
  // Saves the choice, marks its layout button and moves the action buttons and their twins.
  void choose_layout(bool right);
  // Puts the action buttons where the hand and the window's shape want them.
  void place_controls();
  void click();
  bool right_handed_ = false;
  bool upright_ = false;
  UprightCanvas canvas_;
};

// The window lost focus: pause the scene's run if one is going and write the save at once.
void pause_for_focus_loss(eng::Engine& engine);

}  // namespace game
