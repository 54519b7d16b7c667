/*
 * Turns the run screen into the game-over screen when the panel is first enabled. That first pass
 * hides the run's objects, fills the record display, pays out experience and swaps the music;
 * prepared_ makes later enables return at once. The two buttons then leave through the shared
 * scene loading functions.
 */
#include "game/run/GameOverScript.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "game/progression/level/experience.hpp"
#include "game/run/pickups/DistanceCalculator1.hpp"
#include "game/run/scene_flow.hpp"

namespace game {

namespace {
void hide(const eng::Ref<eng::GameObject>& o) {
  // An empty reference is skipped, so a scene may leave out some of these objects.
  if (o) o->set_active(false);
}
}  // namespace

ENG_DESCRIBE(GameOverScript) {
  using G = GameOverScript;
  c.field("GCrystalsText", &G::GCrystalsText)
      .field("GRubisText", &G::GRubisText)
      .field("GDistanceText", &G::GDistanceText)
      .field("pausepanel", &G::pausepanel)
      .field("MenuMusic", &G::MenuMusic)
      .field("DisMusic1", &G::DisMusic1)
      .field("DisMusic2", &G::DisMusic2)
      .field("DisMusic3", &G::DisMusic3)
      .field("DisMusic4", &G::DisMusic4)
      .field("DistanceCalculator1", &G::DistanceCalculator1)
      .field("Up", &G::Up)
      .field("Down", &G::Down)
      .field("Dash", &G::Dash)
      .field("UpDisabled", &G::UpDisabled)
      .field("DownDisabled", &G::DownDisabled)
      .field("DashDisabled", &G::DashDisabled)
      .field("EnergyBar", &G::EnergyBar)
      .op("ToMenu", &G::ToMenu)
      .op("PlayAgain", &G::PlayAgain);
}

void GameOverScript::on_enable() {
  // Once: coming back from the settings panel shows the panel again as it was.
  if (prepared_) return;
  // Guards the payout as well as the display: without it, each return from the settings panel
  // would award the same distance again and start another menu music player.
  prepared_ = true;
  hide(GCrystalsText);
  hide(GRubisText);
  hide(GDistanceText);
  // A counter already assigned is kept; the scene is searched only when the field is empty.
  if (!DistanceCalculator1) DistanceCalculator1 = find_run_counter(scene());
  // The game:: prefix is needed because the field of the same name hides the class inside this
  // method.
  if (game::DistanceCalculator1* counter = DistanceCalculator1.get()) {
    counter->SetScoreSlider();
    // The run's distance becomes experience here, once: the panel shows only after the last death.
    if (run_scene_pays_experience(scene().name())) award_run_experience(engine().prefs(), counter->distance);
  }
  if (MenuMusic) scene().try_instantiate(*MenuMusic, object().position());
  for (const auto* music : {&DisMusic1, &DisMusic2, &DisMusic3, &DisMusic4}) hide(*music);
  hide(pausepanel);
  for (const auto* control : {&Up, &Down, &Dash, &UpDisabled, &DownDisabled, &DashDisabled, &EnergyBar}) hide(*control);
}

void GameOverScript::ToMenu() { load_menu(*this); }

void GameOverScript::PlayAgain() { load_run(*this); }

}  // namespace game
