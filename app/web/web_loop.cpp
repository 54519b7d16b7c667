#include "app/web/web_loop.hpp"

#include <SDL.h>
#include <emscripten.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/session.hpp"
#include "app/web/web_page.hpp"
#include "app/web/web_share_sheet.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/script.hpp"
#include "engine/data/state_dump.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui.hpp"
#include "engine/render/window.hpp"
#include "engine/services/services.hpp"
#include "engine/ui/ui_painter.hpp"
#include "game/run/CanvasButtons.hpp"

namespace voskari {

namespace {


// What one frame cost, for the page's measurements: the time between animation frames and the
// time inside the engine's frame step, in milliseconds, since the page last read them.
struct FrameTimes {
  std::vector<float> interval_ms;
  std::vector<float> step_ms;
};

struct WebGame {
  explicit WebGame(Options o) : options(std::move(o)) {}
  Options options;  // the session keeps a reference
  std::unique_ptr<Session> session;
  std::optional<eng::Window> window;
  bool focus_lost = false;
  double last_ms = 0;
  FrameTimes times;
  bool stopped = false;
};

WebGame* running = nullptr;  // lives as long as the page

int note_focus_loss(void* flag, SDL_Event* e) {
  if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_FOCUS_LOST) *static_cast<bool*>(flag) = true;
  return 0;
}

void persist_if_changed(WebGame& g) {
  if (g.options.save_dir) web_page_persist_if_changed(g.options.save_dir->string());
}

void stop(WebGame& g, const std::string& why) {
  g.stopped = true;
  emscripten_cancel_main_loop();
  if (g.session) {
    try {
      g.session->engine().prefs().flush();
    } catch (...) {
    }
    persist_if_changed(g);
  }
  web_page_show_error(why);
}

void frame() {
  WebGame& g = *running;
  if (g.stopped) return;
  try {
    eng::Engine& engine = g.session->engine();
    const double start = emscripten_get_now();
    g.window->poll(engine);  // closing the tab is not a quit: pagehide flushes the save
    if (g.focus_lost) {
      g.focus_lost = false;
      game::pause_for_focus_loss(engine);
    }
    const double real = (start - g.last_ms) / 1000.0;
    g.last_ms = start;
    g.session->before_frame();
    engine.frame(real);
    g.session->after_frame();
    const double end = emscripten_get_now();
    if (g.times.step_ms.size() < 100000) {
      g.times.interval_ms.push_back(static_cast<float>(real * 1000.0));
      g.times.step_ms.push_back(static_cast<float>(end - start));
    }
    persist_if_changed(g);
    if (engine.time().frame == 1) EM_ASM(if (Module['onFirstFrame']) Module['onFirstFrame'](performance.now()));
    if (engine.quit_requested()) stop(g, "Voskari has closed; your progress is saved. Reload the page to play again.");
  } catch (const std::exception& e) {
    std::cerr << "voskari: " << e.what() << "\n";
    stop(g, std::string("The game stopped: ") + e.what());
  }
}

}  // namespace

int run_web(const Options& options) {
  auto g = std::make_unique<WebGame>(options);
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER) != 0)
    throw RunError(std::string("cannot start SDL: ") + SDL_GetError());
  eng::Window::start_video();
  web_page_install();
  g->session = std::make_unique<Session>(g->options, /*audio_device=*/true);
  eng::Engine& engine = g->session->engine();
  eng::services(engine).share = std::make_unique<WebShareSheet>();

  eng::WindowOptions size;
  web_page_size(size.width, size.height);  // the page's CSS fills the screen; SDL follows it
  g->window.emplace(eng::atlas_for(engine), size);
  eng::Window& window = *g->window;
  window.renderer().draw_ui = [&engine, &window](SDL_Renderer* r, eng::Atlas& atlas) {
    if (eng::Scene* s = engine.scene()) {
      int w = 0, h = 0;
      window.output_size(w, h);
      eng::draw_ui(r, atlas, *s, w, h);
    }
  };
  engine.render = [&window](eng::Scene& s) { window.present(s); };
  SDL_AddEventWatch(note_focus_loss, &g->focus_lost);

  // A save damaged and moved aside at the start is written at once.
  persist_if_changed(*g);
  g->last_ms = emscripten_get_now();
  running = g.release();
  // 0 frames a second: the browser's animation frame. Returns at once; main returns after it.
  emscripten_set_main_loop(frame, 0, 0);
  return 0;
}

}  // namespace voskari

