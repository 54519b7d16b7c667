/*
 * Saves the 1 that stops TutorialStarter redirecting later runs; a repeated contact just writes
 * the same value again.
 */
#include "game/run/pickups/FirstRuby.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"

namespace game {

ENG_DESCRIBE(FirstRuby) {}

void FirstRuby::on_trigger_enter(eng::Collider2D& other) { engine().prefs().set<int>(keys::TutorialIsFinished, 1); }

}  // namespace game
