/*
 * Checks what the UI painter puts on screen by reading pixels back from a software renderer. The
 * fixture holds an engine with one canvas, a surface, an atlas and a painter; a test adds elements
 * to the canvas, draws, then samples single colours or counts bright pixels. Drawing clears to
 * opaque black first, so a lit channel comes from the latest draw. The last test goes through the
 * free functions that look up a painter by renderer instead of using the fixture's own.
 */
#include "engine/ui/ui_painter.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/atlas.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/ui/ui_test_support.hpp"

using namespace uitest;

namespace {

// A software renderer drawing into a 320 × 180 surface: one pixel per canvas unit, no window.
class Painter : public ::testing::Test {
 protected:
  // Order matters: the renderer draws into the surface, and the atlas and painter are given the
  // renderer. A failed ASSERT here makes gtest skip the test body but still run TearDown.
  void SetUp() override {
    e = make_engine();
    canvas = &make_canvas(*e->scene());
    surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_RGBA8888);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    atlas = std::make_unique<eng::Atlas>(std::filesystem::path(VOSKARI_CONTENT_DIR) / "sprites");
    atlas->set_renderer(renderer);
    painter = std::make_unique<eng::UiPainter>(renderer, std::filesystem::path(VOSKARI_CONTENT_DIR) / "fonts");
  }
  void TearDown() override {
    // The painter and atlas go while their renderer still exists, because SDL_DestroyRenderer also
    // frees the renderer's textures. The null checks below cover a SetUp that stopped halfway.
    painter.reset();
    atlas.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  void draw() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    painter->draw(*atlas, *e->scene(), 320, 180);
  }
  // The pixel at canvas point (x, y): y up from the bottom.
  SDL_Color at(int x, int y) {
    Uint32 p = 0;
    // SDL counts rows from the top, so canvas y = 0 reads surface row 179 and y = 160 reads row
    // 19.
    SDL_Rect r{x, 179 - y, 1, 1};
    SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGBA8888, &p, 4);
    // This packed format keeps red in the top byte on either byte order, so 0xFF000080 unpacks to
    // r 255, g 0, b 0, a 128.
    return {Uint8(p >> 24), Uint8(p >> 16), Uint8(p >> 8), Uint8(p)};
  }
  // Upper bounds are exclusive. White, red and orange count by their red channel; the blue flag
  // tests the blue channel instead.
  int lit_pixels(int x0, int y0, int x1, int y1, bool blue = false) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if ((blue ? at(x, y).b : at(x, y).r) > 128) ++n;
    return n;
  }
  std::unique_ptr<eng::Engine> e;
  eng::GameObject* canvas = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<eng::Atlas> atlas;
  std::unique_ptr<eng::UiPainter> painter;
};

}  // namespace

TEST_F(Painter, ImagesDrawWithTintFillAndTheDisabledLook) {
  eng::Scene& s = *e->scene();
  // An energy bar: red, filled halfway from the left.
  eng::GameObject& bar = element(s, *canvas, "Bar", {{0, 0}, {1, 0}, {0, 0}, {0, 40}, {0.5f, 0}});
  auto& img = *bar.get_component<eng::Image>();
  img.set_color({1, 0, 0, 1});
  img.fill_method = eng::Image::FillMethod::horizontal;
  img.set_fill_amount(0.5f);
  // A greyed button: its white image shows the default disabled tint (0.55 grey at 0.6 alpha).
  eng::GameObject& buy = element(s, *canvas, "Buy", {{0, 1}, {0, 1}, {0, 0}, {40, 40}, {0, 1}});
  buy.add_component<eng::Button>().set_interactable(false);
  // A sprite tinted blue (the white square of the art).
  eng::GameObject& icon = element(s, *canvas, "Icon", {{1, 1}, {1, 1}, {0, 0}, {40, 40}, {1, 1}});
  ASSERT_TRUE(icon.get_component<eng::Image>()->set_sprite("white"));
  icon.get_component<eng::Image>()->set_color({0, 0, 1, 1});
  draw();

  // The bar is 320 units wide, so half filled it ends at x = 160: 40 lies inside the fill and 280
  // outside.
  SDL_Color c = at(40, 20);
  EXPECT_EQ(c.r, 255);
  EXPECT_EQ(c.g, 0);
  EXPECT_EQ(at(280, 20).r, 0) << "the unfilled half stays empty";
  c = at(20, 160);
  EXPECT_NEAR(c.r, 0.55 * 0.6 * 255, 3);
  EXPECT_NEAR(c.g, 0.55 * 0.6 * 255, 3);
  c = at(300, 160);
  EXPECT_EQ(c.b, 255);
  EXPECT_EQ(c.r, 0);

  buy.get_component<eng::Button>()->set_interactable(true);
  bar.set_active(false);
  draw();
  EXPECT_EQ(at(20, 160).r, 255) << "interactable: the normal (white) look";
  EXPECT_EQ(at(40, 20).r, 0) << "a hidden image is not drawn";
}

