#include "game/audio/DONT.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

eng::Ref<DONT> DONT::instance_;

ENG_DESCRIBE(DONT) {}

void DONT::awake() {
  if (DONT* existing = instance_.get(); existing && existing != this && &existing->engine() == &engine()) {
    scene().destroy(object());
    return;
  }
  instance_ = this;
  object().set_persistent(true);
}

ENG_DESCRIBE(DontDestroy) {}

// The newcomer of a new scene sees the survivor (carried over before the scene's own objects
// wake) and leaves; the first one plays on.
void DontDestroy::awake() {
  int tagged = 0;
  for (const auto& o : scene().objects())
    if (o->compare_tag(tags::MenuMusic) && !o->removal_pending()) ++tagged;
  if (tagged > 1) {
    scene().destroy(object());
    return;
  }
  object().set_persistent(true);
}

}  // namespace game
