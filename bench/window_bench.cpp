// The window's start: from nothing to the menu's first frame on screen (SDL started, the engine
// made, the menu loaded, the window opened, one frame drawn and presented: its sprites decoded as
// they are first drawn). Target: within 250 ms. Needs a display (or SDL_VIDEODRIVER, e.g.
// offscreen); without one it is skipped. The memory of a window run is measured on the program
// itself (its peak resident size over a run on the menu and in the run), not here: a benchmark
// process holds what the benchmarks before it left.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "app/session.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/window.hpp"
#include "engine/ui/ui_painter.hpp"

namespace {

namespace fs = std::filesystem;

void BM_WindowFirstFrame(benchmark::State& state) {
  voskari::Options o;
  o.scene = "Menu";
  o.content_dir = fs::path(VOSKARI_CONTENT_DIR_BENCH);
  o.save_dir = fs::temp_directory_path() / ("voskari_window_bench_" + std::to_string(getpid()));
  double textures = 0;
  for (auto _ : state) {
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      state.SkipWithError("SDL does not start");
      return;
    }
    try {
      eng::Window::start_video();
    } catch (const std::runtime_error& e) {
      SDL_Quit();
      state.SkipWithError(("no display: " + std::string(e.what())).c_str());
      return;
    }
    {
      voskari::Session session(o, /*audio_device=*/false);
      eng::Engine& engine = session.engine();
      eng::Atlas& atlas = eng::atlas_for(engine);
      std::optional<eng::Window> window(std::in_place, atlas, eng::WindowOptions{});
      SDL_Renderer* r = window->sdl_renderer();
      window->renderer().draw_ui = [&](SDL_Renderer* to, eng::Atlas& a) {
        int w = 0, h = 0;
        window->output_size(w, h);
        if (engine.scene()) eng::draw_ui(to, a, *engine.scene(), w, h);
      };
      engine.render = [&](eng::Scene& s) { window->present(s); };
      window->poll(engine);
      engine.frame(1.0 / 60);
      state.PauseTiming();
      textures = static_cast<double>(atlas.textures_made());
      engine.finish_content_check();  // the rest of the start's check, after the menu shows
      engine.render = nullptr;
      window->renderer().draw_ui = nullptr;
      eng::release_ui_painter(r);
      window.reset();
    }
    SDL_Quit();
    state.ResumeTiming();
  }
  fs::remove_all(o.save_dir.value());
  state.counters["sprites_decoded"] = textures;
  state.SetLabel("ms from nothing to the menu's first frame presented");
}
BENCHMARK(BM_WindowFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
