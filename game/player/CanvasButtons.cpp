/*
 * Drives the run screen's canvas from opening menu to run. At start() the saved handedness is
 * read, applied through choose_layout() and written back, and the run's controls are hidden;
 * StartRun() later swaps the menu for those controls and releases the hero. The two layout
 * operations go through the same choose_layout(), so the save store, the button tints and the
 * button positions change together. The settings panel and the menu replace each other, one shown
 * while the other is hidden.
 */
#include "game/player/CanvasButtons.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

// Where one button and its greyed twin go: the anchor (both corners) and the anchored position.
struct CanvasButtons::Placement {
  eng::Vec2 anchor;
  // Counted from the anchor: x = -17 at the bottom right lies left of that corner, x = 20 at the
  // bottom left lies right of it.
  eng::Vec2 position;
};

namespace {
using Placement = CanvasButtons::Placement;

// Right-handed: jump above slide at the bottom right, dash at the bottom left. Left-handed mirrors it.
constexpr eng::Vec2 bottom_right{1, 0}, bottom_left{0, 0};
// Within a layout jump and slide share their x, and jump sits 35 higher (36 against 1).
const Placement right_jump{bottom_right, {-17, 36}};
const Placement right_slide{bottom_right, {-17, 1}};
const Placement right_dash{bottom_left, {20, 0}};
const Placement left_jump{bottom_left, {74, 36}};
const Placement left_slide{bottom_left, {74, 1}};
const Placement left_dash{bottom_right, {-71, 1}};

constexpr eng::Color chosen_tint{0.062f, 1, 0.909f, 1};
constexpr eng::Color other_tint{1, 1, 1, 1};

// An empty reference is skipped, so a scene may leave any of these objects unset.
void show(const eng::Ref<eng::GameObject>& o, bool shown) {
  if (o) o->set_active(shown);
}

// A button without an Image keeps its look; the layout is still applied.
void tint(const eng::Ref<eng::GameObject>& button, eng::Color c) {
  if (!button) return;
  if (auto* image = button->get_component<eng::Image>()) image->set_color(c);
}

void place(const eng::Ref<eng::RectTransform>& rect, const Placement& p) {
  if (!rect) return;
  rect->set_anchored_position(p.position);
  rect->set_anchor_min(p.anchor);
  rect->set_anchor_max(p.anchor);
}
}  // namespace

// The operation names are the strings a button binding uses to call into this class, so renaming
// one here breaks the data that names it.
ENG_DESCRIBE(CanvasButtons) {
  c.field("pausebutton", &CanvasButtons::pausebutton)
      .field("EnergyBar", &CanvasButtons::EnergyBar)
      .field("menu", &CanvasButtons::menu)
      .field("Settings", &CanvasButtons::Settings)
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
      .field("Avalanche", &CanvasButtons::Avalanche)
      .field("DashUnlock", &CanvasButtons::DashUnlock)
      .field("LeavesSource", &CanvasButtons::LeavesSource)
      .op("StartRun", &CanvasButtons::StartRun)
      .op("SetControlsRight", &CanvasButtons::SetControlsRight)
      .op("SetControlsLeft", &CanvasButtons::SetControlsLeft)
      .op("Settings1", &CanvasButtons::Settings1)
      .op("ReturnFromSettings1", &CanvasButtons::ReturnFromSettings1);
}

void CanvasButtons::start() {
  // The stored layout. Right-handed needs ControlsRight = 1; a fresh save (both 0) and a save
  // that claims both (never written by the game) start left-handed, and the choice is stored.
  eng::PrefStore& prefs = engine().prefs();
  // The field's present value is the fallback, so a value set in the scene decides when the key is
  // missing.
  ControlsLeftInt = prefs.get_int(keys::ControlsLeft, ControlsLeftInt);
  ControlsRightInt = prefs.get_int(keys::ControlsRight, ControlsRightInt);
  // Stored right/left of 1/0 gives right-handed; 1/1 falls to the left branch and is rewritten as
  // 0/1.
  if (ControlsRightInt == 1 && ControlsLeftInt != 1)
    SetControlsRight();
  else
    SetControlsLeft();

  // A found object replaces whatever the field held; without one the scene's own reference stays.
  if (eng::GameObject* hit = scene().find(names::HitSound)) LeavesSource = hit->get_component<eng::AudioSource>();

  // The opening menu: the run's controls stay hidden until the start button is pressed.
  show(EnergyBar, false);
  show(pausebutton, false);
  show(Up, false);
  show(Down, false);
  show(Dash, false);
}

// Setting the controller's flag lets its next physics step raise the speed limit from 0. With no
// hero or controller in the scene the screen still switches over.
void CanvasButtons::StartRun() {
  if (eng::GameObject* hero = scene().find(names::Character))
    if (auto* controller = hero->get_component<PlatformerCharacter2D>()) controller->StartRun = true;
  // Read at the press, not in start(), so the dash button follows the save as it stands now; only
  // the exact value 1 shows it.
  DashUnlock = engine().prefs().get_int(keys::DashUnlock, 0);
  show(menu, false);
  show(EnergyBar, true);
  show(pausebutton, true);
  show(Up, true);
  show(Down, true);
  show(Dash, DashUnlock == 1);
  if (Avalanche) Avalanche->set_active(true);
}

void CanvasButtons::SetControlsRight() { choose_layout(true); }

void CanvasButtons::SetControlsLeft() { choose_layout(false); }

// The store holds the current choice; the two Int fields keep what start() read.
void CanvasButtons::choose_layout(bool right) {
  eng::PrefStore& prefs = engine().prefs();
  // Both flags are written every time, so exactly one is 1 and the test in start() finds the same
  // layout again.
  prefs.set_int(keys::ControlsRight, right ? 1 : 0);
  prefs.set_int(keys::ControlsLeft, right ? 0 : 1);
  tint(right ? ControlsRight : ControlsLeft, chosen_tint);
  tint(right ? ControlsLeft : ControlsRight, other_tint);
  const Placement& jump = right ? right_jump : left_jump;
  const Placement& slide = right ? right_slide : left_slide;
  const Placement& dash = right ? right_dash : left_dash;
  place(UpRectTransform, jump);
  place(DownRectTransform, slide);
  place(DashRectTransform, dash);
  // The greyed twins get the same placements, so a twin shown instead of its button appears in the
  // same spot.
  place(UpDisabledRectTransform, jump);
  place(DownDisabledRectTransform, slide);
  place(DashDisabledRectTransform, dash);
}

void CanvasButtons::Settings1() {
  show(menu, false);
  show(Settings, true);
  if (LeavesSource) LeavesSource->play();
}

void CanvasButtons::ReturnFromSettings1() {
  show(menu, true);
  show(Settings, false);
}

}  // namespace game
