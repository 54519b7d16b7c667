// The renderer drawing into an SDL software renderer on a plain surface: no window needed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/atlas.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screenshot.hpp"
#include "engine/services/screen_capture.hpp"
#include "engine/ui/ui.hpp"
#include "tests/engine/render/render_test_support.hpp"

using eng::SpriteRenderer;
using eng::Vec2;
using rendertest::Rgba;

namespace {

// The world origin falls on pixel (320, 180).
constexpr int W = 640, H = 360;  // one pixel per world unit with the default camera
// The sky value has to match the camera background set in SetUp, and yellow is kept for what the
// UI hook draws.
constexpr Rgba red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255}, sky{10, 20, 30},
    yellow{255, 255, 0};

// Draws into a surface in memory and reads single pixels back. sprite() places a named picture,
// and at_world() draws the scene afresh before it reads, so a changed property shows up in the
// next check.
class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 80 pixels make 20 units, so the default is 4 pixels per unit. The sizes in the tests below
    // follow from that.
    for (auto [name, c] : {std::pair{"red", red}, {"green", green}, {"blue", blue}, {"white", white}})
      content.sprite(name, 80, 80, c);  // 20 × 20 units
    // Left half red, right half blue.
    rendertest::write_png(content.dir() / "sprites" / "halves.png", 80, 80,
                          [](int x, int) { return x < 40 ? red : blue; });
    content.sprite("bar", 8, 80, red);  // 2 × 20 units, upright
    // A 10 × 4 unit tile: white on top, green then blue below.
    rendertest::write_png(content.dir() / "sprites" / "tile.png", 40, 16,
                          [](int x, int y) { return y < 8 ? white : x < 20 ? green : blue; });
    e = content.engine();
    surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    renderer = std::make_unique<eng::Renderer>(sdl, eng::atlas_for(*e));
    auto& cam = e->scene()->create_object("Main Camera").add_component<eng::Camera>();
    // Bytes divided by 255, so that clearing gives back exactly the sky colour.
    cam.background = {10 / 255.f, 20 / 255.f, 30 / 255.f, 1};
  }
  void TearDown() override {
    // Taken down in reverse: the engine's renderer goes before the SDL renderer it was built on,
    // and that one before the surface it draws into.
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  SpriteRenderer& sprite(const char* name, Vec2 at = {0, 0}) {
    auto& o = e->scene()->create_object(name);
    o.set_position(at);
    auto& sr = o.add_component<SpriteRenderer>();
    EXPECT_TRUE(sr.set_sprite(name)) << name;
    return sr;
  }
  // The pixel at a world point, after drawing the scene.
  Rgba at_world(Vec2 w) {
    renderer->draw(*e->scene());
    // Turns world into pixels for a camera at the origin, with y flipped: (100, 50) becomes (420,
    // 130). Once the camera has moved, w counts as the offset from the view's centre.
    return pixel(static_cast<int>(W / 2 + w.x), static_cast<int>(H / 2 - w.y));
  }
  Rgba pixel(int x, int y) {
    // Starts fully transparent, so a read that wrote nothing would not match one of the opaque
    // test colours. The final 4 in the read is the pitch of a one-pixel row.
    Rgba c{0, 0, 0, 0};
    SDL_Rect r{x, y, 1, 1};
    EXPECT_EQ(SDL_RenderReadPixels(sdl, &r, SDL_PIXELFORMAT_RGBA32, &c, 4), 0) << SDL_GetError();
    return c;
  }

  rendertest::ContentDir content;
  std::unique_ptr<eng::Engine> e;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<eng::Renderer> renderer;
};

}  // namespace

