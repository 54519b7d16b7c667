/*
 * Draws a scene's screen-space UI with SDL, one painter per renderer kept in a process-wide list.
 * draw_ui finds or makes the painter, has it walk the elements from collect_ui back to front, then
 * lays the controller's focus frame on top. Images are stretched, fitted or cut straight from the
 * atlas, while texts are rasterised once in white and cached by Text address, then tinted and
 * scaled at each draw. After each walk a sweep drops the cache entries whose Text is gone.
 * Textures belong to the renderer, so release_ui_painter has to run while the renderer still
 * exists.
 */
#include "engine/ui/ui_painter.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/atlas.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui.hpp"
#include "engine/ui/ui_tree.hpp"

namespace eng {

namespace {

constexpr size_t max_open_fonts = 24;  // sizes come and go with window resizes

// Values outside 0 to 1 are clamped before the conversion, so the cast cannot wrap; 0.5 gives
// 127.5, which rounds to 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// UI rects grow upwards from their lower edge and SDL's downwards from the top, so the corner
// converted is (x, y + h); the size needs only the canvas scale.
SDL_FRect to_pixels(const UiElement& e) {
  const UiRect r = e.rect();
  const Vec2 top_left = e.frame.to_screen({r.x, r.y + r.h});
  return {top_left.x, top_left.y, r.w * e.frame.scale, r.h * e.frame.scale};
}

// The part of `box` a sprite of aspect sw:sh fills when it keeps its aspect, centred.
SDL_FRect fit(SDL_FRect box, float sw, float sh) {
  // A sprite or box without area is returned unchanged, which also keeps the divisions below from
  // dividing by zero.
  if (sw <= 0 || sh <= 0 || box.w <= 0 || box.h <= 0) return box;
  // The smaller ratio wins so that neither side overflows: a 50 by 50 sprite in a 200 by 100 box
  // gets k = min(4, 2) = 2, is drawn 100 by 100 and starts 50 pixels in from the left.
  const float k = std::min(box.w / sw, box.h / sh);
  const float w = sw * k, h = sh * k;
  return {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
}

// A rasterised text together with the inputs it was made from; draw_text compares these with the
// live Text to decide whether the texture still serves. A wrap of 0 means the text was rendered
// without a wrap width.
struct CachedText {
  Ref<Text> owner;
  std::string text;
  int pixels = 0;
  bool bold = false;
  int wrap = 0;
  int align = 0;
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
};

}  // namespace

struct UiPainter::Impl {
  SDL_Renderer* renderer;
  std::filesystem::path fonts_dir;
  bool fonts_found = false;
  bool ttf_ready = false;
  std::map<std::pair<bool, int>, TTF_Font*> fonts;
  std::unordered_map<const Text*, CachedText> texts;
  std::vector<const Text*> dead;
  std::vector<Canvas*> canvases;
  std::vector<UiElement> elements;
  std::set<std::string, std::less<>> reported;  // problems said once
  int renders = 0;

  void report(const std::string& what) {
    // Drawing repeats every frame, so a lasting problem would flood the log; the set lets each
    // distinct message through once.
    if (reported.insert(what).second) SDL_Log("UI: %s", what.c_str());
  }

  TTF_Font* font(bool bold, int pixels) {
    auto it = fonts.find({bold, pixels});
    if (it != fonts.end()) return it->second;
    // At the limit every font is closed at once, not just the oldest. Cached texts are unaffected,
    // as their textures no longer need the font, but a TTF_Font pointer from an earlier call may
    // now dangle, so fetch it anew for each use.
    if (fonts.size() >= max_open_fonts) close_fonts();
    const auto path = fonts_dir / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    TTF_Font* f = ttf_ready ? TTF_OpenFont(path.string().c_str(), pixels) : nullptr;
    if (!f) report("cannot open font " + path.string() + ": " + TTF_GetError() + "; texts are not drawn");
    // A failed open is stored as null too, so the file is not tried again on each frame while the
    // entry lasts.
    fonts.emplace(std::make_pair(bold, pixels), f);
    return f;
  }

  void close_fonts() {
    for (auto& [key, f] : fonts)
      if (f) TTF_CloseFont(f);
    fonts.clear();
  }

