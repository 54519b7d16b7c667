/*
 * Writes the screen to a PNG file, either by asking the window or by drawing the current scene
 * into a memory surface. The second way borrows the engine's atlas for a temporary SDL renderer,
 * so the steps after drawing undo the set-up in a fixed order.
 */
#include "engine/services/screen_capture.hpp"

#include <SDL.h>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screenshot.hpp"
#include "engine/render/window.hpp"
#include "engine/ui/ui.hpp"

namespace eng {

bool WindowScreenCapture::capture_png(const std::filesystem::path& file, std::string& error) {
  return window_->screenshot(file, error);
}

bool OffscreenScreenCapture::capture_png(const std::filesystem::path& file, std::string& error) {
  Scene* scene = engine_->scene();
  if (!scene) {
    error = "no scene to capture";
    return false;
  }
  const int w = engine_->ui().screen_width(), h = engine_->ui().screen_height();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  // One test covers both failures: without a surface no renderer is tried and `sdl` is null too.
  if (!sdl) {
    error = std::string("cannot make a ") + std::to_string(w) + "x" + std::to_string(h) + " screen: " + SDL_GetError();
    if (surface) SDL_FreeSurface(surface);
    return false;
  }
  Atlas& atlas = atlas_for(*engine_);
  SDL_Renderer* before = atlas.renderer();  // a window's, if any: given back afterwards
  bool ok = false;
  {
    // The inner block ends the Renderer's life while `sdl` and the surface still exist.
    Renderer renderer(sdl, atlas);
    renderer.draw_ui = draw_ui;
    renderer.draw(*scene);
    ok = save_screenshot(sdl, file, error);
  }
  // Must run while `sdl` is alive, since its textures die with it.
  if (renderer_gone) renderer_gone(sdl);
  atlas.set_renderer(before);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace eng
