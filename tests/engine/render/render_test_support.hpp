/*
 * Writes the files an engine reads into a temporary folder and returns an engine that already has
 * an empty scene. A test fills the ContentDir, calls engine(), then builds objects in the scene or
 * loads one from a file it wrote. The folder should outlive the engine, so declare the ContentDir
 * first.
 */
#pragma once
// A throw-away content folder (sprites, animations, settings, scenes) and an engine reading it.
#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>

#include "engine/core/engine.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace rendertest {

// Alpha defaults to 255, so a colour given as three values is opaque, and it counts in
// comparisons. The renderer tests read RGBA32 pixels straight into this struct, so keep its four
// bytes in this order.
struct Rgba {
  Uint8 r, g, b, a = 255;
  bool operator==(const Rgba&) const = default;
};
// GoogleTest prints failing colours through this. The casts are needed because a Uint8 would print
// as a character.
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

inline void write_text(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// A w × h PNG; `paint(x, y)` gives each pixel.
template <class F>
void write_png(const std::filesystem::path& p, int w, int h, F paint) {
  std::filesystem::create_directories(p.parent_path());
  // RGBA32 names the byte order in memory, so px[0] to px[3] are red, green, blue and alpha on
  // either endianness.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgba c = paint(x, y);
      // Rows are found by pitch, since SDL may pad them beyond w * 4 bytes.
      auto* px = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      px[0] = c.r, px[1] = c.g, px[2] = c.b, px[3] = c.a;
    }
  IMG_SavePNG(s, p.string().c_str());
  SDL_FreeSurface(s);
}

inline void write_solid_png(const std::filesystem::path& p, int w, int h, Rgba c) {
  write_png(p, w, h, [&](int, int) { return c; });
}

// A fresh folder per fixture: atlases and animation files are cached per path for the process.
class ContentDir {
 public:
  ContentDir() {
    static std::atomic<int> n{0};
    // The process id keeps test programs running side by side apart, and the counter does so for
    // fixtures in one process.
    dir_ = std::filesystem::temp_directory_path() /
           ("voskari_render_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    // Process ids get reused, so a folder left by a run that died is cleared first.
    std::filesystem::remove_all(dir_);
    // The drawing order test relies on this order, with Background lowest and Player on top.
    write_text(dir_ / "settings" / "layers.json",
               R"({"layers": ["Default"], "sorting_layers": ["Background", "Default", "Player"]})");
  }
  ~ContentDir() {
    // The error_code form does not throw on file system errors, which would be fatal in a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  const std::filesystem::path& dir() const { return dir_; }
  void sprite(const std::string& name, int w, int h, Rgba c) { write_solid_png(dir_ / "sprites" / (name + ".png"), w, h, c); }
  void animation(const std::string& name, const std::string& json) { write_text(dir_ / "animations" / (name + ".json"), json); }
  void scene(const std::string& name, const std::string& json) { write_text(dir_ / "scenes" / (name + ".json"), json); }

  std::unique_ptr<eng::Engine> engine() const {
    auto e = std::make_unique<eng::Runtime>(eng::EngineOptions{dir_, "", 1, false});
    e->classes().add<eng::SpriteRenderer>();
    e->classes().add<eng::Camera>();
    e->classes().add<eng::Animator>();
    e->set_scene(std::make_unique<eng::Scene>(*e, "Test"));
    return e;
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace rendertest