  void draw_image(Atlas& atlas, const UiElement& e, const Image& img) {
    Color c = img.color;
    if (const Button* b = e.object->get_component<Button>(); b && b->enabled()) c = multiply(c, b->tint());
    if (c.a <= 0) return;
    SDL_FRect dst = to_pixels(e);
    if (dst.w <= 0 || dst.h <= 0) return;
    const float fill = img.fill_method == Image::FillMethod::horizontal ? std::clamp(img.fill_amount, 0.f, 1.f) : 1.f;
    if (fill <= 0) return;
    if (img.sprite.name.empty()) {
      dst.w *= fill;
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
      SDL_RenderFillRectF(renderer, &dst);
      return;
    }
    const Sprite* s = atlas.find(img.sprite.name);  // by name: the atlas drawn with owns the texture
    if (!s) {
      report("no sprite '" + img.sprite.name + "' (Image on '" + e.object->path() + "')");
      return;
    }
    SDL_Texture* const texture = s->width > 0 && s->height > 0 ? s->texture() : nullptr;
    if (!texture) return;
    // Fitting comes before the fill cut, so a partial fill trims the fitted picture and not the
    // box around it.
    if (img.preserve_aspect) dst = fit(dst, static_cast<float>(s->width), static_cast<float>(s->height));
    SDL_Rect src{0, 0, s->width, s->height};
    // Both rectangles shrink together, so the sprite is cropped from the right and not squeezed:
    // at fill 0.25 a 64-pixel-wide sprite shows its left 16 columns in a quarter of the width. The
    // minimum of 1 keeps the source from becoming empty at tiny fills.
    if (fill < 1) {
      dst.w *= fill;
      src.w = std::max(1, static_cast<int>(std::lround(s->width * fill)));
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Colour and alpha modulation stay on the texture after the copy, so they are set before each
    // draw; otherwise another image with the same sprite would pass on its tint.
    SDL_SetTextureColorMod(texture, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(texture, channel(c.a));
    SDL_RenderCopyF(renderer, texture, &src, &dst);
  }

  void draw_text(const UiElement& e, const Text& t) {
    if (t.text.empty() || t.color.a <= 0 || t.font_size <= 0) return;
    // Rasterised at the canvas scale; a scaled element (a pop-up growing) stretches the texture.
    const int pixels = static_cast<int>(std::lround(t.font_size * e.frame.scale));
    if (pixels < 1) return;
    const UiRect layout = e.node.layout;
    const int box_w = static_cast<int>(std::lround(layout.w * e.frame.scale));
    CachedText& c = texts[&t];
    // The map is keyed by address, and a new Text may be allocated where a destroyed one was; the
    // owner handle tells them apart.
    if (c.owner.get() != &t) {  // a new Text, or a stale entry at a reused address
      if (c.texture) SDL_DestroyTexture(c.texture);
      c = CachedText{};
      c.owner = const_cast<Text*>(&t);
    }
    const int align = static_cast<int>(t.alignment);
    if (!c.texture || c.text != t.text || c.pixels != pixels || c.bold != t.bold || c.align != align ||
        !wrap_matches(c, t, pixels, box_w)) {
      if (!render_text(c, t, pixels, box_w, align)) return;
    }
    const SDL_FRect box = to_pixels(e);
    // The ratio of the drawn box to the layout box, in which the canvas scale cancels out: a
    // layout 100 wide shown 150 wide stretches the text by 1.5. An empty layout side leaves the
    // scale at 1.
    const float sx = layout.w > 0 ? box.w / (layout.w * e.frame.scale) : 1.f;
    const float sy = layout.h > 0 ? box.h / (layout.h * e.frame.scale) : 1.f;
    const float w = c.w * sx, h = c.h * sy;
    float x = box.x;
    if (t.alignment == Text::Alignment::center) x = box.x + (box.w - w) / 2;
    if (t.alignment == Text::Alignment::right) x = box.x + box.w - w;
    const SDL_FRect dst{x, box.y + (box.h - h) / 2, w, h};
    // The backing goes down first so that the glyphs land on it; at 20 pixels it reaches 10 beyond
    // the text on each side and 3 above and below.
    if (t.backing.a > 0 && !t.text.empty()) fill_rounded(dst, pixels * 0.5f, pixels * 0.15f, t.backing);
    SDL_SetTextureColorMod(c.texture, channel(t.color.r), channel(t.color.g), channel(t.color.b));
    SDL_SetTextureAlphaMod(c.texture, channel(t.color.a));
    SDL_RenderCopyF(renderer, c.texture, nullptr, &dst);
  }

  // A rectangle grown by (mx, my) with corners rounded to half its height, as a fan of triangles.
  void fill_rounded(SDL_FRect r, float mx, float my, Color color) {
    r = {r.x - mx, r.y - my, r.w + 2 * mx, r.h + 2 * my};
    const float radius = std::min(r.h, r.w) * 0.5f;
    constexpr int steps = 6;  // per quarter circle
    const SDL_Color c{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    corners.clear();
    // Centres run top right, top left, bottom left, bottom right, matching the quarter turns of
    // the angle below. The sine is subtracted because screen y points down.
    const SDL_FPoint centres[4] = {{r.x + r.w - radius, r.y + radius},
                                   {r.x + radius, r.y + radius},
                                   {r.x + radius, r.y + r.h - radius},
                                   {r.x + r.w - radius, r.y + r.h - radius}};
    for (int q = 0; q < 4; ++q)
      for (int i = 0; i <= steps; ++i) {
        const float a = std::numbers::pi_v<float> * 0.5f * (static_cast<float>(q) + static_cast<float>(i) / steps);
        corners.push_back({{centres[q].x + radius * std::cos(a), centres[q].y - radius * std::sin(a)}, c, {0, 0}});
      }
    fan.clear();
    const SDL_Vertex middle{{r.x + r.w / 2, r.y + r.h / 2}, c, {0, 0}};
    // Each of the 28 rim points forms a triangle with the next one and the middle; the modulo
    // joins the last point to the first and closes the shape.
    for (size_t i = 0; i < corners.size(); ++i) {
      fan.push_back(middle);
      fan.push_back(corners[i]);
      fan.push_back(corners[(i + 1) % corners.size()]);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, fan.data(), static_cast<int>(fan.size()), nullptr, 0);
  }
  std::vector<SDL_Vertex> corners, fan;  // kept: a steady screen allocates nothing per frame

  // Wrapping only matters for a text wider than its box; a resize that keeps it fitting (or
  // keeps it wrapped at the same width) reuses the texture.
  int wrap_for(TTF_Font* f, const Text& t, int box_w) {
    int w = 0, h = 0;
    if (box_w <= 0 || t.text.find(' ') == std::string::npos) return 0;
    if (TTF_SizeUTF8(f, t.text.c_str(), &w, &h) != 0) return 0;
    return w > box_w ? box_w : 0;
  }
  bool wrap_matches(const CachedText& c, const Text& t, int pixels, int box_w) {
    // An unwrapped texture 180 wide still serves when the box shrinks from 200 to 190, but not at
    // 170 if the text has a space. A wrapped one serves only at exactly its own width.
    if (c.wrap == 0) return box_w <= 0 || c.w <= box_w || t.text.find(' ') == std::string::npos;
    return c.wrap == box_w;
  }

  bool render_text(CachedText& c, const Text& t, int pixels, int box_w, int align) {
    TTF_Font* f = font(t.bold, pixels);
    if (!f) return false;
    const int wrap = wrap_for(f, t, box_w);
    // Alignment is a setting of the font, which many texts share, so it is set before each render.
    // The numbers come from casting Text::Alignment in draw_text and must follow that enum's
    // order.
    TTF_SetFontWrappedAlign(f, align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                               : align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                            : TTF_WRAPPED_ALIGN_RIGHT);
    // White glyphs, tinted when drawn: a colour change needs no new texture.
    SDL_Surface* surf =
        TTF_RenderUTF8_Blended_Wrapped(f, t.text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrap));
    if (!surf) {
      report("cannot render text of '" + t.object().path() + "': " + TTF_GetError());
      return false;
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, surf);
    const int w = surf->w, h = surf->h;
    SDL_FreeSurface(surf);
    if (!tex) {
      report(std::string("cannot make a text texture: ") + SDL_GetError());
      return false;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // The entry changes only once the new texture exists, so a failed render leaves the old
    // texture and its recorded inputs in agreement.
    if (c.texture) SDL_DestroyTexture(c.texture);
    c.texture = tex;
    c.w = w;
    c.h = h;
    c.text = t.text;
    c.pixels = pixels;
    c.bold = t.bold;
    c.wrap = wrap;
    c.align = align;
    ++renders;
    return true;
  }

  // Dead keys are gathered first because erasing inside the loop would invalidate its iterator.
  // The key may point to freed memory, so it is only compared, never dereferenced. A hidden Text
  // keeps its texture as long as it lives.
  void sweep() {
    dead.clear();
    for (auto& [key, c] : texts)
      if (c.owner.get() != key) dead.push_back(key);
    for (const Text* k : dead) {
      auto it = texts.find(k);
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      texts.erase(it);
    }
  }
};

UiPainter::UiPainter(SDL_Renderer* renderer, std::filesystem::path fonts_dir) : impl_(std::make_unique<Impl>()) {
  impl_->renderer = renderer;
  impl_->fonts_dir = std::move(fonts_dir);
  impl_->ttf_ready = TTF_Init() == 0;  // counted: each init has its quit
  if (!impl_->ttf_ready) impl_->report(std::string("SDL_ttf did not start: ") + TTF_GetError());
  std::error_code ec;
  impl_->fonts_found = std::filesystem::exists(impl_->fonts_dir / "DejaVuSans.ttf", ec) &&
                       std::filesystem::exists(impl_->fonts_dir / "DejaVuSans-Bold.ttf", ec);
  if (!impl_->fonts_found) impl_->report("DejaVu fonts missing in " + impl_->fonts_dir.string());
}

// Fonts have to be closed before TTF_Quit, and that is called only if this painter's own TTF_Init
// succeeded.
UiPainter::~UiPainter() {
  for (auto& [key, c] : impl_->texts)
    if (c.texture) SDL_DestroyTexture(c.texture);
  impl_->close_fonts();
  if (impl_->ttf_ready) TTF_Quit();
}

SDL_Renderer* UiPainter::renderer() const { return impl_->renderer; }
int UiPainter::text_renders() const { return impl_->renders; }
size_t UiPainter::cached_texts() const { return impl_->texts.size(); }
bool UiPainter::has_fonts() const { return impl_->fonts_found && impl_->ttf_ready; }

void UiPainter::draw(Atlas& atlas, Scene& scene, int w, int h) {
  Impl& m = *impl_;
  SDL_BlendMode blend;
  Uint8 r, g, b, a;
  // The renderer's blend mode and draw colour are shared with whatever else draws on it, so they
  // are saved here and put back after the walk.
  SDL_GetRenderDrawBlendMode(m.renderer, &blend);
  SDL_GetRenderDrawColor(m.renderer, &r, &g, &b, &a);
  collect_ui(scene, w, h, m.canvases, m.elements);
  for (const UiElement& e : m.elements) {
    // The image goes before the text so that an object carrying both shows its text on top.
    if (const Image* img = e.object->get_component<Image>(); img && img->enabled()) m.draw_image(atlas, e, *img);
    if (const Text* t = e.object->get_component<Text>(); t && t->enabled()) m.draw_text(e, *t);
  }
  m.sweep();
  SDL_SetRenderDrawBlendMode(m.renderer, blend);
  SDL_SetRenderDrawColor(m.renderer, r, g, b, a);
}

namespace {
// Holding the painters by unique_ptr keeps the pointers handed out by ui_painter_for valid when
// the vector grows.
std::vector<std::unique_ptr<UiPainter>>& painters() {
  static std::vector<std::unique_ptr<UiPainter>> p;
  return p;
}
}  // namespace

UiPainter* ui_painter_for(SDL_Renderer* renderer) {
  for (auto& p : painters())
    if (p->renderer() == renderer) return p.get();
  return nullptr;
}

namespace {
// The game controller's focus: a bright frame round the focused button, over everything.
void draw_focus(SDL_Renderer* r, Scene& scene, int w, int h) {
  Vec2 lo, hi;
  if (!scene.engine().ui().focus_box(scene, lo, hi)) return;
  // The frame is at least 3 pixels thick and grows with the window's shorter side: 720 gives 4.5.
  // The bars lie outside the box, with the corners covered by the top and bottom ones.
  const float t = std::max(3.0f, static_cast<float>(std::min(w, h)) / 160.0f);
  const SDL_FRect frame[] = {{lo.x - t, lo.y - t, hi.x - lo.x + 2 * t, t},
                             {lo.x - t, hi.y, hi.x - lo.x + 2 * t, t},
                             {lo.x - t, lo.y, t, hi.y - lo.y},
                             {hi.x, lo.y, t, hi.y - lo.y}};
  SDL_BlendMode mode;
  SDL_GetRenderDrawBlendMode(r, &mode);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 255, 214, 64, 255);
  SDL_RenderFillRectsF(r, frame, 4);
  SDL_SetRenderDrawBlendMode(r, mode);
}
}  // namespace

void draw_ui(SDL_Renderer* renderer, Atlas& atlas, Scene& scene, int w, int h) {
  if (!renderer) return;
  UiPainter* p = ui_painter_for(renderer);
  if (!p) {
    // The fonts folder is taken from the scene that first draws on this renderer; later scenes
    // reuse the painter along with its folder.
    painters().push_back(std::make_unique<UiPainter>(renderer, scene.engine().options().content_dir / "fonts"));
    p = painters().back().get();
  }
  p->draw(atlas, scene, w, h);
  draw_focus(renderer, scene, w, h);
}

void release_ui_painter(SDL_Renderer* renderer) {
  auto& ps = painters();
  // Erasing the entry runs the painter's destructor, which frees its textures and fonts. Without a
  // painter for this renderer nothing happens, and a later draw_ui would build a new one with
  // empty caches.
  ps.erase(std::remove_if(ps.begin(), ps.end(), [&](const auto& p) { return p->renderer() == renderer; }), ps.end());
}

}  // namespace eng
