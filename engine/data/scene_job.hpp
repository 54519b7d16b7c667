#pragma once
// Scenes loaded in the background: the scene list (build indices) and the job that builds a scene
// over several frames while the current one keeps running and drawing.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/scene_loader.hpp"

namespace eng {

class Engine;
class Scene;

// content/settings/scenes.json = {"scenes": [{"index": 0, "scene": "Menu"}, ...]}: the build index
// of each scene, for loads by number. Indices and names are unique; a listed scene whose file is
// missing is reported when it is asked for.
class SceneList {
 public:
  struct Entry {
    int index;
    std::string scene;
  };
  // Throws DataError naming the file, the entry and the field.
  void load(const std::filesystem::path& file);
  const std::string* scene_of(int index) const;  // null if no scene has that index
  int index_of(const std::string& scene) const;  // -1 if not listed
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

// One background load. Progress runs from 0 to 0.9 with the work of building (reading the files,
// building the objects, loading their fields with their sprites and sounds); the scene is then
// built, and its going live (every awake and on_enable, at the end of a frame) is the last tenth.
// It is done once the new scene has replaced the current one. It fails on bad data, and is
// cancelled when another scene replaces the current one first.
class SceneJob {
 public:
  static constexpr float built_progress = 0.9f;

  SceneJob(Engine& engine, std::string scene, int build_index);
  ~SceneJob();
  SceneJob(const SceneJob&) = delete;
  SceneJob& operator=(const SceneJob&) = delete;

  const std::string& scene_name() const { return name_; }
  int build_index() const { return index_; }  // -1 when asked for by name
  float progress() const { return progress_; }
  bool done() const { return done_; }
  bool failed() const { return !error_.empty(); }
  bool cancelled() const { return cancelled_; }
  bool finished() const { return done_ || failed() || cancelled_; }
  bool built() const { return built_ && scene_ != nullptr; }  // ready to go live
  const std::string& error() const { return error_; }

  // The engine's side. step() builds up to `budget` units; true when the scene is built (or the
  // job has failed). take_built() hands the built scene over, still loading (the engine ends the
  // load once the old scene is gone).
  bool step(size_t budget);
  std::unique_ptr<Scene> take_built();
  void mark_done();
  void cancel();

 private:
  Engine& engine_;
  std::string name_;
  int index_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<SceneBuild> build_;
  float progress_ = 0;
  bool built_ = false;
  bool done_ = false;
  bool cancelled_ = false;
  std::string error_;
};

}  // namespace eng
