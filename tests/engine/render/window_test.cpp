// The window on SDL's real video layer: x11 under xvfb-run, SDL's dummy driver when there is no display.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/input/input.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/sdl_keys.hpp"
#include "engine/render/window.hpp"
#include "engine/ui/ui.hpp"
#include "tests/engine/render/render_test_support.hpp"

using eng::Key;
using eng::PointerEvent;

// Several SDL keys may share one engine key: both enter keys give enter, and Android's back button
// acts as escape. Keys without a counterpart give unknown.
TEST(SdlKeys, MapToEngineKeys) {
  const std::pair<SDL_Keycode, Key> cases[] = {
      {SDLK_a, Key::a},           {SDLK_z, Key::z},         {SDLK_0, Key::num0},      {SDLK_9, Key::num9},
      {SDLK_F1, Key::f1},         {SDLK_F12, Key::f12},     {SDLK_SPACE, Key::space}, {SDLK_RETURN, Key::enter},
      {SDLK_KP_ENTER, Key::enter}, {SDLK_ESCAPE, Key::escape}, {SDLK_AC_BACK, Key::escape}, {SDLK_LEFT, Key::left},
      {SDLK_RIGHT, Key::right},   {SDLK_UP, Key::up},       {SDLK_DOWN, Key::down},   {SDLK_LSHIFT, Key::left_shift},
      {SDLK_RCTRL, Key::right_ctrl}, {SDLK_LALT, Key::left_alt}, {SDLK_CAPSLOCK, Key::unknown}, {SDLK_F13, Key::unknown},
  };
  for (auto [sdl, key] : cases) EXPECT_EQ(eng::key_from_sdl(sdl), key) << SDL_GetKeyName(sdl);
}

namespace {
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before the window is made, as SDL picks its video driver when the video subsystem
    // starts.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    content.sprite("red", 80, 80, {255, 0, 0});
    e = content.engine();
    e->scene()->create_object("Main Camera").add_component<eng::Camera>();
    e->scene()->create_object("Red").add_component<eng::SpriteRenderer>().set_sprite("red");
    // A machine that can't open a window skips the test instead of failing it. TearDown still runs
    // then, with a null window.
    try {
      window = std::make_unique<eng::Window>(eng::atlas_for(*e), eng::WindowOptions{"Voskari test", 320, 180, false, false});
    } catch (const std::exception& ex) {
      GTEST_SKIP() << "no video: " << ex.what();
    }
  }
  void TearDown() override {
    // The window goes while the engine, whose atlas it was given, is still alive. Resetting the
    // hint keeps the dummy driver from carrying over into later tests of the process.
    window.reset();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  // SDL copies the event into its queue, so passing a local is fine. Anything but 1 means it was
  // filtered out or the queue failed.
  static void push(SDL_Event ev) { ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError(); }
  static SDL_Event key(Uint32 type, SDL_Keycode k, bool repeat = false) {
    SDL_Event ev{};
    ev.type = type;
    ev.key.keysym.sym = k;
    ev.key.repeat = repeat;
    return ev;
  }
  // `which` tells a real mouse from one SDL makes up out of touches, which carries
  // SDL_TOUCH_MOUSEID. Positions are in window units.
  static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event ev{};
    ev.type = type;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.which = which;
    ev.button.x = x;
    ev.button.y = y;
    return ev;
  }
  // Finger positions are fractions of the window, 0 to 1. The default `touch` only has to differ
  // from SDL_MOUSE_TOUCHID, the mark of touches made up from the mouse.
  static SDL_Event finger(Uint32 type, SDL_FingerID f, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event ev{};
    ev.type = type;
    ev.tfinger.touchId = touch;
    ev.tfinger.fingerId = f;
    ev.tfinger.x = x;
    ev.tfinger.y = y;
    return ev;
  }

  rendertest::ContentDir content;
  std::unique_ptr<eng::Engine> e;
  std::unique_ptr<eng::Window> window;
};
}  // namespace

