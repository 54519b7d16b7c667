/*
 * Hosts a real engine inside the test's process and steps it by a fixed frame time. Building or
 * restarting a world creates the engine and registers its classes; a scene must then be loaded or
 * created empty before objects can be spawned or found. Scenes and objects belong to the current
 * engine, so references to them end with a restart.
 */
#include "tests/support/scene_world.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/data/content.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/register_engine.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/register_game.hpp"

namespace testsupport {

SceneWorld::SceneWorld(WorldOptions options) : frame_time_(options.frame_time) { restart(options); }

void SceneWorld::restart(const WorldOptions& options) {
  // The old engine is gone before the new one is built, so the two never exist side by side, for
  // instance on one save folder.
  engine.reset();
  eng::EngineOptions o;
  o.content_dir = options.content;
  o.save_dir = options.save_dir;
  o.audio_device = options.audio_device;
  engine = std::make_unique<eng::Runtime>(o);
  eng::register_engine_classes(engine->classes());
  if (options.game_classes) game::register_game_classes(engine->classes());
  if (options.more_classes) options.more_classes(engine->classes());
}

SceneWorld::SceneWorld(double frame_time) : frame_time_(frame_time) { restart(WorldOptions()); }

SceneWorld::~SceneWorld() = default;

eng::Scene& SceneWorld::load(const std::string& name) {
  engine->load_scene(name);
  return scene();
}

eng::Scene& SceneWorld::empty_scene(const std::string& name) {
  engine->set_scene(std::make_unique<eng::Scene>(*engine, name));
  return *engine->scene();
}

eng::Scene& SceneWorld::scene() {
  if (!engine->scene()) throw std::runtime_error("no scene is loaded");
  return *engine->scene();
}

eng::GameObject& SceneWorld::spawn(const std::string& json_text) {
  const nlohmann::json data = nlohmann::json::parse(json_text);
  std::vector<const nlohmann::json*> list;
  if (data.is_array())
    for (const auto& d : data) list.push_back(&d);
  else
    list.push_back(&data);
  eng::GameObject* first = nullptr;
  // The text is parsed before loading begins, so malformed JSON throws with no load left open.
  // Between begin_load and end_load the objects are built as one group; a DataError aborts that
  // group. The first object built is returned.
  scene().begin_load();
  try {
    for (const nlohmann::json* d : list) {
      eng::GameObject& o = eng::build_from_data(scene(), *d, nullptr, "test world");
      if (!first) first = &o;
    }
  } catch (const eng::DataError& e) {
    scene().abort_load();
    ADD_FAILURE() << e.what();
    throw;
  }
  scene().end_load();
  return *first;
}

eng::GameObject& SceneWorld::spawn_template(const std::string& name, eng::Vec2 at) {
  return scene().instantiate(engine->content().template_named(name), at);
}

eng::GameObject& SceneWorld::find(const std::string& path) {
  eng::GameObject* o = scene().find_path(path);
  if (!o) throw std::runtime_error("no object at '" + path + "'");
  return *o;
}

// At 1/60 s a frame, 0.5 s gives 30 frames; rounding keeps a quotient just under 30 from losing
// one.
void SceneWorld::run(double seconds) { frames(static_cast<int>(std::lround(seconds / frame_time_))); }

// The condition is first tested after one frame, so one that already holds still costs a frame. A
// limit of 2 s at 1/60 allows 120 frames.
double SceneWorld::run_until(const std::function<bool()>& done, double max_seconds) {
  const double t0 = now();
  const int n = static_cast<int>(std::lround(max_seconds / frame_time_));
  for (int i = 0; i < n; ++i) {
    frame();
    if (done()) return now() - t0;
  }
  return -1;
}

int SceneWorld::layer(std::string_view name) const { return engine->physics_settings().layer(name); }

}  // namespace testsupport
