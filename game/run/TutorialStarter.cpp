#include "game/run/TutorialStarter.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/run/scene_flow.hpp"

namespace game {

ENG_DESCRIBE(TutorialStarter) { c.field("TutorialIsFinished", &TutorialStarter::TutorialIsFinished); }

void TutorialStarter::awake() {
  TutorialIsFinished = engine().prefs().get<int>(keys::TutorialIsFinished, TutorialIsFinished);
  // Before the first frame the scene is the one the program was asked to start on.
  const bool reached_by_playing = engine().time().frame > 0;
  if (TutorialIsFinished == 0 && reached_by_playing) load_build_index(*this, scenes::Tutorial);
}

}  // namespace game
