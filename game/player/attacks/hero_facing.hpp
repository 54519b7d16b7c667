#pragma once
// The hero's controller as the attack objects find it: the object named "Character".
#include "engine/core/scene.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

inline PlatformerCharacter2D* find_hero(const eng::Scene& scene) {
  eng::GameObject* h = scene.find_any(names::Character);
  return h ? h->get_component<PlatformerCharacter2D>() : nullptr;
}

}  // namespace game
