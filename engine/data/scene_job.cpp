/*
 * Keeps the table of build indices and builds a scene in small steps while another one runs. The
 * engine calls step until it returns true, moves the scene out with take_built and reports the
 * swap with mark_done. Done, failed and cancelled are final: after any of them step does no work
 * and take_built gives null. Exceptions from building are kept as text in the job, not passed on
 * to the caller.
 */
#include "engine/data/scene_job.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/json_text.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/content.hpp"

namespace eng {

namespace {
// Build indices are small numbers in a list a person edits; far beyond any real game.
constexpr int max_build_index = 9999;
}  // namespace

void SceneList::load(const std::filesystem::path& file) {
  entries_.clear();
  LoadContext c;
  c.file = file.string();
  std::string text, error;
  if (!read_text_file(file, text, error)) c.fail(error);
  nlohmann::json data;
  try {
    data = parse_json(text);
  } catch (const JsonTextError& e) {
    c.fail(e.what());
  }
  c.field = "scenes";
  if (!data.is_object() || !data.contains("scenes") || !data["scenes"].is_array())
    c.fail("expected {\"scenes\": [{\"index\": N, \"scene\": NAME}, ...]}");
  for (const nlohmann::json& e : data["scenes"]) {
    c.object = "";
    c.field = "scenes";
    if (!e.is_object() || !e.contains("index") || !e.contains("scene") || !e["index"].is_number_integer() ||
        !e["scene"].is_string())
      c.fail("each entry is {\"index\": N, \"scene\": NAME}");
    Entry entry{e["index"].get<int>(), e["scene"].get<std::string>()};
    c.object = entry.scene;
    c.field = "index";
    if (entry.index < 0 || entry.index > max_build_index)
      c.fail("a build index is from 0 to " + std::to_string(max_build_index));
    // entries_ holds just the entries before this one, so a match here is a duplicate.
    if (scene_of(entry.index)) c.fail("build index " + std::to_string(entry.index) + " is given twice");
    c.field = "scene";
    if (entry.scene.empty() || entry.scene.find('/') != std::string::npos ||
        entry.scene.find('\\') != std::string::npos)
      c.fail("a scene name is a plain file name without folders");
    if (index_of(entry.scene) >= 0) c.fail("the scene is listed twice");
    entries_.push_back(std::move(entry));
  }
}

// The pointer leads into entries_, so it holds only until the next load.
const std::string* SceneList::scene_of(int index) const {
  for (const Entry& e : entries_)
    if (e.index == index) return &e.scene;
  return nullptr;
}

int SceneList::index_of(const std::string& scene) const {
  for (const Entry& e : entries_)
    if (e.scene == scene) return e.index;
  return -1;
}

SceneJob::SceneJob(Engine& engine, std::string scene, int build_index)
    : engine_(engine), name_(std::move(scene)), index_(build_index) {}

SceneJob::~SceneJob() { cancel(); }

bool SceneJob::step(size_t budget) {
  if (finished()) return true;
  if (built_) return true;
  try {
    if (!scene_) {
      scene_ = std::make_unique<Scene>(engine_, name_);
      scene_->begin_load();
      build_ = std::make_unique<SceneBuild>(*scene_, name_);
    }
    built_ = build_->step(budget);
  } catch (const DataError& e) {
    error_ = e.what();
  } catch (const std::exception& e) {
    error_ = e.what();
  }
  if (failed()) {
    // The build refers to the scene, so it goes first. scene_ is null if making the scene itself
    // threw.
    build_.reset();
    if (scene_) scene_->abort_load();
    scene_.reset();
    return true;
  }
  // Each stage's share of the bar, roughly what it costs in a real scene.
  constexpr float files = 0.05f, objects = 0.45f, fields = 0.85f;
  float p = built_progress;
  switch (build_->stage()) {
    case SceneBuild::Stage::files:
      p = 0;
      break;
    case SceneBuild::Stage::objects:
      // Halfway through the objects this gives 0.05 + 0.40 * 0.5 = 0.25.
      p = files + (objects - files) * build_->stage_progress();
      break;
    case SceneBuild::Stage::fields:
      p = objects + (fields - objects) * build_->stage_progress();
      break;
    case SceneBuild::Stage::settings:
      p = fields + (built_progress - fields) * build_->stage_progress();
      break;
    case SceneBuild::Stage::done:
      break;
  }
  // The bar never moves back, and it stops at 0.9 until mark_done sets it to 1.
  progress_ = std::max(progress_, std::min(p, built_progress));
  if (built_) build_.reset();
  return built_;
}

// built_ stays true afterwards, so a later step does not build again, while built() turns false
// because scene_ is now null.
std::unique_ptr<Scene> SceneJob::take_built() {
  if (!built_ || finished()) return nullptr;
  return std::move(scene_);
}

void SceneJob::mark_done() {
  done_ = true;
  progress_ = 1;
}

// Works at any point: before the first step there is no scene, and after take_built the scene
// belongs to the caller and is left alone.
void SceneJob::cancel() {
  if (finished()) return;
  cancelled_ = true;
  build_.reset();
  if (scene_ && scene_->loading()) scene_->abort_load();
  scene_.reset();
}

}  // namespace eng
