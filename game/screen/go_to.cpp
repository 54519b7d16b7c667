/*
 * Changes scene by name, after checking that the content has it.
 */
#include "game/screen/go_to.hpp"

#include <iostream>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/data/content.hpp"

namespace game {

bool go_to_scene(eng::Component& from, std::string_view name) {
  eng::Engine& engine = from.engine();
  if (!engine.content().has_scene(name)) {
    std::cerr << "voskari: no scene named '" << name << "'; staying in this one\n";
    return false;
  }
  // Reset only once the scene is known to exist, so a failed request leaves a paused game paused.
  engine.time().time_scale = 1;
  engine.request_scene(std::string(name));
  return true;
}

}  // namespace game
