/*
 * Reads the renderer's current output into an RGB surface and saves it as a PNG, writing to a
 * temporary file first so that a failed write does not leave a half-written picture under the
 * final name.
 */
#include "engine/render/screenshot.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <system_error>

namespace eng {

bool save_screenshot(SDL_Renderer* r, const std::filesystem::path& file, std::string& error) {
  if (!r) {
    error = "no renderer to read the screen from";
    return false;
  }
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(r, &w, &h) != 0 || w <= 0 || h <= 0) {
    error = std::string("cannot read the screen size: ") + SDL_GetError();
    return false;
  }
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (!shot) {
    error = std::string("cannot make a ") + std::to_string(w) + "x" + std::to_string(h) + " image: " + SDL_GetError();
    return false;
  }
  // Call this before SDL_RenderPresent, after which the back buffer's contents are not guaranteed.
  bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
  if (!ok) error = std::string("cannot read the screen: ") + SDL_GetError();
  if (ok) {
    std::filesystem::path part = file;
    // Appended to the full name, so shot.png becomes shot.png.part in the same folder and the
    // rename need not cross file systems.
    part += ".part";
    if (IMG_SavePNG(shot, part.string().c_str()) != 0) {
      error = "cannot write " + file.string() + ": " + IMG_GetError();
      ok = false;
    } else {
      std::error_code ec;
      std::filesystem::rename(part, file, ec);
      if (ec) {
        error = "cannot write " + file.string() + ": " + ec.message();
        ok = false;
      }
    }
    if (!ok) {
      // A separate code, so a failed clean-up does not replace the error already reported.
      std::error_code ignore;
      std::filesystem::remove(part, ignore);
    }
  }
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace eng
