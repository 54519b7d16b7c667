#include "engine/render/window.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/screenshot.hpp"
#include "engine/render/sdl_keys.hpp"

namespace eng {

namespace {

// With no display SDL falls back to a driver that draws nowhere: the game would run unseen. That is
// what the player gets only when they chose such a driver (SDL_VIDEODRIVER, or the hint).
bool draws_nowhere(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
                    std::strcmp(driver, "evdev") == 0);
}

}  // namespace

void Window::start_video() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (draws_nowhere(driver) && !(chosen && *chosen)) {
    const std::string name = driver;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no display to open the window on: SDL found only its '" + name +
                             "' driver, which shows nothing; set SDL_VIDEODRIVER=" + name + " to run on it anyway");
  }
}

SDL_Window* Window::open(const WindowOptions& o) {
  start_video();
  // Phones: the game is played sideways.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  SDL_Window* w = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w) {
    const std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open the window: " + why);
  }
  return w;
}

SDL_Renderer* Window::make_renderer(SDL_Window* w, const WindowOptions& o, bool& software) {
  SDL_Renderer* r = nullptr;
  if (!o.software) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  software = false;
  if (!r) {
    r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    software = true;
  }
  if (!r) {
    const std::string why = SDL_GetError();
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot make a renderer for the window: " + why);
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) == 0) {
    software = software || (info.flags & SDL_RENDERER_SOFTWARE);
    // For diagnosis only (SDL's render log category is silent unless raised).
    SDL_LogInfo(SDL_LOG_CATEGORY_RENDER, "renderer: %s", info.name);
  }
  return r;
}

Window::Window(Atlas& atlas, WindowOptions options)
    : window_(open(options)),
      sdl_renderer_(make_renderer(window_, options, software_)),
      atlas_(&atlas),
      renderer_(sdl_renderer_, atlas) {
  // Game controllers: those connected now and later arrive as SDL_CONTROLLERDEVICEADDED. Without
  // the subsystem the game plays on without them.
  pads_started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!pads_started_) SDL_LogInfo(SDL_LOG_CATEGORY_INPUT, "no game controllers: %s", SDL_GetError());
}

Window::~Window() {
  for (SDL_GameController* p : pads_) SDL_GameControllerClose(p);
  if (pads_started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  atlas_->set_renderer(nullptr);  // textures go before their renderer
  SDL_DestroyRenderer(sdl_renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::send_size(Engine& engine) {
  int w = 0, h = 0;
  renderer_.output_size(w, h);
  if (w > 0 && h > 0 && engine.screen_size_changed) engine.screen_size_changed(w, h);
}

int Window::finger_id(SDL_FingerID f, bool add) {
  for (const auto& [sdl, id] : fingers_)
    if (sdl == f) return id;
  if (!add) return -1;
  // The smallest free number from 1: the mouse is 0.
  int id = 1;
  for (bool taken = true; taken; ++id) {
    taken = false;
    for (const auto& entry : fingers_) taken = taken || entry.second == id;
    if (!taken) break;
  }
  fingers_.emplace_back(f, id);
  return id;
}

void Window::drop_finger(SDL_FingerID f) {
  for (size_t i = 0; i < fingers_.size(); ++i)
    if (fingers_[i].first == f) {
      fingers_.erase(fingers_.begin() + static_cast<long>(i));
      return;
    }
}

namespace {

bool pad_button_from_sdl(Uint8 b, PadButton& out) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: out = PadButton::a; return true;
    case SDL_CONTROLLER_BUTTON_B: out = PadButton::b; return true;
    case SDL_CONTROLLER_BUTTON_X: out = PadButton::x; return true;
    case SDL_CONTROLLER_BUTTON_Y: out = PadButton::y; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = PadButton::left_shoulder; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = PadButton::right_shoulder; return true;
    case SDL_CONTROLLER_BUTTON_START: out = PadButton::start; return true;
    case SDL_CONTROLLER_BUTTON_BACK: out = PadButton::back; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = PadButton::up; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = PadButton::down; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = PadButton::left; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = PadButton::right; return true;
    default: return false;
  }
}

}  // namespace

// The left stick acts as the d-pad: a direction goes down past half way and up below a third
// (so that a stick resting near the line does not flicker).
void Window::pad_stick(Engine& engine, int axis, int value) {
  int& dir = axis == SDL_CONTROLLER_AXIS_LEFTX ? stick_x_ : stick_y_;
  const PadButton neg = axis == SDL_CONTROLLER_AXIS_LEFTX ? PadButton::left : PadButton::up;
  const PadButton pos = axis == SDL_CONTROLLER_AXIS_LEFTX ? PadButton::right : PadButton::down;
  int now = dir;
  if (value > 16384) now = 1;
  else if (value < -16384) now = -1;
  else if (std::abs(value) < 10923) now = 0;
  if (now == dir) return;
  if (dir != 0) engine.input().pad_event(dir < 0 ? neg : pos, false);
  if (now != 0) engine.input().pad_event(now < 0 ? neg : pos, true);
  dir = now;
}

bool Window::poll(Engine& engine) {
  if (!size_sent_) {
    send_size(engine);
    size_sent_ = true;
  }
  bool quit = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e, engine, quit);
  return !quit;
}