TEST_F(RendererTest, DrawOrderIsSortingLayerThenOrderThenCreation) {
  struct Layer {
    const char* layer;
    int order;
  };
  struct Case {
    const char* what;
    Layer red, green, blue;  // created in this order, all at the origin
    Rgba top;
  };
  const Case cases[] = {
      {"ties go to the later created", {"Default", 0}, {"Default", 0}, {"Default", 0}, blue},
      {"higher order on top", {"Default", 5}, {"Default", 0}, {"Default", 0}, red},
      {"order beats creation", {"Default", 1}, {"Default", 2}, {"Default", -1}, green},
      {"layer beats order", {"Player", -5}, {"Default", 10}, {"Background", 99}, red},
      {"same layer, then order", {"Background", 0}, {"Player", 0}, {"Player", -1}, green},
  };
  // The sprites are created once, and the cases change only layer and order. Creation order
  // therefore stays red, green, blue, which is what settles the tie in the first case.
  SpriteRenderer* s[3] = {&sprite("red"), &sprite("green"), &sprite("blue")};
  for (const Case& c : cases) {
    const Layer* l[3] = {&c.red, &c.green, &c.blue};
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(s[i]->set_sorting_layer(l[i]->layer));
      s[i]->order = l[i]->order;
    }
    EXPECT_EQ(at_world({0, 0}), c.top) << c.what;
  }
  // Hidden ones are skipped.
  for (SpriteRenderer* x : s) x->set_sorting_layer("Default"), x->order = 0;
  // Peels the stack from the top. With equal layers and orders blue is uppermost, so hiding each
  // one in a different way must uncover the next, down to the background.
  s[2]->set_enabled(false);
  EXPECT_EQ(at_world({0, 0}), green) << "disabled renderer";
  s[1]->object().set_active(false);
  EXPECT_EQ(at_world({0, 0}), red) << "inactive object";
  s[0]->set_sprite(nullptr);
  EXPECT_EQ(at_world({0, 0}), sky) << "no sprite: only the background";
}

TEST_F(RendererTest, PlacesSpritesThroughTheCameraWithYUp) {
  SpriteRenderer& r = sprite("red", {100, 50});  // 20 × 20 units centred on its position
  // The sprite covers x 90 to 110 and y 40 to 60. The probes stay a unit or more off the edges, so
  // rounding there does not matter.
  EXPECT_EQ(at_world({100, 50}), red);
  EXPECT_EQ(at_world({100, 59}), red);
  EXPECT_EQ(at_world({100, 62}), sky);
  EXPECT_EQ(at_world({89, 50}), sky);
  EXPECT_EQ(pixel(0, 0), sky) << "cleared to the camera background";
  // Now it covers x 100 to 120 and y 50 to 70.
  r.pivot = {0, 0};  // bottom-left at the position: the sprite extends right and up
  EXPECT_EQ(at_world({110, 60}), red);
  EXPECT_EQ(at_world({95, 55}), sky);
  // Scaling works from the pivot, so the sprite covers x 100 to 140 and y 50 to 60.
  r.object().set_local_scale({2, 0.5f});
  EXPECT_EQ(at_world({138, 54}), red);
  EXPECT_EQ(at_world({138, 62}), sky);
  // 80 / 8 = 10 units, scaled to 20 by 5: x 100 to 120 and y 50 to 55.
  r.pixels_per_unit = 8;  // half the size
  EXPECT_EQ(at_world({118, 54}), red);
  EXPECT_EQ(at_world({122, 54}), sky);
  e->scene()->find("Main Camera")->set_position({100, 50});
  // Zero goes back to the default, so with scale 1 the sprite is 20 units square again.
  r.pixels_per_unit = 0;
  r.object().set_local_scale({1, 1});
  EXPECT_EQ(at_world({10, 10}), red) << "the camera moved: world (110, 60) is now 10 units from the centre";
  EXPECT_EQ(at_world({-5, 5}), sky);
}

TEST_F(RendererTest, TintFlipScaleMirrorAndRotation) {
  SpriteRenderer& w = sprite("white");
  w.set_color({1, 0, 0, 1});
  EXPECT_EQ(at_world({0, 0}), red) << "tint";
  // Blending gives green 255 / 2 + 20 / 2, about 137, and red 10 / 2 = 5. The tolerance of 3
  // leaves room for rounding in the tint and the blend.
  w.set_color({0, 1, 0, 0.5f});
  const Rgba half = at_world({0, 0});
  EXPECT_NEAR(half.g, (255 + 20) / 2, 3) << "half alpha over the background " << half;
  EXPECT_NEAR(half.r, 10 / 2, 3) << half;
  // Hidden so that it cannot show at the origin, where the next sprite is tested.
  w.set_enabled(false);

  SpriteRenderer& h = sprite("halves");
  struct Case {
    bool flip_x;
    float scale_x;
    Rgba left;
  };
  // A flip and a negative scale each mirror the picture, so the two together cancel out. The probe
  // at x -5 lies in the middle of the left half.
  const Case flips[] = {{false, 1, red}, {true, 1, blue}, {false, -1, blue}, {true, -1, red}};
  for (const Case& c : flips) {
    h.flip_x = c.flip_x;
    h.object().set_local_scale({c.scale_x, 1});
    EXPECT_EQ(at_world({-5, 0}), c.left) << "flip " << c.flip_x << " scale " << c.scale_x;
  }
  h.set_enabled(false);

  SpriteRenderer& bar = sprite("bar");  // 2 wide, 20 tall
  EXPECT_EQ(at_world({0, 8}), red);
  EXPECT_EQ(at_world({8, 0}), sky);
  // Upright, the bar covers x -1 to 1 and y -10 to 10. A quarter turn swaps the two ranges.
  bar.object().set_rotation(90);
  EXPECT_EQ(at_world({8, 0}), red) << "turned a quarter: now lying down";
  EXPECT_EQ(at_world({0, 8}), sky);
  // The bar now reaches from its foot at the origin to x -20. The probe at -12 lies beyond the 10
  // units it covered when turning about its middle.
  bar.pivot = {0.5f, 0};  // turning about its foot: counter-clockwise puts it to the left
  EXPECT_EQ(at_world({-12, 0}), red);
  EXPECT_EQ(at_world({12, 0}), sky);
}

