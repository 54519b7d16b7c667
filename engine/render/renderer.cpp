#include "engine/render/renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/scene.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace eng {

namespace {
Uint8 byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
// More tiles than this in one tiled sprite is a data mistake (a tiny tile over a huge area).
constexpr long max_tiles = 1L << 16;
}  // namespace

Renderer::Renderer(SDL_Renderer* r, Atlas& atlas) : r_(r), atlas_(&atlas) { atlas_->set_renderer(r_); }

Renderer::~Renderer() {
  if (atlas_->renderer() == r_) atlas_->set_renderer(nullptr);
}

void Renderer::output_size(int& w, int& h) const {
  if (SDL_GetRendererOutputSize(r_, &w, &h) != 0) {
    w = h = 0;
    return;
  }
  // Drawn at fewer pixels than the screen has (SDL's render scale): the screen keeps its size in
  // the scene's and the UI's units, and SDL scales every draw to the output.
  float sx = 1, sy = 1;
  SDL_RenderGetScale(r_, &sx, &sy);
  if (sx > 0 && sx != 1) w = static_cast<int>(std::lround(w / sx));
  if (sy > 0 && sy != 1) h = static_cast<int>(std::lround(h / sy));
}

void Renderer::draw(Scene& scene) {
  draw_calls_ = 0;
  int w = 0, h = 0;
  output_size(w, h);
  const Camera* cam = Camera::main(scene);
  const Color bg = cam ? cam->background : Color{0, 0, 0, 1};
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
  SDL_RenderClear(r_);

  if (cam && w > 0 && h > 0) {
    items_.clear();
    for (const auto& o : scene.objects()) {
      if (!o->active_in_hierarchy()) continue;
      for (const auto& c : o->components()) {
        const auto* s = dynamic_cast<const SpriteRenderer*>(c.get());
        if (s && s->enabled() && s->current_sprite())
          items_.push_back(Item{s->sorting_index(), s->order, s->creation_serial(), s});
      }
    }
    // The serial makes the order total, so std::sort (which, unlike stable_sort, needs no buffer) is stable.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      return a.serial < b.serial;
    });
    for (const Item& it : items_) draw_sprite(*it.sprite, *cam, w, h);
  }
  if (draw_ui) draw_ui(r_, *atlas_);
}

