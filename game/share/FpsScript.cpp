#include "game/share/FpsScript.hpp"

#include <SDL.h>

#include "engine/core/describe.hpp"
#include "engine/services/share_sheet.hpp"

namespace game {

ENG_DESCRIBE(FpsScript) {}

void FpsScript::awake() {
#ifdef __EMSCRIPTEN__
  // The browser paces the page's frames itself, and a wait there would hold up its only thread.
  pace_ = false;
#else
  pace_ = eng::desktop_has_display();
#endif
  last_ = SDL_GetPerformanceCounter();
}

// Waits out what is left of a 60th of a second since the last frame.
void FpsScript::update() {
  if (!pace_) return;
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  const double frame = 1.0 / TargetFrameRate;
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last_) / ticks;
  if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
  last_ = SDL_GetPerformanceCounter();
}

}  // namespace game
