#pragma once
#include <SDL_touch.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/renderer.hpp"

struct SDL_Window;
struct _SDL_GameController;
union SDL_Event;

namespace eng {

class Atlas;
class Engine;
class Scene;

struct WindowOptions {
  std::string title = "Voskari";
  int width = 1280, height = 720;
  bool vsync = true;
  bool software = false;  // skip the accelerated renderer
};

// The game window: a resizable SDL window with an accelerated renderer (software when none is
// available, e.g. under xvfb). Set the engine's render hook to present():
//   engine.render = [&](Scene& s) { window.present(s); };
class Window {
 public:
  // Starts SDL's video (one more SDL_INIT_VIDEO reference; SDL_QuitSubSystem ends it). Throws
  // std::runtime_error when it cannot start, or when there is no display and SDL would fall back
  // to a driver that shows nothing (offscreen, dummy) without the player having chosen it.
  static void start_video();
  // Throws std::runtime_error naming SDL's reason when no window or renderer can be made.
  explicit Window(Atlas& atlas, WindowOptions options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Turns pending SDL events into engine input: keys, mouse and touch as pointer events (in the
  // renderer's output pixels, origin top-left; the mouse is pointer 0, fingers 1, 2, ...), the
  // screen size for the UI, a save flush when the window loses focus or the app goes to the
  // background, game controllers (opened as they are plugged in) as pad buttons. Returns false
  // when the player closes the window.
  bool poll(Engine& engine);
  // Draws the scene and shows it.
  void present(Scene& scene);
  // Writes the current frame to `file` as an RGB PNG of the output size. The engine's scene is
  // drawn again first: after presenting, the back buffer's content is undefined on GPU renderers.
  // False with `error` set on failure.
  bool screenshot(const std::filesystem::path& file, std::string& error);

  Renderer& renderer() { return renderer_; }
  SDL_Window* sdl_window() const { return window_; }
  SDL_Renderer* sdl_renderer() const { return sdl_renderer_; }
  bool software() const { return software_; }
  void output_size(int& w, int& h) const { renderer_.output_size(w, h); }

 private:
  static SDL_Window* open(const WindowOptions& o);
  static SDL_Renderer* make_renderer(SDL_Window* w, const WindowOptions& o, bool& software);
  void handle(const SDL_Event& e, Engine& engine, bool& quit);
  void send_size(Engine& engine);
  int finger_id(SDL_FingerID f, bool add);
  void drop_finger(SDL_FingerID f);
  void pad_stick(Engine& engine, int axis, int value);

  bool software_ = false;
  SDL_Window* window_;
  SDL_Renderer* sdl_renderer_;
  Atlas* atlas_;
  Renderer renderer_;
  std::vector<std::pair<SDL_FingerID, int>> fingers_;
  std::vector<_SDL_GameController*> pads_;  // every game controller connected (hot-plugged too)
  bool pads_started_ = false;
  int stick_x_ = 0, stick_y_ = 0;  // the left stick as a direction: -1, 0 or 1
  Engine* last_engine_ = nullptr;  // of the scene last presented; must outlive the window's use
  bool size_sent_ = false;
};

}  // namespace eng