void Renderer::draw_sprite(const SpriteRenderer& s, const Camera& cam, int w, int h) {
  const Sprite& sp = *s.current_sprite();
  if (sp.width <= 0 || sp.height <= 0) return;
  const GameObject& o = s.object();
  const Vec2 scale = o.lossy_scale();
  if (scale.x == 0 || scale.y == 0) return;
  const Color tint = s.color();
  if (tint.a <= 0) return;

  const bool fx = s.flip_x != (scale.x < 0);
  const bool fy = s.flip_y != (scale.y < 0);
  const float k = cam.pixels_per_unit(w, h);
  const Vec2 p = cam.world_to_screen(o.position(), w, h);
  const float ppu = s.effective_pixels_per_unit();
  const Vec2 tile{sp.width / ppu, sp.height / ppu};  // local units
  const bool tiled = s.draw_mode == SpriteRenderer::DrawMode::tiled;
  const Vec2 area = tiled ? s.size : tile;
  if (area.x <= 0 || area.y <= 0) return;
  const float sx = std::fabs(scale.x) * k, sy = std::fabs(scale.y) * k;  // screen px per local unit
  const float aw = area.x * sx, ah = area.y * sy;
  // The pivot, from the area's top-left on screen; mirroring moves it to the other side.
  const float px = (fx ? 1 - s.pivot.x : s.pivot.x) * aw;
  const float py = (fy ? s.pivot.y : 1 - s.pivot.y) * ah;
  const float left = p.x - px, top = p.y - py;
  const double angle = -o.rotation();  // world angles turn counter-clockwise with y up
  const bool turned = std::fmod(std::fabs(angle), 360.0) != 0;

  // Off screen: skip. A turned sprite stays inside the circle about its pivot through its far corner.
  if (turned) {
    const float rx = std::max(px, aw - px), ry = std::max(py, ah - py);
    const float rad = std::sqrt(rx * rx + ry * ry);
    if (p.x + rad < 0 || p.x - rad > w || p.y + rad < 0 || p.y - rad > h) return;
  } else if (left > w || top > h || left + aw < 0 || top + ah < 0) {
    return;
  }

  SDL_Texture* tex = sp.texture();  // decoded now if this is its first time on screen
  if (!tex) return;
  SDL_SetTextureColorMod(tex, byte(tint.r), byte(tint.g), byte(tint.b));
  SDL_SetTextureAlphaMod(tex, byte(tint.a));
  const int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);

  // The copy's edges on screen. Drawn straight, each edge is rounded to a whole pixel on its own:
  // two tiles that share an edge get it from the same number, so they meet on the same pixel with
  // neither a gap nor an overlap, wherever the view's centre falls (an odd window's half pixel too).
  auto copy = [&](const SDL_Rect* src, float x0, float y0, float x1, float y1) {
    if (!turned) {
      x0 = std::round(x0), y0 = std::round(y0), x1 = std::round(x1), y1 = std::round(y1);
      if (x1 <= x0 || y1 <= y0 || x0 > w || y0 > h || x1 < 0 || y1 < 0) return;
      const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
      SDL_RenderCopyExF(r_, tex, src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    } else {
      const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
      const SDL_FPoint centre{p.x - dst.x, p.y - dst.y};  // every tile turns about the one pivot
      SDL_RenderCopyExF(r_, tex, src, &dst, angle, &centre, static_cast<SDL_RendererFlip>(flip));
    }
    ++draw_calls_;
  };

  if (!tiled) {
    copy(nullptr, left, top, left + aw, top + ah);
    return;
  }
  // Tiles start at the area's bottom-left (in the sprite's own, unmirrored frame); the last column
  // and the top row are cut to fit, showing the part of the tile that starts at its bottom-left.
  const long cols = std::max(1L, static_cast<long>(std::ceil(area.x / tile.x - 1e-4f)));
  const long rows = std::max(1L, static_cast<long>(std::ceil(area.y / tile.y - 1e-4f)));
  if (cols * rows > max_tiles) {
    SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "'%s': tiled sprite '%s' needs %ld tiles; not drawn",
                o.path().c_str(), sp.name.c_str(), cols * rows);
    return;
  }
  // The n-th tile edge from where the tiling starts, in local units: one expression for both tiles
  // that meet there.
  const auto edge_x = [&](long n) { return std::min(area.x, static_cast<float>(n) * tile.x); };
  const auto edge_y = [&](long n) { return std::min(area.y, static_cast<float>(n) * tile.y); };
  const float right = left + aw, bottom = top + ah;
  for (long j = 0; j < rows; ++j) {
    const float v0 = edge_y(j), v1 = edge_y(j + 1);
    // Row j counts up from the bottom; mirrored, down from the top.
    const float y0 = fy ? top + v0 * sy : bottom - v1 * sy;
    const float y1 = fy ? top + v1 * sy : bottom - v0 * sy;
    SDL_Rect src{0, 0, sp.width, sp.height};
    src.h = std::max(1, static_cast<int>(std::lround((v1 - v0) / tile.y * sp.height)));  // the part of the tile shown
    src.y = sp.height - src.h;
    for (long i = 0; i < cols; ++i) {
      const float u0 = edge_x(i), u1 = edge_x(i + 1);
      src.w = std::max(1, static_cast<int>(std::lround((u1 - u0) / tile.x * sp.width)));
      // Column i counts right from the left; mirrored, left from the right.
      if (fx)
        copy(&src, right - u1 * sx, y0, right - u0 * sx, y1);
      else
        copy(&src, left + u0 * sx, y0, left + u1 * sx, y1);
    }
  }
}

}  // namespace eng
