#include "engine/render/atlas.hpp"

#include <cstdint>
#include <cstring>
#include <fstream>

#include <SDL.h>
#include <SDL_image.h>

#include <system_error>

#include "engine/core/engine.hpp"

namespace eng {

namespace {
// Sprite names come from data files: plain names only, so a name can never reach outside the folder.
bool plain_name(std::string_view n) {
  if (n.empty() || n == "." || n == "..") return false;
  for (char ch : n)
    if (ch == '/' || ch == '\\' || ch == ':' || ch == '\0') return false;
  return true;
}
}  // namespace

Atlas::Atlas(std::filesystem::path sprites_dir) : dir_(std::move(sprites_dir)) {}

Atlas::~Atlas() { set_renderer(nullptr); }

std::filesystem::path Atlas::file_of(std::string_view name) const {
  if (auto it = outside_.find(name); it != outside_.end()) return it->second;
  return dir_ / (std::string(name) + ".png");
}

void Atlas::set_renderer(SDL_Renderer* r) {
  if (r == renderer_) return;
  // Textures belong to one renderer: drop the old ones; the new renderer makes its own as drawn.
  for (auto& [name, s] : sprites_) {
    if (s->made && renderer_) SDL_DestroyTexture(s->made);
    s->made = nullptr;
    s->tried = false;
  }
  renderer_ = r;
}

SDL_Texture* Sprite::texture() const {
  if (!tried && atlas && atlas->renderer_) atlas->make_texture(*this);
  return made;
}

size_t Atlas::textures_made() const {
  size_t n = 0;
  for (const auto& [name, s] : sprites_) n += s->made != nullptr;
  return n;
}

void Atlas::make_texture(const Sprite& s) {
  s.tried = true;
  SDL_Texture* t = IMG_LoadTexture(renderer_, file_of(s.name).string().c_str());
  if (!t) {
    SDL_LogError(SDL_LOG_CATEGORY_RENDER, "sprite '%s': no texture: %s", s.name.c_str(), IMG_GetError());
    return;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // The art is drawn smaller or larger than its 4 px per unit on most screens: filter it.
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  s.made = t;
}

bool Atlas::exists(std::string_view name) const {
  if (sprites_.find(name) != sprites_.end()) return true;
  std::error_code ec;
  return plain_name(name) && std::filesystem::is_regular_file(file_of(name), ec);
}

namespace {
// A PNG's size from its header (signature, then the IHDR chunk), without decoding the pixels: a
// headless run needs sizes only, and decoding every sprite was most of its start-up.
bool png_size(const std::filesystem::path& file, int& w, int& h) {
  std::ifstream in(file, std::ios::binary);
  unsigned char b[24];
  if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return false;
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (std::memcmp(b, signature, 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0) return false;
  auto be32 = [&](int at) { return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3]; };
  const uint32_t width = be32(16), height = be32(20);
  if (be32(8) != 13 || width == 0 || height == 0 || width > 16384 || height > 16384) return false;
  w = static_cast<int>(width);
  h = static_cast<int>(height);
  return true;
}
}  // namespace

const Sprite* Atlas::find(std::string_view name) {
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second.get();
  if (!plain_name(name)) {
    last_error_ = "'" + std::string(name) + "' is not a sprite name";
    return nullptr;
  }
  const std::filesystem::path file = file_of(name);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    last_error_ = "no file " + file.string();
    return nullptr;
  }
  auto s = std::make_unique<Sprite>();
  s->name = std::string(name);
  s->atlas = this;
  if (!png_size(file, s->width, s->height)) {
    // Not a plain PNG header: let SDL_image read it whole (and say why it cannot).
    SDL_Surface* img = IMG_Load(file.string().c_str());
    if (!img) {
      last_error_ = "cannot read " + file.string() + ": " + IMG_GetError();
      return nullptr;
    }
    s->width = img->w;
    s->height = img->h;
    SDL_FreeSurface(img);  // the pixels are read again for the texture, when it is first drawn
  }
  Sprite* raw = s.get();
  sprites_.emplace(raw->name, std::move(s));
  return raw;
}

Atlas& atlas_for_dir(const std::filesystem::path& sprites_dir) {
  static std::map<std::string, std::unique_ptr<Atlas>, std::less<>> atlases;
  std::error_code ec;
  std::filesystem::path key = std::filesystem::weakly_canonical(sprites_dir, ec);
  if (ec) key = sprites_dir;
  auto it = atlases.find(key.string());
  if (it == atlases.end()) it = atlases.emplace(key.string(), std::make_unique<Atlas>(key)).first;
  return *it->second;
}

Atlas& atlas_for(Engine& engine) { return atlas_for_dir(engine.options().content_dir / "sprites"); }

const Sprite* Atlas::load_file(std::string_view name, const std::filesystem::path& png) {
  SDL_Surface* img = IMG_Load(png.string().c_str());
  if (!img) {
    last_error_ = "cannot read " + png.string() + ": " + IMG_GetError();
    return nullptr;
  }
  outside_[std::string(name)] = png;
  auto it = sprites_.find(name);
  if (it == sprites_.end()) it = sprites_.emplace(std::string(name), std::make_unique<Sprite>()).first;
  Sprite& s = *it->second;
  s.name = std::string(name);
  s.atlas = this;
  s.width = img->w;
  s.height = img->h;
  SDL_FreeSurface(img);
  if (s.made && renderer_) SDL_DestroyTexture(s.made);
  s.made = nullptr;
  s.tried = false;  // the new picture is decoded when drawn
  return &s;
}

}  // namespace eng
