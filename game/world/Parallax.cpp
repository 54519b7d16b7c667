/*
 * Shifts a layer by a share of the camera's x and moves its anchor one width once the camera is
 * more than that away from it.
 */
#include "game/world/Parallax.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

ENG_DESCRIBE(Parallax) {
  c.field("length", &Parallax::length)
      .field("startpos", &Parallax::startpos)
      .field("camera", &Parallax::camera)
      .field("parallaxEffect", &Parallax::parallaxEffect);
}

void Parallax::awake() {
  startpos = object().position().x;
  if (const auto* sprite = object().get_component<eng::SpriteRenderer>()) length = sprite->bounds().size().x;
}

void Parallax::update() {
  const eng::GameObject* cam = camera.get();
  if (!cam) return;
  const float c = cam->position().x;
  const eng::Vec2 here = object().position();
  object().set_position({startpos + c * parallaxEffect, here.y});
  // The camera's travel relative to the layer: with length 100, effect 0.5 and startpos 0, camera
  // x 202 gives 101, so startpos becomes 100 and the layer jumps on the next update.
  const float t = c * (1 - parallaxEffect);
  if (t > startpos + length)
    startpos += length;
  else if (t < startpos - length)
    startpos -= length;
}

}  // namespace game
