#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class Atlas;
class Engine;

// One sprite image. Sizes are in pixels; art is made at 4 pixels per unit (world or UI units).
struct Sprite {
  std::string name;
  int width = 0, height = 0;
  float pixels_per_unit = 4;
  float width_units() const { return width / pixels_per_unit; }
  float height_units() const { return height / pixels_per_unit; }
  // The texture to draw it with, decoded the first time it is drawn; null without a renderer
  // (headless runs never make one) or when the file does not decode.
  SDL_Texture* texture() const;

  // The atlas's own: its texture, once made.
  Atlas* atlas = nullptr;
  mutable SDL_Texture* made = nullptr;
  mutable bool tried = false;  // made, or found not to decode (said once)
};

// The sprites of content/sprites, found on first use: finding one reads its size from the PNG's
// header; its pixels are decoded into a texture when it is first drawn, so a window decodes only
// what it shows (the menu needs a few dozen of the 240 sprites, the content check at start none).
// Each sprite has its own texture (no packed sheet): the art is small and few, and SDL batches
// copies well enough. A Sprite, once found, stays at the same address for the atlas's lifetime,
// so components resolve names once and keep the pointer.
class Atlas {
 public:
  explicit Atlas(std::filesystem::path sprites_dir);
  ~Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  void set_renderer(SDL_Renderer* r);  // textures are made with it from then on, as sprites are drawn
  SDL_Renderer* renderer() const { return renderer_; }
  const Sprite* find(std::string_view name);  // null if there is no such sprite
  // A sprite from a PNG outside the folder (a picture the game made, e.g. a screenshot), under a
  // name of the caller's choosing; loading the same name again reads the file anew into the same
  // Sprite. Null, with last_error(), when the file cannot be read.
  const Sprite* load_file(std::string_view name, const std::filesystem::path& png);
  bool exists(std::string_view name) const;
  const std::filesystem::path& dir() const { return dir_; }
  // Why the last find() of a missing or unreadable sprite failed ("no file ...", "not a PNG ...").
  const std::string& last_error() const { return last_error_; }
  // How many sprites have a texture now (each decoded when first drawn).
  size_t textures_made() const;

 private:
  friend struct Sprite;
  std::filesystem::path file_of(std::string_view name) const;
  void make_texture(const Sprite& s);

  std::filesystem::path dir_;
  SDL_Renderer* renderer_ = nullptr;
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
  std::map<std::string, std::filesystem::path, std::less<>> outside_;  // load_file's sprites
  std::string last_error_;
};

// The atlas of an engine's content folder (<content>/sprites). The engine has no slot for it, so
// atlases are kept per folder for the process: data loading (sprite names are checked when a scene
// loads, with or without a window) and the window share one. The window attaches its renderer.
Atlas& atlas_for(Engine& engine);
Atlas& atlas_for_dir(const std::filesystem::path& sprites_dir);

}  // namespace eng