// Called by the page (see web/index.html) and by the browser tests.
extern "C" {

// The state dump of the running scene, as `voskari --dump` writes it.
EMSCRIPTEN_KEEPALIVE const char* voskari_state_dump() {
  static std::string text;
  text.clear();
  if (voskari::running && voskari::running->session) {
    try {
      text = eng::state_dump_text(voskari::running->session->engine());
    } catch (const std::exception& e) {
      text = std::string("{\"error\": \"") + e.what() + "\"}";
    }
  }
  return text.c_str();
}

// Writes the save now (the page is hidden or closing).
EMSCRIPTEN_KEEPALIVE void voskari_flush() {
  if (!voskari::running || !voskari::running->session || voskari::running->stopped) return;
  voskari::running->session->engine().prefs().flush();
  voskari::persist_if_changed(*voskari::running);
}

// Frame times since the last call, as JSON: {"interval_ms": [...], "step_ms": [...]}.
EMSCRIPTEN_KEEPALIVE const char* voskari_frame_stats() {
  static std::string text;
  std::ostringstream out;
  out << "{\"interval_ms\": [";
  if (voskari::running) {
    auto& t = voskari::running->times;
    for (size_t i = 0; i < t.interval_ms.size(); ++i) out << (i ? "," : "") << t.interval_ms[i];
    out << "], \"step_ms\": [";
    for (size_t i = 0; i < t.step_ms.size(); ++i) out << (i ? "," : "") << t.step_ms[i];
    t = {};
  } else {
    out << "], \"step_ms\": [";
  }
  out << "]}";
  text = out.str();
  return text.c_str();
}

// Where an object is drawn on the page, in CSS pixels: {"x", "y", "w", "h"} for a UI element or a
// world-space button (by name, as scripts name objects, or by path), or an empty text.
EMSCRIPTEN_KEEPALIVE const char* voskari_screen_rect(const char* name) {
  static std::string text;
  text.clear();
  if (!voskari::running || !voskari::running->session || !name) return text.c_str();
  eng::Engine& engine = voskari::running->session->engine();
  eng::Scene* scene = engine.scene();
  if (!scene) return text.c_str();
  const std::string n = name;
  eng::GameObject* o = scene->find_any(n);
  if (!o && n.find('/') != std::string::npos) o = scene->find_path(n);
  if (!o) return text.c_str();
  const int w = engine.ui().screen_width(), h = engine.ui().screen_height();
  eng::Vec2 lo, hi;
  if (const eng::RectTransform* rt = o->get_component<eng::RectTransform>()) {
    const eng::Canvas* cv = rt->canvas();
    const eng::CanvasFrame frame = cv ? cv->frame(w, h) : eng::CanvasFrame::fit({320, 180}, w, h);
    const eng::UiRect r = rt->node(frame).rect();
    lo = frame.to_screen({r.x, r.y + r.h});
    hi = frame.to_screen({r.x + r.w, r.y});
  } else if (const eng::SpriteRenderer* sr = o->get_component<eng::SpriteRenderer>()) {
    const eng::Camera* cam = eng::Camera::main(*scene);
    if (!cam) return text.c_str();
    const eng::Bounds b = sr->bounds();
    lo = cam->world_to_screen({b.min.x, b.max.y}, w, h);
    hi = cam->world_to_screen({b.max.x, b.min.y}, w, h);
  } else {
    return text.c_str();
  }
  // Output pixels to the page's CSS pixels.
  int css_w = 0, css_h = 0;
  SDL_GetWindowSize(voskari::running->window->sdl_window(), &css_w, &css_h);
  const double sx = w > 0 ? static_cast<double>(css_w) / w : 1, sy = h > 0 ? static_cast<double>(css_h) / h : 1;
  std::ostringstream out;
  out << "{\"x\": " << lo.x * sx << ", \"y\": " << lo.y * sy << ", \"w\": " << (hi.x - lo.x) * sx
      << ", \"h\": " << (hi.y - lo.y) * sy << "}";
  text = out.str();
  return text.c_str();
}

// Runs script actions (the lines of a --script file) before the next frame; their times count
// from now. Returns an empty text, or the script's error.
EMSCRIPTEN_KEEPALIVE const char* voskari_script(const char* source) {
  static std::string error;
  error.clear();
  if (!voskari::running || !voskari::running->session) return "the game is not running";
  try {
    voskari::running->session->run_script_text(source ? source : "");
  } catch (const std::exception& e) {
    error = e.what();
  }
  return error.c_str();
}
}
