#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// One sprite image. Sizes are in pixels; art is made at 4 pixels per unit (world or UI units).
struct Sprite {
  std::string name;
  int width = 0, height = 0;
  float pixels_per_unit = 4;
  SDL_Texture* texture = nullptr;  // null until a renderer exists (headless runs never make one)
  float width_units() const { return width / pixels_per_unit; }
  float height_units() const { return height / pixels_per_unit; }
};

// The sprites of content/sprites, loaded on first use. Without a renderer only sizes are read.
class Atlas {
 public:
  explicit Atlas(std::filesystem::path sprites_dir);
  ~Atlas();
  void set_renderer(SDL_Renderer* r);  // makes textures from then on (and for sprites already read)
  const Sprite* find(std::string_view name);  // null if there is no such sprite
  bool exists(std::string_view name) const;

 private:
  std::filesystem::path dir_;
  SDL_Renderer* renderer_ = nullptr;
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
};

}  // namespace eng
