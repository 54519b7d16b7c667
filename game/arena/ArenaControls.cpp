/*
 * Reads the stored hand and dash purchase once in start(), hides the dash parts if needed, then
 * lays the buttons out through place(). After that update() compares the canvas shape with
 * upright_, the shape place() last used, and lays out again when they differ. A change in the save
 * therefore shows only at the next start.
 */
#include "game/arena/ArenaControls.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/player/control_layout.hpp"
#include "game/progress/keys.hpp"

namespace game {

ENG_DESCRIBE(ArenaControls) {
  using A = ArenaControls;
  c.field("Up", &A::Up)
      .field("UpDisabled", &A::UpDisabled)
      .field("Down", &A::Down)
      .field("DownDisabled", &A::DownDisabled)
      .field("Dash", &A::Dash)
      .field("DashDisabled", &A::DashDisabled)
      .field("Cast", &A::Cast)
      .field("CastAir", &A::CastAir)
      .field("Skill", &A::Skill)
      .field("WalkLeft", &A::WalkLeft)
      .field("WalkRight", &A::WalkRight)
      .field("EnergyBar", &A::EnergyBar)
      .field("HealthBar", &A::HealthBar)
      .field("RightHanded", &A::RightHanded)
      .field("DashUnlock", &A::DashUnlock);
}

void ArenaControls::start() {
  // The hand chosen on the settings panel; the run stores it (a fresh save plays left-handed).
  eng::PrefStore& prefs = engine().prefs();
  // Right needs its own key at 1 and the left key at anything but 1; with both at 1, or neither,
  // the layout is left-handed.
  RightHanded = prefs.get<int>(keys::ControlsRight, 0) == 1 && prefs.get<int>(keys::ControlsLeft, 0) != 1;
  DashUnlock = prefs.get<int>(keys::DashUnlock, 0);
  if (DashUnlock != 1) {
    for (const auto* o : {&Dash, &DashDisabled, &EnergyBar})
      if (*o) (*o)->set_active(false);
    // The health bar moves up into the empty place, so the corner reads as one bar.
    eng::RectTransform* energy = EnergyBar ? EnergyBar->get_component<eng::RectTransform>() : nullptr;
    eng::RectTransform* health = HealthBar ? HealthBar->get_component<eng::RectTransform>() : nullptr;
    // place() does not touch the two bars, so this move holds through later layouts.
    if (energy && health) health->set_anchored_position(energy->anchored_position);
  }
  place();
}

void ArenaControls::update() {
  // The handle is empty until Up's rect is found, and again if that rect goes, so the lookup is
  // retried then; without it no new layout is triggered.
  if (!up_rect_)
    if (const eng::GameObject* up = Up.get()) up_rect_ = up->get_component<eng::RectTransform>();
  const eng::RectTransform* rect = up_rect_.get();
  if (rect && canvas_.upright(*rect) != upright_) place();
}

void ArenaControls::place() {
  const eng::GameObject* up = Up.get();
  const eng::RectTransform* any = up ? up->get_component<eng::RectTransform>() : nullptr;
  upright_ = any && canvas_upright(*any);
  // An unset control is skipped. A button and its disabled twin get the same slot, so swapping one
  // for the other does not shift it on screen.
  auto put = [&](const eng::Ref<eng::GameObject>& o, ControlSlot slot) {
    if (eng::GameObject* g = o.get())
      place_control(g->get_component<eng::RectTransform>(), control_place(ControlScreen::arena, slot, RightHanded, upright_));
  };
  put(Up, ControlSlot::jump);
  put(UpDisabled, ControlSlot::jump);
  put(Down, ControlSlot::slide);
  put(DownDisabled, ControlSlot::slide);
  put(Dash, ControlSlot::dash);
  put(DashDisabled, ControlSlot::dash);
  put(Cast, ControlSlot::leaf);
  put(CastAir, ControlSlot::leaf);
  put(Skill, ControlSlot::knives);
  put(WalkLeft, ControlSlot::walk_left);
  put(WalkRight, ControlSlot::walk_right);
}

}  // namespace game
