#pragma once
// The real engine in the test's process: the built content (or another content folder), the
// engine's classes and the game's (or only the engine's, and any of the test's own), an empty
// scene to build objects in or a scene file loaded as the game loads it, and a fixed frame loop.
//
//   testsupport::SceneWorld w;             // no scene yet: write save keys the scene reads first
//   w.prefs().set<int>(game::keys::MuteMusic, 1);
//   w.load("Game");
//   w.run(0.5);
//
// Objects are described in the same JSON form as scenes (spawn), or copied from a template.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"

namespace testsupport {

struct WorldOptions {
  std::filesystem::path content = VOSKARI_CONTENT_DIR;    // the built content
  std::filesystem::path save_dir;                         // empty: a fresh store in memory
  bool audio_device = false;                              // true: OpenAL (its null device without a sound card)
  bool game_classes = true;                               // false: the engine's classes only
  std::function<void(eng::ClassRegistry&)> more_classes;  // a test's own classes
  double frame_time = 1.0 / 60;

  // WorldOptions().saved_in(dir).with_sound_device()
  WorldOptions& content_from(std::filesystem::path dir) {
    content = std::move(dir);
    return *this;
  }
  WorldOptions& saved_in(std::filesystem::path dir) {
    save_dir = std::move(dir);
    return *this;
  }
  WorldOptions& with_sound_device() {
    audio_device = true;
    return *this;
  }
  WorldOptions& engine_classes_only() {
    game_classes = false;
    return *this;
  }
  WorldOptions& with_classes(std::function<void(eng::ClassRegistry&)> add) {
    more_classes = std::move(add);
    return *this;
  }
};

class SceneWorld {
 public:
  explicit SceneWorld(WorldOptions options = {});
  explicit SceneWorld(double frame_time);
  virtual ~SceneWorld();
  SceneWorld(const SceneWorld&) = delete;
  SceneWorld& operator=(const SceneWorld&) = delete;

  // A new engine of those options in place of this one, with no scene yet; the frame time stays.
  void restart(const WorldOptions& options);

  // Loads a scene file of the content now, as the game does. Throws DataError for a bad file.
  eng::Scene& load(const std::string& name);
  // An empty scene of that name, to build objects in.
  eng::Scene& empty_scene(const std::string& name = "Test");

  eng::Scene& scene();
  eng::PrefStore& prefs() { return engine->prefs(); }

  // Builds objects from scene-style JSON (one object or a list); they go live together. A bad
  // description fails the test and throws.
  eng::GameObject& spawn(const std::string& json_text);
  // A copy of a content template (content/templates/NAME.json) at a position.
  eng::GameObject& spawn_template(const std::string& name, eng::Vec2 at = {0, 0});

  // The object at a path of the scene, or one of its components; throws when there is none.
  eng::GameObject& find(const std::string& path);
  template <class T>
  T& get(const std::string& path) {
    T* c = find(path).get_component<T>();
    if (!c) throw std::runtime_error("'" + path + "' has no such component");
    return *c;
  }
  // Whether the object at that path is active in the hierarchy; throws when there is none.
  bool shown(const std::string& path) { return find(path).active_in_hierarchy(); }

  virtual void frame() { engine->frame(frame_time_); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Runs frames until `seconds` of frame time have passed (to the nearest frame).
  void run(double seconds);
  // Runs until `done` holds (checked after each frame); the time it took, or -1 if it never did.
  double run_until(const std::function<bool()>& done, double max_seconds);
  double now() const { return engine->time().time; }
  double frame_time() const { return frame_time_; }

  int layer(std::string_view name) const;

  std::unique_ptr<eng::Engine> engine;

 private:
  double frame_time_;
};

}  // namespace testsupport
