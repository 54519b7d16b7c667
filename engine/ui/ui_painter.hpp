#pragma once
#include <filesystem>
#include <memory>

struct SDL_Renderer;

namespace eng {

class Atlas;
class Scene;

// Draws the scene's screen-space UI over the world: images (tint with the button look, fill
// amount, preserved aspect), texts, and so sliders (their fill and handle are images).
// Rendered texts are kept per Text while its string, pixel size, boldness and wrapping stay the
// same (colour changes need no new texture), so a steady screen allocates nothing per frame.
class UiPainter {
 public:
  UiPainter(SDL_Renderer* renderer, std::filesystem::path fonts_dir);
  ~UiPainter();  // frees its textures and fonts: destroy it before the renderer
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  void draw(Atlas& atlas, Scene& scene, int screen_w, int screen_h);
  SDL_Renderer* renderer() const;
  int text_renders() const;     // how many times a text was rasterised so far
  size_t cached_texts() const;  // textures held now
  bool has_fonts() const;       // both DejaVu fonts opened

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The window's UI pass: one painter per renderer, made on first use with the fonts of the
// scene's content folder. Call release_ui_painter before destroying that renderer.
void draw_ui(SDL_Renderer* renderer, Atlas& atlas, Scene& scene, int screen_w, int screen_h);
void release_ui_painter(SDL_Renderer* renderer);
UiPainter* ui_painter_for(SDL_Renderer* renderer);  // null if none yet

}  // namespace eng
