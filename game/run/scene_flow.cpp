#include "game/run/scene_flow.hpp"

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/data/content.hpp"
#include "game/progress/vocabulary.hpp"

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
  if (!request(from, scene_for_index(from.engine(), index)))
    std::cerr << "voskari: no scene with build index " << index << "; staying in this one\n";
}

void load_menu(eng::Component& from) {
  from.engine().time().time_scale = 1;
  if (!request(from, scenes::Menu) && !request(from, scenes::Game))
    std::cerr << "voskari: no menu scene; staying in this one\n";
}

void load_run(eng::Component& from) {
  from.engine().time().time_scale = 1;
  if (!request(from, scenes::Game)) std::cerr << "voskari: no run scene; staying in this one\n";
}

}  // namespace game