TEST_F(RendererTest, TiledSpritesRepeatOverTheirSizeCuttingTheLastTile) {
  SpriteRenderer& t = sprite("tile");
  t.draw_mode = SpriteRenderer::DrawMode::tiled;
  // With the pivot on the left edge the strip covers x 0 to 25 and y -2 to 2. At y -1 the lower
  // half of each tile shows, green for 5 units and then blue for 5, so the half tile from 20 to 25
  // is green only.
  t.size = {25, 4};  // two whole tiles and half a tile
  t.pivot = {0, 0.5f};
  struct Probe {
    float x;
    Rgba c;
  };
  const Probe plain[] = {{2, green}, {7, blue}, {12, green}, {17, blue}, {22, green}, {24, green}, {26, sky}, {-2, sky}};
  for (const Probe& p : plain) EXPECT_EQ(at_world({p.x, -1}), p.c) << "x " << p.x;
  EXPECT_EQ(at_world({22, 1}), white);
  t.flip_x = true;  // mirrored about the pivot: the strip runs left
  for (const Probe& p : plain) EXPECT_EQ(at_world({-p.x, -1}), p.c) << "mirrored x " << -p.x;
  t.flip_x = false;
  t.size = {20, 10};  // rows of 4 units from the bottom at -5: [-5, -1], [-1, 3], then half a row [3, 5]
  EXPECT_EQ(at_world({2, -4}), green);
  EXPECT_EQ(at_world({2, -2}), white);
  EXPECT_EQ(at_world({2, 2}), white);
  EXPECT_EQ(at_world({2, 4}), green) << "the cut top row shows the tile's lower part";
  EXPECT_EQ(at_world({2, 6}), sky);
  // Two columns by three rows, with the cut row counted as well.
  EXPECT_EQ(renderer->last_draw_calls(), 6);
  // Rows now start at y 5 and go down with the coloured half uppermost: [5, 1], [1, -3], then the
  // half row [-3, -5]. That is why y 4 and y -4 are both green.
  t.flip_y = true;  // mirrored: rows run down from the pivot row
  EXPECT_EQ(at_world({2, 4}), green);
  EXPECT_EQ(at_world({2, 2}), white);
  EXPECT_EQ(at_world({2, -4}), green) << "the cut row is now at the bottom, upside down";
}

TEST_F(RendererTest, UiHookDrawsLastAndOffScreenSpritesAreSkipped) {
  sprite("red");
  sprite("blue", {5000, 0});
  int calls = 0;
  // The hook must receive the very SDL renderer and atlas the scene was drawn with. Its small box
  // overlaps the red sprite, so yellow there proves the UI came later.
  renderer->draw_ui = [&](SDL_Renderer* r, eng::Atlas& atlas) {
    ++calls;
    EXPECT_EQ(r, sdl);
    EXPECT_EQ(&atlas, &eng::atlas_for(*e));
    SDL_SetRenderDrawColor(r, 255, 255, 0, 255);
    SDL_Rect box{W / 2, H / 2, 4, 4};
    SDL_RenderFillRect(r, &box);
  };
  renderer->draw(*e->scene());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(pixel(W / 2 + 1, H / 2 + 1), yellow) << "over the sprite";
  EXPECT_EQ(pixel(W / 2 - 3, H / 2), red);
  // Only the red sprite counts: neither the one at x 5000 nor the hook's own rectangle adds to the
  // number.
  EXPECT_EQ(renderer->last_draw_calls(), 1) << "the far sprite is not copied";

  e->scene()->find("Main Camera")->set_active(false);
  renderer->draw(*e->scene());
  EXPECT_EQ(calls, 2) << "the UI draws without a camera";
  EXPECT_EQ(pixel(W / 2 - 3, H / 2), (Rgba{0, 0, 0})) << "no camera: black, no sprites";
}

