#pragma once
#include <filesystem>
#include <functional>
#include <string>

struct SDL_Renderer;

namespace eng {

class Atlas;
class Engine;
class Window;

// Captures the whole screen as drawn into a PNG file (24-bit RGB, the screen's width × height in
// pixels), replacing any earlier file only once the new one is complete.
class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;
  // False with `error` saying what failed (no screen, unwritable folder, ...).
  virtual bool capture_png(const std::filesystem::path& file, std::string& error) = 0;
};

// The game window's current frame.
class WindowScreenCapture final : public ScreenCapture {
 public:
  explicit WindowScreenCapture(Window& window) : window_(&window) {}
  bool capture_png(const std::filesystem::path& file, std::string& error) override;

 private:
  Window* window_;
};

// Runs without a window (headless, tests): draws the engine's current scene, as the window would,
// with SDL's software renderer at the UI's screen size.
class OffscreenScreenCapture final : public ScreenCapture {
 public:
  explicit OffscreenScreenCapture(Engine& engine) : engine_(&engine) {}
  bool capture_png(const std::filesystem::path& file, std::string& error) override;

  // The UI's drawing, as set on the window's renderer; and what to release before the capture's
  // renderer goes (e.g. textures the UI made for it). Either may stay empty.
  std::function<void(SDL_Renderer*, Atlas&)> draw_ui;
  std::function<void(SDL_Renderer*)> renderer_gone;

 private:
  Engine* engine_;
};

}  // namespace eng
