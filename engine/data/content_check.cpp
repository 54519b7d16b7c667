#include "engine/data/content_check.hpp"

#include <chrono>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/content.hpp"
#include "engine/data/scene_loader.hpp"

#include <nlohmann/json.hpp>

namespace eng {

ContentCheck::ContentCheck(Engine& engine, std::vector<std::string> scenes)
    : engine_(engine), scenes_(std::move(scenes)) {}

ContentCheck::~ContentCheck() {
  build_.reset();
  if (scene_) scene_->abort_load();
}

bool ContentCheck::step(double seconds) {
  using clock = std::chrono::steady_clock;
  const clock::time_point until =
      clock::now() + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(seconds));
  while (!done_) {
    done_ = step_once();
    if (clock::now() >= until) break;
  }
  return done_;
}

void ContentCheck::finish() {
  while (!done_) done_ = step_once();
}

bool ContentCheck::step_once() {
  if (next_scene_ < scenes_.size()) {
    if (!scene_) {
      scene_ = std::make_unique<Scene>(engine_, scenes_[next_scene_]);
      scene_->begin_load();
      build_ = std::make_unique<SceneBuild>(*scene_, scenes_[next_scene_]);
    }
    bool built = false;
    try {
      built = build_->step(1);
    } catch (...) {
      build_.reset();
      scene_->abort_load();
      scene_.reset();
      throw;
    }
    if (built) {
      build_.reset();
      scene_->abort_load();
      scene_.reset();
      ++next_scene_;
    }
    return false;
  }
  // Building a prototype may read more templates: they join the end of the list.
  const std::vector<const Template*>& all = engine_.content().templates_read();
  if (next_template_ < all.size()) {
    // A template with parameters is never built alone: each copy is built, with its values, by the
    // scene that places it, and the scenes were built above.
    const Template& t = *all[next_template_++];
    if (!t.data->contains("parameters")) prototype_of(engine_, t);
    return next_template_ == all.size();
  }
  return true;
}

}  // namespace eng
