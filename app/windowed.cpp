#include "app/windowed.hpp"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "app/frame_pacer.hpp"
#include "app/session.hpp"
#include "app/watch.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/window.hpp"
#include "engine/ui/ui_painter.hpp"

namespace voskari {

namespace {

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
  // A kept run being watched (the game-over panel's and the stats screen's Watch) is shown in
  // place of the game, which waits.
  std::unique_ptr<Watching> watch;
  std::optional<std::filesystem::path> watch_asked;
  engine.play_replay = [&](const std::filesystem::path& file) { watch_asked = file; };
  window->renderer().draw_ui = [&](SDL_Renderer* r, eng::Atlas& atlas) {
    eng::Engine& shown = watch ? watch->session().engine() : engine;
    if (eng::Scene* s = shown.scene()) {
      int w = 0, h = 0;
      window->output_size(w, h);
      eng::draw_ui(r, atlas, *s, w, h);
      if (watch) watch->draw_bar(r, w, h);
    }
  };

  // Losing focus pauses a run (and writes the save), so nothing happens while the player is away.
  FocusWatch focus;

  // The game advances in fixed frames of game_frame_seconds, as headless runs do, whatever the
  // display's pace: each drawn frame runs the frames that real time has made due (none, one or
  // several), feeds them the input that arrived since, and draws the last. So a run with the same
  // seed and inputs is the same run, frame for frame, in the window and headless.
  int exit_code = 0;
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  const double draw_seconds = 1.0 / options.draw_fps_cap;
  bool draw_now = false;
  const auto present_when_drawn = [&](eng::Scene& s) {
    if (draw_now) window->present(s);
  };
  engine.render = present_when_drawn;
  const double step = session.frame_seconds();
  FramePacer pacer(step);
  uint64_t last = SDL_GetPerformanceCounter();
  bool running = true;
  double watched = 0;  // seconds of watched runs' frames
  const auto watched_frames = [&](double seconds) { return static_cast<int64_t>(seconds / step + 0.5); };
  while (running) {
    Session& active = watch ? watch->session() : session;
    eng::Engine& e = active.engine();
    if (!window->poll(e)) break;
    if (focus.lost) {
      focus.lost = false;
      if (watch)
        watch->pause();
      else
        session.focus_lost();
    }
    const uint64_t now = SDL_GetPerformanceCounter();
    int due = pacer.due(static_cast<double>(now - last) / ticks);
    last = now;
    if (watch) {
      // Paused or over, the watched run is still drawn (its controls change).
      due = watch->frames_for(due);
      if (due == 0)
        if (eng::Scene* s = e.scene()) window->present(*s);
    }
    for (int i = 0; i < due && running; ++i) {
      draw_now = i + 1 == due;
      active.before_frame();
      e.frame(active.frame_seconds());
      active.after_frame();
      if (watch) watched += active.frame_seconds();
      if (!watch && engine.quit_requested()) {  // the menu's quit: the save is written below
        running = false;
        break;
      }
      // --frames and --seconds count the frames the window ran, a watched run's too.
      const eng::Time& t = engine.time();
      const bool done = (options.frames && t.frame + watched_frames(watched) >= *options.frames) ||
                        (options.seconds && t.unscaled_time + watched + 1e-6 >= *options.seconds) ||
                        (!options.frames && !options.seconds && session.replay_done());
      if (!done) continue;
      running = false;
      if (options.screenshot) {
        if (eng::Scene* s = e.scene(); s && !draw_now) window->present(*s);
        std::string error;
        if (!window->screenshot(*options.screenshot, error)) {
          std::cerr << "voskari: cannot write the screenshot: " << error << "\n";
          exit_code = 1;
        }
      }
    }
    if (watch && watch->leave()) {
      watch->session().finish();
      watch.reset();
      pacer = FramePacer(step);  // back to the game where it was, without catching up
    }
    if (watch_asked && !watch) {
      watch = open_watching(options, *std::exchange(watch_asked, std::nullopt), present_when_drawn);
      if (watch) pacer = FramePacer(watch->session().frame_seconds());
    }
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks;
    const double wait = std::max(draw_seconds, pacer.until_next()) - spent;
    if (running && wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
  }

  watch.reset();
  session.finish();
  engine.play_replay = nullptr;
  engine.render = nullptr;
  window->renderer().draw_ui = nullptr;
  eng::release_ui_painter(sdl_renderer);  // its textures go before the renderer
  window.reset();
  return exit_code;
}

}  // namespace voskari
