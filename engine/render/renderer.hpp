#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.hpp"

struct SDL_Renderer;

namespace eng {

class Atlas;
class Camera;
class Scene;
class SpriteRenderer;

// Draws a scene with an SDL renderer: clears to the main camera's background, draws every active
// and enabled SpriteRenderer in order of (sorting layer, order, creation), then the UI hook.
// Without a camera only the UI is drawn, over black. Screen units are the renderer's output pixels,
// divided by SDL's render scale when one is set (a screen drawn at fewer pixels than it has).
class Renderer {
 public:
  // Attaches `atlas` to `r` (textures are made for it); the atlas must be the one the scene's
  // components resolve their sprites through (atlas_for(engine)).
  Renderer(SDL_Renderer* r, Atlas& atlas);
  ~Renderer();  // detaches the atlas if it is still attached to this renderer
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void draw(Scene& scene);

  // Set by the UI module; called after the sprites with the same renderer and atlas.
  std::function<void(SDL_Renderer*, Atlas&)> draw_ui;

  SDL_Renderer* sdl() const { return r_; }
  Atlas& atlas() const { return *atlas_; }
  void output_size(int& w, int& h) const;
  int last_draw_calls() const { return draw_calls_; }  // texture copies of the last draw

 private:
  struct Item {
    int layer, order;
    uint64_t serial;
    const SpriteRenderer* sprite;
  };
  void draw_sprite(const SpriteRenderer& s, const Camera& cam, int w, int h);

  SDL_Renderer* r_;
  Atlas* atlas_;
  std::vector<Item> items_;  // reused every frame: no allocation once it has grown
  int draw_calls_ = 0;
};

}  // namespace eng