TEST_F(Painter, TextIsDrawnAndItsTextureKeptWhileUnchanged) {
  ASSERT_TRUE(painter->has_fonts());
  eng::Scene& s = *e->scene();
  eng::GameObject& label = s.create_object("Score", canvas);
  place(label, {{0, 0}, {1, 1}, {0, 0}, {0, 0}});
  auto& t = label.add_component<eng::Text>();
  t.text = "1234 m";
  t.font_size = 40;
  t.bold = true;
  draw();
  const int lit = lit_pixels(0, 0, 320, 180);
  EXPECT_GT(lit, 300) << "glyphs drawn";
  EXPECT_EQ(lit_pixels(0, 0, 60, 180), 0) << "centred: nothing at the left edge";

  draw();
  draw();
  // Three draws have run, so a count of 1 means the later two reused the first texture.
  EXPECT_EQ(painter->text_renders(), 1) << "unchanged text is not rendered again";
  // Red stays at 1 and blue drops to 0, so the red count must stay high while the blue one falls
  // to none.
  t.set_color({1, 0.5f, 0, 1});
  draw();
  EXPECT_EQ(painter->text_renders(), 1) << "a colour change only tints";
  EXPECT_GT(lit_pixels(0, 0, 320, 180), 300);
  EXPECT_EQ(lit_pixels(0, 0, 320, 180, true), 0) << "orange now, not white";
  t.set_text("1235 m");
  draw();
  EXPECT_EQ(painter->text_renders(), 2);

  t.alignment = eng::Text::Alignment::left;
  draw();
  EXPECT_GT(lit_pixels(0, 0, 40, 180), 0) << "left-aligned: starts at the left edge";
  EXPECT_EQ(lit_pixels(280, 0, 320, 180), 0);

  s.destroy(label);
  e->frame(frame_time);
  draw();
  EXPECT_EQ(painter->cached_texts(), 0u) << "a removed text's texture is freed";
}

TEST_F(Painter, TextBackingIsARoundedPlateSizedToTheText) {
  ASSERT_TRUE(painter->has_fonts());
  eng::Scene& s = *e->scene();
  eng::GameObject& hint = s.create_object("Hint", canvas);
  place(hint, {{0, 0}, {1, 1}, {0, 0}, {0, 0}});  // the whole canvas: the plate must not fill it
  auto& t = hint.add_component<eng::Text>();
  t.text = "Jump";
  t.font_size = 20;
  draw();
  // White glyphs light red and blue alike, so the two counts cancel out.
  EXPECT_EQ(lit_pixels(0, 0, 320, 180, true) - lit_pixels(0, 0, 320, 180), 0) << "no plate by default";

  t.backing = {0, 0, 1, 1};
  draw();
  auto blue = [&](int x, int y) { return at(x, y).b > 128 && at(x, y).r < 64; };
  EXPECT_TRUE(blue(160, 78) || blue(160, 102)) << "the plate behind the text";
  // "Jump" at 20 units is about 55 units wide: the plate reaches a little past it, not the box's edges.
  EXPECT_TRUE(blue(160 - 30, 90)) << "left of the first letter";
  EXPECT_FALSE(blue(20, 90)) << "sized to the text, not to its box";
  EXPECT_FALSE(blue(160, 150));
  // Both scans follow the text's middle row and column, away from the rounded corners. If no plate
  // is met they stop at 160 and 90, and the ASSERTs below fail.
  int left = 0, bottom = 0;  // the plate's extent, from the outside in
  while (left < 160 && !blue(left, 90)) ++left;
  while (bottom < 90 && !blue(160, bottom)) ++bottom;
  ASSERT_LT(left, 160);
  ASSERT_LT(bottom, 90);
  EXPECT_FALSE(blue(left + 1, bottom + 1)) << "rounded: the corner is cut";
  EXPECT_GT(lit_pixels(130, 80, 190, 100), 40) << "the glyphs still drawn over it";
}

TEST_F(Painter, DrawUiKeepsOnePainterPerRenderer) {
  element(*e->scene(), *canvas, "Panel", {});
  eng::draw_ui(renderer, *atlas, *e->scene(), 320, 180);
  eng::UiPainter* p = eng::ui_painter_for(renderer);
  ASSERT_NE(p, nullptr);
  eng::draw_ui(renderer, *atlas, *e->scene(), 320, 180);
  EXPECT_EQ(eng::ui_painter_for(renderer), p);
  EXPECT_TRUE(p->has_fonts()) << "fonts from the scene's content folder";
  eng::release_ui_painter(renderer);
  EXPECT_EQ(eng::ui_painter_for(renderer), nullptr);
}
