#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/time.hpp"

namespace eng {

class Audio;
class Content;
class ContentCheck;
class LayerNames;
class TemplateSource;
class Input;
class PhysicsSettings;
class PrefStore;
class Scene;
class SceneJob;
class SceneList;
class Ui;
class VirtualInput;

struct EngineOptions {
  std::filesystem::path content_dir;
  std::filesystem::path save_dir;  // empty: the save store lives in memory only
  uint64_t seed = 1;
  bool audio_device = false;  // false: the silent backend
};

// The platform: owns the services and the current scene and runs one frame at a time. Declared
// here for everything that uses it; built in engine/runtime, above every subsystem.
// One frame: input events (fed by the caller) → pointer events → physics steps due → updates →
// delayed calls and routines → render → end-of-frame routines → removals → scene change.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const EngineOptions& options() const { return options_; }
  ClassRegistry& classes() { return classes_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  Content& content() { return *content_; }
  PrefStore& prefs() { return *prefs_; }
  Input& input() { return *input_; }
  VirtualInput& virtual_input() { return *virtual_input_; }
  PhysicsSettings& physics_settings() { return *physics_settings_; }
  // The same services as the core sees them.
  const LayerNames& layer_names() const { return *layer_names_; }
  TemplateSource& templates() { return *templates_; }
  Audio& audio() { return *audio_; }
  Ui& ui() { return *ui_; }

  Scene* scene() { return scene_.get(); }
  // Loads the scene now (tools, tests, start-up). Throws DataError on a bad file.
  void load_scene(const std::string& name);
  // Changes scene at the end of this frame. The new scene is built before the current one goes:
  // a name with no scene file, or a file with bad data, is reported and the game stays where it is.
  void request_scene(const std::string& name) { pending_scene_ = name; }
  const std::string& pending_scene() const { return pending_scene_; }

  // The build indices of content/settings/scenes.json (empty without that file).
  const SceneList& scene_list() const { return *scene_list_; }
  // Builds a scene over the next frames while the current one keeps running, a few units of work
  // at the end of each frame (see SceneJob for its progress); once built, it replaces the current
  // scene at the end of the following frame. Loads run one after another; the first to replace
  // the scene (or a change by name) cancels the others. An index or name with no scene is reported
  // and gives null.
  std::shared_ptr<const SceneJob> load_scene_in_background(int build_index);
  std::shared_ptr<const SceneJob> load_scene_in_background(const std::string& name);
  // Work units (a file, an object entry, a component's fields) a background load does per frame.
  void set_scene_load_budget(size_t units) { scene_load_budget_ = units ? units : 1; }
  size_t scene_load_budget() const { return scene_load_budget_; }

  // Checks the given scenes and everything they and the current scene reach (see ContentCheck),
  // about `seconds_per_frame` of it at the end of each frame. Any change of scene first finishes
  // it, so no other scene starts on content that was not checked. A fault throws DataError out of
  // the frame (or the change) that finds it.
  void start_content_check(std::vector<std::string> scenes, double seconds_per_frame);
  // Runs the rest of the check at once (the headless start, the end of a window run).
  void finish_content_check();
  bool content_check_pending() const { return content_check_ != nullptr; }

  // Problems the player should hear of that do not stop the game (a scene that cannot be loaded):
  // passed to `on_report` when set (the program prints them), else written to standard error.
  void report(const std::string& message);
  std::function<void(const std::string&)> on_report;
  const std::string& last_report() const { return last_report_; }

  // The game asks the program to close (the menu's quit button); the program's loop ends after
  // this frame, and the save store is written as at every exit.
  void request_quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  // Replaces the scene by one built in code (tests, benchmarks).
  void set_scene(std::unique_ptr<Scene> s);

  // One frame of `real_seconds` of wall-clock time (capped at 1/3 s, then scaled).
  void frame(double real_seconds);
  // Called in the render stage of each frame; the window sets it, headless runs leave it empty.
  std::function<void(Scene&)> render;
  // Called when the scene has changed (the window rebinds, tools report).
  std::function<void(Scene&)> scene_changed;
  // Gives a new scene its simulation; set by the engine itself (engine/runtime), so the core
  // never names the physics library.
  std::function<void(Scene&)> make_simulation;

 private:
  EngineOptions options_;
  ClassRegistry classes_;
  Time time_;
  Random random_;
  double accumulator_ = 0;
  std::unique_ptr<Content> content_;
  std::unique_ptr<PrefStore> prefs_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<VirtualInput> virtual_input_;
  std::unique_ptr<PhysicsSettings> physics_settings_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Ui> ui_;
  std::unique_ptr<Scene> scene_;
  std::string pending_scene_;
  std::unique_ptr<SceneList> scene_list_;
  std::vector<std::shared_ptr<SceneJob>> scene_jobs_;
  size_t scene_load_budget_ = 24;
  std::unique_ptr<ContentCheck> content_check_;
  double content_check_seconds_ = 0;
  std::string last_report_;
  bool quit_requested_ = false;

  void change_scene_now();
  void step_scene_jobs();
  void go_live(SceneJob& job);  // the built scene replaces the current one
  void cancel_scene_jobs(const SceneJob* except = nullptr);
  const LayerNames* layer_names_ = nullptr;
  TemplateSource* templates_ = nullptr;
};

}  // namespace eng
