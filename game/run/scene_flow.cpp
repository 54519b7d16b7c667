#include "game/run/scene_flow.hpp"

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/content.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/scenes/SceneLoaderOLD.hpp"

namespace game {

namespace {
constexpr std::string_view scene_list_file = "settings/scenes.json";

// The scene with this build index in the scene list ({"scenes": [{"index": N, "scene": NAME}]}).
std::string listed_scene(eng::Engine& engine, int index) {
  eng::Content& content = engine.content();
  if (!std::filesystem::exists(content.path(scene_list_file))) return {};
  try {
    const auto list = content.json_file(scene_list_file);
    if (!list->contains("scenes") || !(*list)["scenes"].is_array()) return {};
    for (const nlohmann::json& e : (*list)["scenes"])
      if (e.is_object() && e.value("index", -1) == index && e.contains("scene") && e["scene"].is_string())
        return e["scene"].get<std::string>();
  } catch (const std::exception& e) {
    std::cerr << "voskari: " << e.what() << "\n";
  }
  return {};
}

// The build index of a scene in the scene list; -1 when it has none.
int listed_index(eng::Engine& engine, std::string_view name) {
  for (int i = 0; i < 64; ++i)
    if (listed_scene(engine, i) == name) return i;
  return -1;
}

// The run screen's loader on the object tagged "Canvas" (also while the scene is still being built).
SceneLoaderOLD* run_loader(eng::Component& from) {
  if (eng::GameObject* canvas = from.scene().find_with_tag(tags::Canvas))
    return canvas->get_component<SceneLoaderOLD>();
  for (const auto& o : from.scene().objects())
    if (o->compare_tag(tags::Canvas))
      if (auto* loader = o->get_component<SceneLoaderOLD>()) return loader;
  return nullptr;
}

std::string scene_for_index(eng::Engine& engine, int index) {
  std::string name = listed_scene(engine, index);
  if (!name.empty()) return name;
  // Not in a list: the two the run itself leaves to.
  if (index == scenes::Tutorial) return "Tutorial";
  if (index == scenes::StatsAfterRun) return std::string(scenes::Stats);
  return {};
}

bool request(eng::Component& from, std::string_view name) {
  eng::Engine& engine = from.engine();
  if (name.empty() || !engine.content().has_scene(name)) return false;
  engine.request_scene(std::string(name));
  return true;
}
}  // namespace

void load_build_index(eng::Component& from, int index) {
  from.engine().time().time_scale = 1;  // a load asked for while paused starts the next scene running
  // Through the loader behind its loading screen when the scene has one and the list knows the index.
  if (SceneLoaderOLD* loader = run_loader(from); loader && !listed_scene(from.engine(), index).empty()) {
    loader->LoadAsynchronously(index);
    return;
  }
  if (!request(from, scene_for_index(from.engine(), index)))
    std::cerr << "voskari: no scene with build index " << index << "; staying in this one\n";
}

namespace {
void load_named(eng::Component& from, std::string_view name) {
  const int index = listed_index(from.engine(), name);
  if (index >= 0 && run_loader(from)) {
    load_build_index(from, index);
    return;
  }
  from.engine().time().time_scale = 1;
  if (!request(from, name)) std::cerr << "voskari: no scene named '" << name << "'; staying in this one\n";
}
}  // namespace

void load_menu(eng::Component& from) {
  load_named(from, from.engine().content().has_scene(scenes::Menu) ? scenes::Menu : scenes::Game);
}

void load_run(eng::Component& from) { load_named(from, scenes::Game); }

}  // namespace game
