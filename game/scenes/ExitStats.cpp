/*
 * Leaves the screen by build index: LoadLevel starts a routine that asks the engine for a
 * background load, then plays the sound found in awake, if there is one.
 */
#include "game/scenes/ExitStats.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/scene_job.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

// The cast picks the overload without arguments, which passes on the sceneIndex field.
ENG_DESCRIBE(ExitStats) {
  c.field("LeavesSource", &ExitStats::LeavesSource)
      .field("sceneIndex", &ExitStats::sceneIndex)
      .op("LoadLevel", static_cast<void (ExitStats::*)()>(&ExitStats::LoadLevel));
}

void ExitStats::awake() {
  if (eng::GameObject* hit = scene().find(names::HitSound)) LeavesSource = hit->get_component<eng::AudioSource>();
}

void ExitStats::LoadLevel(int index) {
  start_routine(LoadAsynchronously(index));
  if (eng::AudioSource* s = LeavesSource.get()) s->play();
}

eng::Routine ExitStats::LoadAsynchronously(int index) {
  engine().load_scene_in_background(index);
  co_await eng::next_frame();
}

}  // namespace game
