/*
 * Turns load progress into a bar, a percentage and a text, and runs the routine that shows them.
 * Each frame the job's progress goes through loading_display and out to the loader's fields by
 * pointer, so the loader must outlive the routine's use of them.
 */
#include "game/scenes/loading_display.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/data/scene_job.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace game {

// Progress 0.45 gives 0.45 / 0.9 = 0.5, shown as "50%". NaN is turned into 0 first, because clamp
// would let it through to lround.
LoadingDisplay loading_display(float load_progress) {
  LoadingDisplay d;
  const float p = std::isnan(load_progress) ? 0.f : load_progress / load_progress_full;
  d.bar = std::clamp(p, 0.f, 1.f);
  d.percent = d.bar * 100;
  d.text = std::to_string(std::lround(d.percent)) + "%";
  return d;
}

namespace {
void show(const LoadingScreenParts& parts, float progress) {
  const LoadingDisplay d = loading_display(progress);
  if (eng::Slider* s = parts.slider->get()) s->set_value(d.bar);
  *parts.lol = d.percent;
  if (eng::Text* t = parts.progText->get()) t->set_text(d.text);
}
}  // namespace

eng::Routine load_with_progress(eng::Component& loader, int sceneIndex, LoadingScreenParts parts, bool old_style) {
  eng::Engine& engine = loader.engine();
  const std::shared_ptr<const eng::SceneJob> job = engine.load_scene_in_background(sceneIndex);
  // Asked for while paused: the next scene starts running.
  if (old_style) engine.time().time_scale = 1;
  if (!job) co_return;
  eng::GameObject* screen = parts.loadingScreen->get();
  if (!screen) co_return;  // the load goes on without a progress display
  screen->set_active(true);
  while (!job->done()) {
    if (job->failed() || job->cancelled()) {
      // Looked up again because frames may have passed since the screen was first fetched.
      if (eng::GameObject* s = parts.loadingScreen->get()) s->set_active(false);
      co_return;
    }
    show(parts, job->progress());
    co_await eng::next_frame();
  }
}

}  // namespace game
