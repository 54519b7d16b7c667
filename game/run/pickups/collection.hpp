#pragma once
// What the pick-ups share: telling the hero and the hero's magnet field from other things that
// touch them, and the collection itself (sound, effect, removal).
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider2d.hpp"

namespace eng {
struct Template;
}

namespace game {

// The other side of a contact, as a pick-up sees it: the object of the collider that touched it.
// The hero's colliders all sit on the hero; its magnet field is a child object of its own, so the
// field never counts as the hero.
template <class T>
T* toucher_with(const eng::Collider2D& other) {
  return other.object().get_component<T>();
}

bool is_magnet_field(const eng::Collider2D& other);

// Already collected this frame (removal waits for the frame's end; a second collider, or a second
// physics step, may touch it meanwhile).
bool collected(const eng::Component& pickup);

// Plays the pick-up's own sound, if it has one, so that it outlives the pick-up; spawns `effect`
// (if any) where the pick-up is; removes the pick-up.
void collect(eng::Component& pickup, const eng::Template* effect);

}  // namespace game
