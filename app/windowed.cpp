#include "app/windowed.hpp"

#include <SDL.h>

#include <iostream>
#include <optional>

#include "app/session.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/window.hpp"
#include "engine/ui/ui_painter.hpp"
#include "game/run/CanvasButtons.hpp"

namespace voskari {

namespace {

// Without vsync (software rendering, e.g. under xvfb) the loop would spin: hold it to this rate.
constexpr double min_frame_seconds = 1.0 / 120.0;

// SDL for the process. Sound goes through OpenAL, not SDL's audio: the engine opens the device
// and says in one line when there is none.
struct SdlLibrary {
  SdlLibrary() {
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
      throw RunError(std::string("cannot start SDL: ") + SDL_GetError());
  }
  ~SdlLibrary() { SDL_Quit(); }
};

// Notes that the window lost the keyboard focus (another window came up, the player switched away).
// The event watch sees every event as it is queued, before the window turns them into input.
int note_focus_loss(void* flag, SDL_Event* e) {
  if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_FOCUS_LOST) *static_cast<bool*>(flag) = true;
  return 0;
}

// The watch lives as long as the flag it writes, however the loop ends.
struct FocusWatch {
  bool lost = false;
  FocusWatch() { SDL_AddEventWatch(note_focus_loss, &lost); }
  ~FocusWatch() { SDL_DelEventWatch(note_focus_loss, &lost); }
  FocusWatch(const FocusWatch&) = delete;
  FocusWatch& operator=(const FocusWatch&) = delete;
};

}  // namespace

int run_windowed(const Options& options) {
  SdlLibrary sdl;
  // Before the engine opens the sound device: without a display there is nothing to run.
  try {
    eng::Window::start_video();
  } catch (const std::runtime_error& e) {
    throw RunError(std::string(e.what()) + "; use --headless to run without a window");
  }
  Session session(options, /*audio_device=*/true);
  eng::Engine& engine = session.engine();

  std::optional<eng::Window> window;
  try {
    eng::WindowOptions size;
    size.width = options.window_width;
    size.height = options.window_height;
    window.emplace(eng::atlas_for(engine), size);
  } catch (const std::runtime_error& e) {
    throw RunError(std::string(e.what()) + " (use --headless to run without a window)");
  }
  SDL_Renderer* sdl_renderer = window->sdl_renderer();
  window->renderer().draw_ui = [&](SDL_Renderer* r, eng::Atlas& atlas) {
    if (eng::Scene* s = engine.scene()) {
      int w = 0, h = 0;
      window->output_size(w, h);
      eng::draw_ui(r, atlas, *s, w, h);
    }
  };
  engine.render = [&](eng::Scene& s) { window->present(s); };

  // Losing focus pauses a run (and writes the save), so nothing happens while the player is away.
  FocusWatch focus;

  int exit_code = 0;
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  uint64_t last = SDL_GetPerformanceCounter();
  while (true) {
    if (!window->poll(engine)) break;
    if (focus.lost) {
      focus.lost = false;
      game::pause_for_focus_loss(engine);
    }
    const uint64_t now = SDL_GetPerformanceCounter();
    const double real = static_cast<double>(now - last) / ticks;
    last = now;
    session.before_frame();
    engine.frame(real);
    if (engine.quit_requested()) break;  // the menu's quit: the save is written below

    const eng::Time& t = engine.time();
    const bool done = (options.frames && t.frame >= *options.frames) ||
                      (options.seconds && t.unscaled_time + 1e-6 >= *options.seconds);
    if (done) {
      if (options.screenshot) {
        std::string error;
        if (!window->screenshot(*options.screenshot, error)) {
          std::cerr << "voskari: cannot write the screenshot: " << error << "\n";
          exit_code = 1;
        }
      }
      break;
    }
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks;
    if (spent < min_frame_seconds) SDL_Delay(static_cast<Uint32>((min_frame_seconds - spent) * 1000.0));
  }

  session.finish();
  engine.render = nullptr;
  window->renderer().draw_ui = nullptr;
  eng::release_ui_painter(sdl_renderer);  // its textures go before the renderer
  window.reset();
  return exit_code;
}

}  // namespace voskari
