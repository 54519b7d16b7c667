#include "app/web/web_loop.hpp"

#include <SDL.h>
#include <emscripten.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/frame_pacer.hpp"
#include "app/session.hpp"
#include "app/watch.hpp"
#include "app/web/draw_scale.hpp"
#include "app/web/web_page.hpp"
#include "app/web/web_share_sheet.hpp"
#include "engine/core/fields.hpp"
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
  std::vector<std::pair<double, double>> ratio_changes;  // (the page's time in ms, the new pixel ratio)
};

struct WebGame {
  explicit WebGame(Options o) : options(std::move(o)) {}
  Options options;  // the session keeps a reference
  std::unique_ptr<Session> session;
  std::optional<eng::Window> window;
  std::optional<FramePacer> pacer;
  // The canvas's pixels per CSS pixel, lowered while frames come late (or as the address fixes it).
  std::optional<DrawScale> draw;
  double fixed_ratio = 0;
  double new_ratio = 0;  // to draw at from the next animation frame on, or 0
  // A kept run being watched (Watch on the game-over panel and the stats screen) is shown in place
  // of the game, which waits, as in the desktop's window.
  std::unique_ptr<Watching> watch;
  std::optional<std::filesystem::path> watch_asked;
  bool draw_now = false;
  bool drawn = false;  // the first frame has been drawn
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

// A run given an end (--frames, --seconds, or a replay's own length) has reached it: the dump is
// written and the save flushed as at a window run's end, and the page is told.
void end_run(WebGame& g) {
  g.stopped = true;
  emscripten_cancel_main_loop();
  g.session->finish();
  persist_if_changed(g);
  EM_ASM(if (Module['onRunEnded']) Module['onRunEnded']());
}

bool run_is_over(const WebGame& g, eng::Engine& engine) {
  const eng::Time& t = engine.time();
  const Options& o = g.options;
  return (o.frames && t.frame >= *o.frames) || (o.seconds && t.unscaled_time + 1e-6 >= *o.seconds) ||
         (!o.frames && !o.seconds && g.session->replay_done());
}

void present_when_drawn(WebGame& g, eng::Scene& s) {
  if (g.draw_now) g.window->present(s);
}

// Starts watching the kept run asked for, or says why it cannot be played.
void start_watching(WebGame& g) {
  g.watch = open_watching(g.options, *std::exchange(g.watch_asked, std::nullopt),
                          [game = &g](eng::Scene& s) { present_when_drawn(*game, s); });
  if (g.watch) g.pacer.emplace(g.watch->session().frame_seconds());
}

// The canvas is drawn at the ratio `g.draw` chose; the game keeps the screen of the device's own
// pixels: SDL's render scale maps that screen onto the canvas's pixels. Called before the window's
// events are read (a resize's new size is in the canvas by then), and before anything is drawn:
// a canvas made again at a new size is blank until drawn. True when the canvas's size changed.
bool match_render_scale(WebGame& g) {
  const double device = web_page_device_ratio();
  bool changed = false;
  if (!g.draw || g.draw->device_ratio() != device) {
    g.draw.emplace(device);  // a new device ratio (the page zoomed, another screen): from its top again
    g.new_ratio = g.fixed_ratio > 0 ? g.fixed_ratio : device;
  }
  if (g.new_ratio > 0) {
    changed = web_page_draw_at(std::exchange(g.new_ratio, 0));
  }
  SDL_Renderer* r = g.window->sdl_renderer();
  int css_w = 0, css_h = 0, out_w = 0, out_h = 0;
  SDL_GetWindowSize(g.window->sdl_window(), &css_w, &css_h);
  if (SDL_GetRendererOutputSize(r, &out_w, &out_h) != 0) return changed;
  // As SDL sizes the screen at the device's ratio: whole CSS pixels times the ratio, cut to a pixel.
  const int screen_w = static_cast<int>(css_w * device), screen_h = static_cast<int>(css_h * device);
  if (screen_w <= 0 || screen_h <= 0 || out_w <= 0 || out_h <= 0) return changed;
  SDL_RenderSetScale(r, static_cast<float>(out_w) / static_cast<float>(screen_w),
                     static_cast<float>(out_h) / static_cast<float>(screen_h));
  return changed;
}

// Feeds the time between animation frames to the drawing ratio; a new one is taken at the start
// of the next animation frame.
void adapt_draw_scale(WebGame& g, double interval_ms, double now_ms) {
  if (g.fixed_ratio > 0 || !g.draw || !g.draw->frame(interval_ms, now_ms)) return;
  g.new_ratio = g.draw->ratio();
  if (g.times.ratio_changes.size() < 1000) g.times.ratio_changes.emplace_back(now_ms, g.draw->ratio());
}

// One animation frame: the game frames that real time has made due (fixed frames of the
// session's length, as in the desktop's window and headless, so the same seed and inputs give the
// same run at any frame rate), the last of them drawn; those of the watched run while one plays.
void frame() {
  WebGame& g = *running;
  if (g.stopped) return;
  try {
    Session& active = g.watch ? g.watch->session() : *g.session;
    eng::Engine& engine = active.engine();
    const double start = emscripten_get_now();
    const bool resized = match_render_scale(g);
    g.window->poll(engine);  // closing the tab is not a quit: pagehide flushes the save
    if (g.focus_lost) {
      g.focus_lost = false;
      if (g.watch)
        g.watch->pause();
      else
        g.session->focus_lost();
    }
    // The first animation frame runs one game frame, however long the start took: the work the
    // engine spreads over its first frames (the content check) waits until the menu shows.
    const double real = g.drawn ? (start - g.last_ms) / 1000.0 : active.frame_seconds();
    g.last_ms = start;
    int due = g.pacer->due(real);
    if (g.watch) due = g.watch->frames_for(due);
    // Paused or over, the watched run is still drawn (its controls change); a canvas just made
    // again at another size is drawn again even when no game frame is due.
    if (due == 0 && (g.watch || resized))
      if (eng::Scene* s = engine.scene()) g.window->present(*s);
    for (int i = 0; i < due; ++i) {
      g.draw_now = i + 1 == due;
      active.before_frame();
      engine.frame(active.frame_seconds());
      active.after_frame();
      if (g.watch) continue;  // the game's own end and quit wait until it is back
      if (engine.quit_requested()) {
        stop(g, "Voskari has closed; your progress is saved. Reload the page to play again.");
        return;
      }
      if (run_is_over(g, engine)) {
        end_run(g);
        return;
      }
    }
    if (g.watch && g.watch->leave()) {
      g.watch->session().finish();
      g.watch.reset();
      g.pacer.emplace(g.session->frame_seconds());  // back to the game where it was, without catching up
    }
    if (g.watch_asked && !g.watch) start_watching(g);
    const double end = emscripten_get_now();
    if (g.times.step_ms.size() < 100000) {
      g.times.interval_ms.push_back(static_cast<float>(real * 1000.0));
      g.times.step_ms.push_back(static_cast<float>(end - start));
    }
    persist_if_changed(g);
    adapt_draw_scale(g, real * 1000.0, start);
    if (due > 0 && !g.drawn) {
      g.drawn = true;
      EM_ASM(if (Module['onFirstFrame']) Module['onFirstFrame'](performance.now()));
    }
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
  web_page_mark("main");
  g->session = std::make_unique<Session>(g->options, /*audio_device=*/true);
  web_page_mark("session");
  eng::Engine& engine = g->session->engine();
  eng::services(engine).share = std::make_unique<WebShareSheet>();

  eng::WindowOptions size;
  web_page_size(size.width, size.height);  // the page's CSS fills the screen; SDL follows it
  // The renderer draws in 2D and needs no depth buffer (SDL asks for one by default): without it
  // the browser has one buffer less of the canvas's size to keep and clear every frame.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // Texts are drawn smaller than they are made while the canvas has fewer pixels than the screen:
  // filtered, not dropped pixel by pixel (the sprites' textures are filtered already).
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  g->fixed_ratio = web_page_fixed_ratio();
  g->window.emplace(eng::atlas_for(engine), size);
  web_page_mark("window");
  eng::Window& window = *g->window;
  WebGame* game = g.get();
  window.renderer().draw_ui = [game, &window](SDL_Renderer* r, eng::Atlas& atlas) {
    eng::Engine& shown = game->watch ? game->watch->session().engine() : game->session->engine();
    if (eng::Scene* s = shown.scene()) {
      int w = 0, h = 0;
      window.output_size(w, h);
      eng::draw_ui(r, atlas, *s, w, h);
      if (game->watch) game->watch->draw_bar(r, w, h);
    }
  };
  engine.render = [game](eng::Scene& s) { present_when_drawn(*game, s); };
  engine.play_replay = [game](const std::filesystem::path& file) { game->watch_asked = file; };
  g->pacer.emplace(g->session->frame_seconds());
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

// The state dump of the kept run being watched, or an empty text when none plays.
EMSCRIPTEN_KEEPALIVE const char* voskari_watch_dump() {
  static std::string text;
  text.clear();
  if (voskari::running && voskari::running->watch) text = eng::state_dump_text(voskari::running->watch->session().engine());
  return text.c_str();
}

// Writes the save now (the page is hidden or closing).
EMSCRIPTEN_KEEPALIVE void voskari_flush() {
  if (!voskari::running || !voskari::running->session || voskari::running->stopped) return;
  voskari::running->session->engine().prefs().flush();
  voskari::persist_if_changed(*voskari::running);
}

// Frame times since the last call, as JSON: {"interval_ms": [...], "step_ms": [...],
// "ratio_changes": [[ms, ratio], ...], "pixel_ratio": the canvas's now, "fixed_ratio": 0 or the address's}.
EMSCRIPTEN_KEEPALIVE const char* voskari_frame_stats() {
  static std::string text;
  std::ostringstream out;
  const auto list = [&out](const char* name, const auto& values, auto write) {
    out << "\"" << name << "\": [";
    for (size_t i = 0; i < values.size(); ++i) {
      if (i) out << ",";
      write(values[i]);
    }
    out << "], ";
  };
  voskari::FrameTimes t;
  double ratio = 0, fixed = 0;
  if (voskari::running) {
    voskari::WebGame& g = *voskari::running;
    t = std::exchange(g.times, {});
    fixed = g.fixed_ratio;
    ratio = fixed > 0 ? fixed : g.draw ? g.draw->ratio() : 0;
  }
  out << "{";
  list("interval_ms", t.interval_ms, [&out](float v) { out << v; });
  list("step_ms", t.step_ms, [&out](float v) { out << v; });
  list("ratio_changes", t.ratio_changes, [&out](const auto& c) { out << "[" << c.first << "," << c.second << "]"; });
  out << "\"pixel_ratio\": " << ratio << ", \"fixed_ratio\": " << fixed << "}";
  text = out.str();
  return text.c_str();
}

// The screen the game lays out on and the canvas that shows it, as JSON: {"screen": [w, h] (the
// game's pixels, the device's), "canvas": [w, h] (the drawing buffer's), "css": [w, h],
// "pixel_ratio": the canvas's pixels per CSS pixel, "device_ratio"}.
EMSCRIPTEN_KEEPALIVE const char* voskari_screen() {
  static std::string text;
  text = "{}";
  if (!voskari::running || !voskari::running->session || !voskari::running->window) return text.c_str();
  voskari::WebGame& g = *voskari::running;
  eng::Engine& engine = g.session->engine();
  int css_w = 0, css_h = 0, out_w = 0, out_h = 0;
  SDL_GetWindowSize(g.window->sdl_window(), &css_w, &css_h);
  SDL_GetRendererOutputSize(g.window->sdl_renderer(), &out_w, &out_h);
  std::ostringstream out;
  out << "{\"screen\": [" << engine.ui().screen_width() << ", " << engine.ui().screen_height() << "], \"canvas\": ["
      << out_w << ", " << out_h << "], \"css\": [" << css_w << ", " << css_h << "], \"pixel_ratio\": "
      << (g.fixed_ratio > 0 ? g.fixed_ratio : g.draw ? g.draw->ratio() : 0)
      << ", \"device_ratio\": " << voskari::web_page_device_ratio() << "}";
  text = out.str();
  return text.c_str();
}

// One value of an object as JSON, or an empty text: "position" ([x, y] in the world) or a
// component's field ("PlatformerCharacter2D.SlideBool"), as the state dump writes them. A light
// read that a test can make at every animation frame (the whole dump is too large for that).
EMSCRIPTEN_KEEPALIVE const char* voskari_read(const char* name, const char* what) {
  static std::string text;
  text.clear();
  if (!voskari::running || !voskari::running->session || !name || !what) return text.c_str();
  eng::Scene* scene = voskari::running->session->engine().scene();
  eng::GameObject* o = scene ? scene->find_any(name) : nullptr;
  if (!o) return text.c_str();
  const std::string_view w = what;
  nlohmann::json value;
  if (w == "position") {
    value = {o->position().x, o->position().y};
  } else {
    const size_t dot = w.find('.');
    const eng::Component* c = dot == std::string_view::npos ? nullptr : o->get_component(w.substr(0, dot));
    const eng::FieldInfo* f = c ? c->class_info().field(w.substr(dot + 1)) : nullptr;
    if (!f || !f->dump) return text.c_str();
    f->dump(*c, value);
  }
  text = value.dump();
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

// The path of the button the gamepad's focus frame is on, or an empty text when no frame shows.
EMSCRIPTEN_KEEPALIVE const char* voskari_focus() {
  static std::string text;
  text.clear();
  if (voskari::running && voskari::running->session)
    if (eng::GameObject* f = voskari::running->session->engine().ui().focus()) text = f->path();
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