// A screen drawn at half its pixels (the web build's lowered resolution): the scene and the UI see
// the screen's own size, and land on the same places of the smaller output.
TEST_F(RendererTest, RenderScaleKeepsTheScreenSizeAndScalesTheDrawing) {
  // SDL divides the output size by the scale, so the 640 by 360 surface presents itself as a 1280
  // by 720 screen.
  ASSERT_EQ(SDL_RenderSetScale(sdl, 0.5f, 0.5f), 0);
  int w = 0, h = 0;
  renderer->output_size(w, h);
  EXPECT_EQ(w, 2 * W);
  EXPECT_EQ(h, 2 * H);
  sprite("red", {100, 50});
  renderer->draw_ui = [&](SDL_Renderer* r, eng::Atlas&) {
    SDL_SetRenderDrawColor(r, 255, 255, 0, 255);
    // Given in screen units, 1280 by 20, which the scale turns into 640 by 10 output pixels. Hence
    // row 9 is still yellow and row 11 is sky.
    const SDL_Rect box{0, 0, 2 * W, 20};  // a bar across the top of the screen's own size
    SDL_RenderFillRect(r, &box);
  };
  // A screen twice as large gives each unit two screen pixels, and the scale halves that to one
  // output pixel. The same probes as at full size therefore hold.
  EXPECT_EQ(at_world({100, 50}), red) << "the camera sees the same world";
  EXPECT_EQ(at_world({100, 59}), red);
  EXPECT_EQ(at_world({100, 62}), sky);
  EXPECT_EQ(pixel(W - 1, 9), yellow) << "the UI's screen-wide bar reaches the output's right edge";
  EXPECT_EQ(pixel(W / 2, 11), sky) << "and is 10 output pixels high";
}

TEST_F(RendererTest, ScreenshotIsAnRgbPngOfTheOutput) {
  sprite("red", {-100, 0});
  sprite("blue", {100, 0});
  renderer->draw(*e->scene());
  const auto file = content.dir() / "shot.png";
  for (int round = 0; round < 2; ++round) {  // the second replaces the first
    std::string error;
    ASSERT_TRUE(eng::save_screenshot(sdl, file, error)) << error;
  }
  // After a successful save no partial file may stay beside the picture.
  EXPECT_FALSE(std::filesystem::exists(content.dir() / "shot.png.part"));
  SDL_Surface* png = IMG_Load(file.string().c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, W);
  EXPECT_EQ(png->h, H);
  EXPECT_EQ(png->format->BytesPerPixel, 3) << "RGB, no alpha";
  EXPECT_EQ(png->format->Amask, 0u);
  auto rgb = [&](int x, int y) {
    Rgba c{0, 0, 0};
    SDL_GetRGB(*reinterpret_cast<Uint32*>(static_cast<Uint8*>(png->pixels) + y * png->pitch + x * 3) & 0xffffff,
               png->format, &c.r, &c.g, &c.b);
    return c;
  };
  // World x -100 and 100 land 100 pixels either side of the centre, so this also shows that the
  // picture is not mirrored.
  EXPECT_EQ(rgb(W / 2 - 100, H / 2), red);
  EXPECT_EQ(rgb(W / 2 + 100, H / 2), blue);
  EXPECT_EQ(rgb(0, 0), sky);
  SDL_FreeSurface(png);

  std::string error;
  // A missing parent folder is not created: the save fails and the message names the path.
  EXPECT_FALSE(eng::save_screenshot(sdl, content.dir() / "no such dir" / "shot.png", error));
  EXPECT_NE(error.find("no such dir"), std::string::npos) << error;
}

