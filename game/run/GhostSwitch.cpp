/*
 * Flips the stored GhostOn preference and keeps the label in step with it. Toggle saves the new
 * value first, passes it to the scene's GhostRun if there is one, and then show reads the
 * preference back for the text.
 */
#include "game/run/GhostSwitch.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/run/GhostRun.hpp"

namespace game {

ENG_DESCRIBE(GhostSwitch) {
  c.field("Label", &GhostSwitch::Label);
  c.op("Toggle", &GhostSwitch::Toggle);
}

void GhostSwitch::on_enable() { show(); }

void GhostSwitch::Toggle() {
  // A stored value other than 1 counts as off, so pressing the button then stores 1.
  const bool on = engine().prefs().get(keys::GhostOn) != 1;
  engine().prefs().set(keys::GhostOn, on ? 1 : 0);
  if (GhostRun* ghost = scene().find_component<GhostRun>()) ghost->SetShown(on);
  show();
}

void GhostSwitch::show() {
  if (eng::GameObject* l = Label.get())
    if (auto* t = l->get_component<eng::Text>())
      t->set_text(engine().prefs().get(keys::GhostOn) == 1 ? "Ghost: on" : "Ghost: off");
}

}  // namespace game