TEST_F(WindowTest, PollTurnsEventsIntoEngineInput) {
  // Pumping first brings pending system events into the queue, so that the flush catches them too.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own start-up events
  int w = 0, h = 0;
  window->output_size(w, h);
  ASSERT_GT(w, 0);
  // A deliberately wrong size, so the checks below pass only if poll() sets it.
  e->ui().set_screen_size(1, 1);
  ASSERT_TRUE(window->poll(*e));
  EXPECT_EQ(e->ui().screen_width(), w) << "the first poll tells the UI the screen size";
  EXPECT_EQ(e->ui().screen_height(), h);

  // All of these go through a single poll, so the result must keep their order, and a key pressed
  // and released within it must still be noticed.
  push(key(SDL_KEYDOWN, SDLK_SPACE));
  push(key(SDL_KEYDOWN, SDLK_SPACE, true));
  push(key(SDL_KEYDOWN, SDLK_d));
  push(key(SDL_KEYUP, SDLK_d));
  push(mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
  push(mouse(SDL_MOUSEBUTTONDOWN, 99, 99, SDL_TOUCH_MOUSEID));   // a touch seen as a mouse: dropped
  push(finger(SDL_FINGERDOWN, 42, 0.5f, 0.25f));
  push(finger(SDL_FINGERDOWN, 43, 0.25f, 0.5f));
  push(finger(SDL_FINGERMOTION, 42, 0.75f, 0.25f));
  push(finger(SDL_FINGERUP, 42, 0.75f, 0.25f));
  push(finger(SDL_FINGERDOWN, 44, 0, 0));                        // takes the freed number
  push(finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));  // the mouse seen as a touch: dropped
  push(finger(SDL_FINGERUP, 77, 0, 0));                          // never went down here: dropped
  push(mouse(SDL_MOUSEBUTTONUP, 10, 20));
  ASSERT_TRUE(window->poll(*e));

  eng::Input& in = e->input();
  EXPECT_TRUE(in.key(Key::space));
  EXPECT_TRUE(in.key_down(Key::space));
  // D went down and up in the same poll: it no longer counts as held, yet its release is reported.
  EXPECT_FALSE(in.key(Key::d));
  EXPECT_TRUE(in.key_up(Key::d));
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window->sdl_window(), &ww, &wh);
  // Mouse positions are scaled from window units to output pixels, which differ on high-density
  // displays; finger fractions are multiplied by the output size directly.
  const float mx = 10.f * w / ww, my = 20.f * h / wh;
  using K = PointerEvent::Kind;
  // Ten pointer events went in and three are dropped, leaving seven. The mouse is pointer 0 and
  // fingers take the lowest free number from 1: finger 42 gets 1, 43 gets 2, and once 42 lifts, 44
  // gets 1 again.
  const std::vector<std::tuple<K, int, float, float>> expected = {
      {K::down, 0, mx, my},           {K::down, 1, 0.5f * w, 0.25f * h}, {K::down, 2, 0.25f * w, 0.5f * h},
      {K::move, 1, 0.75f * w, 0.25f * h}, {K::up, 1, 0.75f * w, 0.25f * h}, {K::down, 1, 0, 0},
      {K::up, 0, mx, my},
  };
  const auto& q = in.pointer_queue();
  ASSERT_EQ(q.size(), expected.size());
  for (size_t i = 0; i < q.size(); ++i) {
    auto [kind, id, x, y] = expected[i];
    EXPECT_EQ(q[i].kind, kind) << i;
    EXPECT_EQ(q[i].id, id) << i;
    EXPECT_NEAR(q[i].screen.x, x, 1e-3) << i;
    EXPECT_NEAR(q[i].screen.y, y, 1e-3) << i;
  }

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  EXPECT_FALSE(window->poll(*e)) << "closing the window ends the loop";
}

TEST_F(WindowTest, PresentsTheSceneAndSavesScreenshots) {
  // The engine calls this hook from frame(), so one frame puts the scene into the window before
  // the screenshot is taken.
  e->render = [&](eng::Scene& s) { window->present(s); };
  e->frame(1.0 / 60);
  const auto file = content.dir() / "shared img.png";
  std::string error;
  ASSERT_TRUE(window->screenshot(file, error)) << error;
  SDL_Surface* png = IMG_Load(file.string().c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  int w = 0, h = 0;
  window->output_size(w, h);
  EXPECT_EQ(png->w, w);
  EXPECT_EQ(png->h, h);
  EXPECT_EQ(png->format->BytesPerPixel, 3);
  Uint8 r, g, b;
  // The camera and the sprite both sit at the origin, so the middle pixel is red whatever the
  // output size is.
  const Uint8* px = static_cast<Uint8*>(png->pixels) + (h / 2) * png->pitch + (w / 2) * 3;
  // Joins the three bytes with the first one lowest, giving SDL_GetRGB the pixel value it decodes
  // through the format's masks.
  SDL_GetRGB(px[0] | px[1] << 8 | px[2] << 16, png->format, &r, &g, &b);
  EXPECT_EQ((rendertest::Rgba{r, g, b}), (rendertest::Rgba{255, 0, 0})) << "the red sprite in the middle";
  SDL_FreeSurface(png);
  EXPECT_FALSE(window->screenshot(content.dir() / "missing" / "x.png", error));
  EXPECT_FALSE(error.empty());
}
