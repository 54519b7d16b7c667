/*
 * Only the horizontal offset decides: for an object at x 30 and a target at x 10, dx is -20 and
 * the sprite is flipped.
 */
#include "game/world/mobs/facing.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

// The art is drawn facing right.
void face(eng::GameObject& o, eng::Vec2 target) {
  auto* sprite = o.get_component<eng::SpriteRenderer>();
  if (!sprite) return;
  const float dx = target.x - o.position().x;
  if (dx < 0)
    sprite->flip_x = true;
  else if (dx > 0)
    sprite->flip_x = false;
}

}  // namespace game
