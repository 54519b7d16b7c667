/*
 * Drives the canvas of the run scene: the opening menu, the run's counters and buttons, pause, the
 * settings panels and the revive offer. start applies the stored handedness and hides the run's
 * parts, and StartRun swaps the menu for them. The panel operations mostly switch objects on and
 * off; which panel is on top is not stored, so back and pause_if_running work it out from what is
 * active. Handedness goes through choose_layout, which ends in place_controls, and update calls
 * that again when the window changes shape.
 */
#include "game/run/CanvasButtons.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/player/control_layout.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/run/pickups/DistanceCalculator1.hpp"
#include "game/run/scene_flow.hpp"

namespace game {

namespace {

constexpr eng::Color chosen_tint{0.062f, 1, 0.909f, 1};
constexpr float running_alpha = 0.6f;  // the action buttons let the course show through during a run
constexpr eng::Color other_tint{1, 1, 1, 1};

void show(const eng::Ref<eng::GameObject>& o, bool shown) {
  if (o) o->set_active(shown);
}

void tint(const eng::Ref<eng::GameObject>& button, eng::Color c) {
  if (!button) return;
  if (auto* image = button->get_component<eng::Image>()) image->set_color(c);
}

}  // namespace

ENG_DESCRIBE(CanvasButtons) {
  c.field("pausepanel", &CanvasButtons::pausepanel)
      .field("pausebutton", &CanvasButtons::pausebutton)
      .field("distance", &CanvasButtons::distance)
      .field("Crystals", &CanvasButtons::Crystals)
      .field("Rubies", &CanvasButtons::Rubies)
      .field("EnergyBar", &CanvasButtons::EnergyBar)
      .field("menu", &CanvasButtons::menu)
      .field("Settings", &CanvasButtons::Settings)
      .field("SettingsFromPause", &CanvasButtons::SettingsFromPause)
      .field("SettingsFromGameOver", &CanvasButtons::SettingsFromGameOver)
      .field("GameOver", &CanvasButtons::GameOver)
      .field("Continue", &CanvasButtons::Continue)
      .field("Up", &CanvasButtons::Up)
      .field("Down", &CanvasButtons::Down)
      .field("Dash", &CanvasButtons::Dash)
      .field("UpDisabled", &CanvasButtons::UpDisabled)
      .field("DownDisabled", &CanvasButtons::DownDisabled)
      .field("DashDisabled", &CanvasButtons::DashDisabled)
      .field("ControlsLeft", &CanvasButtons::ControlsLeft)
      .field("ControlsRight", &CanvasButtons::ControlsRight)
      .field("ControlsLeftInt", &CanvasButtons::ControlsLeftInt)
      .field("ControlsRightInt", &CanvasButtons::ControlsRightInt)
      .field("DashRectTransform", &CanvasButtons::DashRectTransform)
      .field("UpRectTransform", &CanvasButtons::UpRectTransform)
      .field("DownRectTransform", &CanvasButtons::DownRectTransform)
      .field("DashDisabledRectTransform", &CanvasButtons::DashDisabledRectTransform)
      .field("UpDisabledRectTransform", &CanvasButtons::UpDisabledRectTransform)
      .field("DownDisabledRectTransform", &CanvasButtons::DownDisabledRectTransform)
      .field("CastRectTransform", &CanvasButtons::CastRectTransform)
      .field("CastAirRectTransform", &CanvasButtons::CastAirRectTransform)
      .field("SkillRectTransform", &CanvasButtons::SkillRectTransform)
      .field("Avalanche", &CanvasButtons::Avalanche)
      .field("MenuMusic", &CanvasButtons::MenuMusic)
      .field("GameMusic", &CanvasButtons::GameMusic)
      .field("DashUnlock", &CanvasButtons::DashUnlock)
      .field("LeavesSource", &CanvasButtons::LeavesSource)
      .op("StartRun", &CanvasButtons::StartRun)
      .op("SetControlsRight", &CanvasButtons::SetControlsRight)
      .op("SetControlsLeft", &CanvasButtons::SetControlsLeft)
      .op("Pause1", &CanvasButtons::Pause1)
      .op("UNPause1", &CanvasButtons::UNPause1)
      .op("Refresh", &CanvasButtons::Refresh)
      .op("Menu", &CanvasButtons::Menu)
      .op("Cancel", &CanvasButtons::Cancel)
      .op("Settings1", &CanvasButtons::Settings1)
      .op("ReturnFromSettings1", &CanvasButtons::ReturnFromSettings1)
      .op("SettingsFromPause1", &CanvasButtons::SettingsFromPause1)
      .op("ReturnFromSettingsToPause", &CanvasButtons::ReturnFromSettingsToPause)
      .op("SettingsFromGameOver1", &CanvasButtons::SettingsFromGameOver1)
      .op("ReturnFromSettingsToGameOver", &CanvasButtons::ReturnFromSettingsToGameOver)
      .op("Skip", &CanvasButtons::Skip);
}

void CanvasButtons::start() {
  // The stored layout. Right-handed needs ControlsRight = 1; a fresh save (both 0) and a save
  // that claims both (never written by the game) start left-handed, and the choice is stored.
  eng::PrefStore& prefs = engine().prefs();
  ControlsLeftInt = prefs.get<int>(keys::ControlsLeft, ControlsLeftInt);
  ControlsRightInt = prefs.get<int>(keys::ControlsRight, ControlsRightInt);
  // Run even when the stored choice already stands, because choosing also tints the buttons and
  // places the controls.
  if (ControlsRightInt == 1 && ControlsLeftInt != 1)
    SetControlsRight();
  else
    SetControlsLeft();

  // A found hit sound replaces the source set in the scene. If it has no AudioSource the clicks
  // are silent, as click tests for that.
  if (eng::GameObject* hit = scene().find(names::HitSound)) LeavesSource = hit->get_component<eng::AudioSource>();

  // The opening menu: the run's counters and controls stay hidden until the start button is pressed.
  show(Crystals, false);
  show(Rubies, false);
  show(distance, false);
  show(EnergyBar, false);
  show(pausebutton, false);
  show(Up, false);
  show(Down, false);
  show(Dash, false);
  // Looked up now because StartRun destroys it when the run's own music begins.
  MenuMusic = scene().find_with_tag(tags::MenuMusic);
}

void CanvasButtons::update() {
  // A window turned upright (or back) re-places the buttons for its shape.
  if (const eng::RectTransform* any = UpRectTransform.get(); any && canvas_.upright(*any) != upright_) place_controls();
  if (engine().input().key_down(eng::Key::escape)) back();
}

void CanvasButtons::StartRun() {
  if (eng::GameObject* hero = scene().find(names::Character))
    if (auto* controller = hero->get_component<PlatformerCharacter2D>()) controller->StartRun = true;
  // Anything but a stored 1 leaves the dash button and the energy bar hidden.
  DashUnlock = engine().prefs().get<int>(keys::DashUnlock, 0);
  show(menu, false);
  show(Crystals, true);
  show(Rubies, true);
  show(distance, true);
  show(EnergyBar, DashUnlock == 1);  // the energy only feeds the dash: no bar before it is bought
  show(pausebutton, true);
  show(Up, true);
  show(Down, true);
  show(Dash, DashUnlock == 1);
  for (const auto* b : {&Up, &Down, &Dash, &UpDisabled, &DownDisabled, &DashDisabled})
    if (*b)
      if (auto* image = (*b)->get_component<eng::Image>()) {
        // A copy with just the alpha changed, so a button keeps its own tint.
        eng::Color c = image->color;
        c.a = running_alpha;
        image->set_color(c);
      }
  if (Avalanche) Avalanche->set_active(true);
  if (eng::GameObject* music = MenuMusic.get()) scene().destroy(*music);
  show(GameMusic, true);
}

// Hiding the pause button also tells pause_if_running that there is nothing to pause; UNPause1
// undoes each step.
void CanvasButtons::Pause1() {
  show(pausepanel, true);
  show(pausebutton, false);
  engine().time().time_scale = 0;
  click();
}

void CanvasButtons::UNPause1() {
  show(pausepanel, false);
  show(pausebutton, true);
  engine().time().time_scale = 1;
  click();
}

void CanvasButtons::Refresh() { UNPause1(); }

void CanvasButtons::Menu() {
  show(pausepanel, false);
  show(pausebutton, true);
  show(distance, false);
  // The time scale belongs to the engine and not to this scene, so a 0 left from the pause would
  // hold on after it.
  engine().time().time_scale = 1;
  click();
}

// Turns down the revive offer. Once the offer is destroyed and game over is up, back no longer
// takes this branch.
void CanvasButtons::Cancel() {
  show(GameOver, true);
  show(distance, false);
  if (eng::GameObject* offer = Continue.get()) scene().destroy(*offer);
  click();
}

void CanvasButtons::SetControlsRight() { choose_layout(true); }

void CanvasButtons::SetControlsLeft() { choose_layout(false); }

// The one place where handedness changes. Both keys are written as a pair so that exactly one is
// 1: right stores ControlsRight 1 and ControlsLeft 0, left the reverse.
void CanvasButtons::choose_layout(bool right) {
  eng::PrefStore& prefs = engine().prefs();
  prefs.set<int>(keys::ControlsRight, right ? 1 : 0);
  prefs.set<int>(keys::ControlsLeft, right ? 0 : 1);
  tint(right ? ControlsRight : ControlsLeft, chosen_tint);
  tint(right ? ControlsLeft : ControlsRight, other_tint);
  // The same two buttons on the settings panels of pause and game over.
  for (const auto* panel : {&SettingsFromPause, &SettingsFromGameOver}) {
    if (!*panel) continue;
    tint((*panel)->find_child(right ? "Frame/ControlsRight" : "Frame/ControlsLeft"), chosen_tint);
    tint((*panel)->find_child(right ? "Frame/ControlsLeft" : "Frame/ControlsRight"), other_tint);
  }
  // Set before the call, since place_controls reads it.
  right_handed_ = right;
  place_controls();
}

// Records in upright_ the shape it placed for, which update compares with the current one. Without
// a transform for Up the canvas counts as not upright.
void CanvasButtons::place_controls() {
  const eng::RectTransform* any = UpRectTransform.get();
  upright_ = any && canvas_upright(*any);
  auto put = [&](const eng::Ref<eng::RectTransform>& rect, ControlSlot slot) {
    place_control(rect.get(), control_place(ControlScreen::run, slot, right_handed_, upright_));
  };
  put(UpRectTransform, ControlSlot::jump);
  put(DownRectTransform, ControlSlot::slide);
  put(DashRectTransform, ControlSlot::dash);
  // The disabled twins and both cast buttons share slots with their partners, so swapping one for
  // the other does not shift it on screen.
  put(UpDisabledRectTransform, ControlSlot::jump);
  put(DownDisabledRectTransform, ControlSlot::slide);
  put(DashDisabledRectTransform, ControlSlot::dash);
  put(CastRectTransform, ControlSlot::leaf);
  put(CastAirRectTransform, ControlSlot::leaf);
  put(SkillRectTransform, ControlSlot::knives);
}

void CanvasButtons::Settings1() {
  show(menu, false);
  show(Settings, true);
  click();
}

void CanvasButtons::ReturnFromSettings1() {
  show(menu, true);
  show(Settings, false);
}

// Swaps panels only: time stays stopped and the pause button hidden, so the way out is back
// through pause.
void CanvasButtons::SettingsFromPause1() {
  show(pausepanel, false);
  show(SettingsFromPause, true);
  click();
}

void CanvasButtons::ReturnFromSettingsToPause() {
  show(pausepanel, true);
  show(SettingsFromPause, false);
}

void CanvasButtons::SettingsFromGameOver1() {
  show(SettingsFromGameOver, true);
  show(GameOver, false);
}

void CanvasButtons::ReturnFromSettingsToGameOver() {
  show(SettingsFromGameOver, false);
  show(GameOver, true);
}

// Hides the pause button first, so a focus loss before the next scene arrives does not pause.
void CanvasButtons::Skip() {
  show(pausebutton, false);
  // Gives 2 rubies with the bonus on and X2Upgrades at 3 or more; with X2Upgrades at 2 it is still
  // 1. Nothing is added if no counter is found.
  if (DistanceCalculator1* counter = find_run_counter(scene()))
    counter->EarnedRubies += (counter->X2Bonus && counter->X2Upgrades > 2) ? 2 : 1;
  engine().prefs().set<int>(keys::TutorialIsFinished, 1);
  load_build_index(*this, scenes::StatsAfterRun);
}

void CanvasButtons::click() {
  if (LeavesSource) LeavesSource->play();
}

namespace {
// Takes the parents into account, so a panel under a hidden one does not count as up.
bool up(const eng::Ref<eng::GameObject>& o) { return o && o->active_in_hierarchy(); }
}  // namespace

// Serves both the back key and a lost focus, so a repeated call must do nothing: after the first
// one the pause button is hidden and the answer is false.
bool CanvasButtons::pause_if_running() {
  // Running: the pause button is there to press. Not before the start, in a panel or while dying.
  if (!up(pausebutton) || up(pausepanel) || engine().time().time_scale == 0) return false;
  Pause1();
  return true;
}

// One press closes one layer. From settings opened in pause, the first press returns to the pause
// panel, the second resumes the run and a third pauses it again. False means that nothing was
// closed and no run was paused.
bool CanvasButtons::back() {
  // The panel on top first: a settings panel, then pause, then the revive offer.
  if (up(SettingsFromGameOver)) {
    ReturnFromSettingsToGameOver();
  } else if (up(SettingsFromPause)) {
    ReturnFromSettingsToPause();
  } else if (up(Settings)) {
    ReturnFromSettings1();
  } else if (up(pausepanel)) {
    UNPause1();
  } else if (up(Continue) && !up(GameOver)) {
    Cancel();
  } else {
    return pause_if_running();
  }
  return true;
}

// The flush runs even with no scene or canvas, as the system may end an app in the background
// without a further call.
void pause_for_focus_loss(eng::Engine& engine) {
  if (eng::Scene* s = engine.scene())
    if (auto* canvas = s->find_component<CanvasButtons>()) canvas->pause_if_running();
  engine.prefs().flush();
}

}  // namespace game
