#include "game/ads/Admanager.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace game {

eng::Ref<Admanager> Admanager::instance_;

ENG_DESCRIBE(Admanager) {}

// A scene that brings its own manager while one survives from before keeps the old one: the
// newcomer removes itself instead of piling up copies scene after scene.
void Admanager::awake() {
  if (Admanager* existing = instance_.get(); existing && existing != this && &existing->engine() == &engine()) {
    scene().destroy(object());
    return;
  }
  instance_ = this;
  object().set_persistent(true);
}

}  // namespace game
