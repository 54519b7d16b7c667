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
class LayerNames;
class TemplateSource;
class Input;
class PhysicsSettings;
class Profile;
class PrefStore;
class Scene;
class SceneJob;
class SceneList;
struct Services;
class Ui;
class VirtualInput;

struct EngineOptions {
  std::filesystem::path content_dir;
  std::filesystem::path save_dir;  // empty: the save store lives in memory only
  uint64_t seed = 1;
  bool audio_device = false;  // false: the silent backend
  // Headless runs: the save store's once-a-second flush waits for a second of the wall clock too
  // (see PrefStore::maybe_flush); the window flushes once a second of its own time.
  bool flush_on_wall_clock = false;
};

// The engine as everything it runs sees it: the options, the clock, the random numbers, the class
// registry, the current scene, and the parts of every floor (physics settings, input, the store,
// audio, UI, content, services) by reference. It owns only what is core's; the parts are built,
// owned and stepped by the Runtime (engine/runtime), which stands above every subsystem, so that
// nothing here names a library. Scene changes and the frame go through the Runtime.
// One frame: input events (fed by the caller) → pointer events → physics steps due → updates →
// delayed calls and routines → render → end-of-frame routines → removals → scene change.
class Engine {
 public:
  virtual ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const EngineOptions& options() const { return options_; }
  ClassRegistry& classes() { return classes_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  Content& content() { return *parts_.content; }
  PrefStore& prefs() { return *parts_.prefs; }
  Input& input() { return *parts_.input; }
  VirtualInput& virtual_input() { return *parts_.virtual_input; }
  PhysicsSettings& physics_settings() { return *parts_.physics_settings; }
  const LayerNames& layer_names() const { return *parts_.layer_names; }
  TemplateSource& templates() { return *parts_.templates; }
  Audio& audio() { return *parts_.audio; }
  Ui& ui() { return *parts_.ui; }
  // Ads, the share sheet and screen capture; tests put their own in place of each.
  Services& services() { return *parts_.services; }

  Scene* scene() { return scene_.get(); }
  // Loads the scene now (tools, tests, start-up). Throws DataError on a bad file.
  virtual void load_scene(const std::string& name) = 0;
  // Changes scene at the end of this frame. The new scene is built before the current one goes:
  // a name with no scene file, or a file with bad data, is reported and the game stays where it is.
  void request_scene(const std::string& name) { pending_scene_ = name; }
  const std::string& pending_scene() const { return pending_scene_; }

  // The build indices of content/settings/scenes.json (empty without that file).
  const SceneList& scene_list() const { return *parts_.scene_list; }
  // Builds a scene over the next frames while the current one keeps running, a few units of work
  // at the end of each frame (see SceneJob for its progress); once built, it replaces the current
  // scene at the end of the following frame. Loads run one after another; the first to replace
  // the scene (or a change by name) cancels the others. An index or name with no scene is reported
  // and gives null.
  virtual std::shared_ptr<const SceneJob> load_scene_in_background(int build_index) = 0;
  virtual std::shared_ptr<const SceneJob> load_scene_in_background(const std::string& name) = 0;
  // Work units (a file, an object entry, a component's fields) a background load does per frame.
  void set_scene_load_budget(size_t units) { scene_load_budget_ = units ? units : 1; }
  size_t scene_load_budget() const { return scene_load_budget_; }

  // Checks the given scenes and everything they and the current scene reach (see ContentCheck),
  // about `seconds_per_frame` of it at the end of each frame. Any change of scene first finishes
  // it, so no other scene starts on content that was not checked. A fault throws DataError out of
  // the frame (or the change) that finds it.
  virtual void start_content_check(std::vector<std::string> scenes, double seconds_per_frame) = 0;
  // Runs the rest of the check at once (the headless start, the end of a window run).
  virtual void finish_content_check() = 0;
  virtual bool content_check_pending() const = 0;
  // Called once when a check started above has gone through everything without a fault (the
  // program remembers it, so that the next start on the same content can skip it).
  std::function<void()> content_check_passed;

  // Problems the player should hear of that do not stop the game (a scene that cannot be loaded):
  // passed to `on_report` when set (the program prints them), else written to standard error.
  void report(const std::string& message);
  std::function<void(const std::string&)> on_report;
  const std::string& last_report() const { return last_report_; }

  // The game asks the program to play a replay file (a run's "Watch"), from the next frame; empty
  // where the program cannot show one (headless runs, tests).
  std::function<void(const std::filesystem::path& replay)> play_replay;

  // The game asks the program to close (the menu's quit button); the program's loop ends after
  // this frame, and the save store is written as at every exit.
  void request_quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  // Where the time goes (`--profile`, the benchmarks); null, the default, when nobody asks.
  Profile* profile() const { return profile_; }
  void set_profile(Profile* p) { profile_ = p; }

  // Replaces the scene by one built in code (tests, benchmarks).
  virtual void set_scene(std::unique_ptr<Scene> s) = 0;

  // One frame of `real_seconds` of wall-clock time (capped at 1/3 s, then scaled).
  virtual void frame(double real_seconds) = 0;
  // Called in the render stage of each frame; the window sets it, headless runs leave it empty.
  std::function<void(Scene&)> render;
  // Called when a loaded scene is about to start, before the first creation step of its objects
  // (a run's replay starts here: the random numbers and the clock are as the run will find them).
  std::function<void(const std::string& scene)> scene_starting;
  // Called when the scene has changed (the window rebinds, tools report).
  std::function<void(Scene&)> scene_changed;
  // The window's drawable size changed, in pixels (the UI lays itself out for it); set by the
  // Runtime, so that the window needs no UI.
  std::function<void(int width, int height)> screen_size_changed;
  // Gives a new scene its simulation; set by the Runtime, so the core never names the physics
  // library.
  std::function<void(Scene&)> make_simulation;

 protected:
  // The parts, owned by the Runtime, which hands them over once they are built.
  struct Parts {
    Content* content = nullptr;
    PrefStore* prefs = nullptr;
    Input* input = nullptr;
    VirtualInput* virtual_input = nullptr;
    PhysicsSettings* physics_settings = nullptr;
    const LayerNames* layer_names = nullptr;
    TemplateSource* templates = nullptr;
    Audio* audio = nullptr;
    Ui* ui = nullptr;
    SceneList* scene_list = nullptr;
    Services* services = nullptr;
  };

  explicit Engine(EngineOptions options);
  void attach(const Parts& parts) { parts_ = parts; }

  EngineOptions options_;
  ClassRegistry classes_;
  Time time_;
  Random random_;
  Parts parts_;
  std::unique_ptr<Scene> scene_;
  std::string pending_scene_;
  size_t scene_load_budget_ = 24;
  std::string last_report_;
  bool quit_requested_ = false;
  Profile* profile_ = nullptr;
};

}  // namespace eng