TEST(OffscreenCapture, DrawsTheSceneAtTheScreenSizeWithoutAWindow) {
  rendertest::ContentDir content;
  content.sprite("red", 80, 80, red);
  auto e = content.engine();
  e->scene()->create_object("Main Camera").add_component<eng::Camera>().background = {0, 0, 1, 1};
  e->scene()->create_object("Red").add_component<SpriteRenderer>().set_sprite("red");
  // The capture takes its picture size from the UI's screen size, so this has to be set before
  // capture_png().
  e->ui().set_screen_size(1080, 1920);  // a phone held upright
  eng::OffscreenScreenCapture capture(*e);
  int ui_calls = 0, gone = 0;
  // Both hooks are counted: one capture draws the UI once and reports once that its renderer is
  // gone.
  capture.draw_ui = [&](SDL_Renderer*, eng::Atlas&) { ++ui_calls; };
  capture.renderer_gone = [&](SDL_Renderer*) { ++gone; };
  const auto file = content.dir() / "shared img.png";
  std::string error;
  ASSERT_TRUE(capture.capture_png(file, error)) << error;
  EXPECT_EQ(ui_calls, 1);
  EXPECT_EQ(gone, 1);
  EXPECT_EQ(eng::atlas_for(*e).renderer(), nullptr) << "the atlas is given back as it was";
  SDL_Surface* png = IMG_Load(file.string().c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 1080);
  EXPECT_EQ(png->h, 1920);
  EXPECT_EQ(png->format->BytesPerPixel, 3);
  // Pixel (540, 960) is the middle of the picture, where the red sprite sits at the origin. Rows
  // go by pitch and each pixel takes 3 bytes.
  const Uint8* mid = static_cast<Uint8*>(png->pixels) + 960 * png->pitch + 540 * 3;
  const Uint8* corner = static_cast<Uint8*>(png->pixels);
  EXPECT_EQ((Rgba{mid[0], mid[1], mid[2]}), red);
  EXPECT_EQ((Rgba{corner[0], corner[1], corner[2]}), blue);
  SDL_FreeSurface(png);
}

// A sky laid in tiles across the whole view: no column of the window between two tiles shows the
// background, at odd window sizes (the view's centre on a half pixel, as on a phone's 2401-pixel
// canvas) and wherever the camera stands, both ways round.
TEST(TiledSeams, TilesMeetWithoutAGapAtAnyWindowAndCameraPlace) {
  rendertest::ContentDir content;
  content.sprite("sky", 64, 360, white);  // 16 × 90 units, as the game's sky
  auto e = content.engine();
  auto& cam = e->scene()->create_object("Main Camera").add_component<eng::Camera>();
  cam.background = {10 / 255.f, 20 / 255.f, 30 / 255.f, 1};
  auto& layer = e->scene()->create_object("Sky").add_component<SpriteRenderer>();
  ASSERT_TRUE(layer.set_sprite("sky"));
  layer.draw_mode = SpriteRenderer::DrawMode::tiled;
  // 1280 / 16 = 80 tiles side by side, wider than the view in each of the windows below, so a
  // pixel that is not white can only come from a seam.
  layer.size = {1280, 90};
  // Stretches the strip to 135 units high around the view's centre, which keeps it across the
  // middle row that is read back.
  layer.object().set_local_scale({1, 1.5f});
  // Four odd sizes, one of them upright, and 1280 by 720 as the even case, where the centre falls
  // between two pixels.
  const struct {
    int w, h;
  } windows[] = {{2401, 1081}, {1281, 721}, {641, 361}, {1280, 720}, {721, 1281}};
  for (const auto& win : windows) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, win.w, win.h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    {
      // Lives in a block of its own so that it is destroyed before SDL_DestroyRenderer() below.
      eng::Renderer renderer(sdl, eng::atlas_for(*e));
      std::vector<Rgba> row(win.w);
      // One row is enough, because a gap between two tiles would run down the strip's full height.
      const SDL_Rect line{0, win.h / 2, win.w, 1};
      for (const bool mirrored : {false, true}) {
        layer.flip_x = mirrored;
        for (int step = 0; step < 40; ++step) {
          // The 40 places run from 137.25 to about 151.7 in steps that are not whole pixels, so
          // tile edges meet the rounding at many different fractions.
          const float x = 137.25f + step * 0.37f;  // the layer follows the camera, as the run's sky does
          cam.object().set_position({x, 0});
          layer.object().set_position({x, 0});
          renderer.draw(*e->scene());
          ASSERT_EQ(SDL_RenderReadPixels(sdl, &line, SDL_PIXELFORMAT_RGBA32, row.data(), win.w * 4), 0) << SDL_GetError();
          for (int px = 0; px < win.w; ++px)
            ASSERT_EQ(row[px], white) << "column " << px << " of " << win.w << " × " << win.h << ", camera at x " << x
                                      << (mirrored ? ", mirrored" : "");
        }
      }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
}