void Window::handle(const SDL_Event& e, Engine& engine, bool& quit) {
  int out_w = 0, out_h = 0, win_w = 0, win_h = 0;
  auto sizes = [&] {
    renderer_.output_size(out_w, out_h);
    SDL_GetWindowSize(window_, &win_w, &win_h);
  };
  // Mouse positions are in window points; the UI works in output pixels (they differ on HiDPI).
  auto mouse_at = [&](int x, int y) {
    sizes();
    return Vec2{win_w > 0 ? x * static_cast<float>(out_w) / win_w : static_cast<float>(x),
                win_h > 0 ? y * static_cast<float>(out_h) / win_h : static_cast<float>(y)};
  };
  using Kind = PointerEvent::Kind;
  switch (e.type) {
    case SDL_QUIT:
      quit = true;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // F11 is the window's own: fullscreen on the desktop's resolution, and back.
      if (e.key.keysym.sym == SDLK_F11) {
        if (e.type == SDL_KEYDOWN && !e.key.repeat) {
          const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
          SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        break;
      }
      if (!e.key.repeat) engine.input().key_event(key_from_sdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches also arrive as mouse events; they are taken from the finger events below.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      engine.input().pointer_event(
          {e.type == SDL_MOUSEBUTTONDOWN ? Kind::down : Kind::up, 0, mouse_at(e.button.x, e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
      engine.input().pointer_event({Kind::move, 0, mouse_at(e.motion.x, e.motion.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // made up from the mouse, already sent
      sizes();
      const Vec2 at{e.tfinger.x * out_w, e.tfinger.y * out_h};
      const int id = finger_id(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;  // a finger that went down before the window saw it
      const Kind k = e.type == SDL_FINGERDOWN ? Kind::down : e.type == SDL_FINGERUP ? Kind::up : Kind::move;
      engine.input().pointer_event({k, id, at});
      if (e.type == SDL_FINGERUP) drop_finger(e.tfinger.fingerId);
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
        send_size(engine);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.prefs().flush();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_TERMINATING:
      engine.prefs().flush();
      break;
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* p = SDL_GameControllerOpen(e.cdevice.which)) {
        if (std::find(pads_.begin(), pads_.end(), p) == pads_.end()) pads_.push_back(p);
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      for (size_t i = 0; i < pads_.size(); ++i)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pads_[i])) == e.cdevice.which) {
          SDL_GameControllerClose(pads_[i]);
          pads_.erase(pads_.begin() + static_cast<long>(i));
          break;
        }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      PadButton b;
      if (pad_button_from_sdl(e.cbutton.button, b)) engine.input().pad_event(b, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    }
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        pad_stick(engine, e.caxis.axis, e.caxis.value);
      break;
    case SDL_RENDER_DEVICE_RESET:
      // Every texture is gone: make them again.
      atlas_->set_renderer(nullptr);
      atlas_->set_renderer(sdl_renderer_);
      break;
    default:
      break;
  }
}

void Window::present(Scene& scene) {
  last_engine_ = &scene.engine();
  renderer_.draw(scene);
  SDL_RenderPresent(sdl_renderer_);
}

bool Window::screenshot(const std::filesystem::path& file, std::string& error) {
  // The engine's scene as it is now (it may have changed since it was last presented); before
  // anything was presented there is only the buffer as it is.
  if (last_engine_ && last_engine_->scene()) renderer_.draw(*last_engine_->scene());
  return save_screenshot(sdl_renderer_, file, error);
}

}  // namespace eng
