// Scenery and housekeeping behaviours: timed removal, parallax layers and the following camera.
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "game/world/CameraFollow.hpp"
#include "game/world/DestroyInXSeconds.hpp"
#include "game/world/Parallax.hpp"
#include "tests/game/player/hero_fixture.hpp"

namespace {

using herotest::HeroWorld;

// Both objects get the same 0.4 s delay, and one is switched off before any time is run, so a
// countdown that only advances on active objects would fail here.
TEST(DestroyInXSeconds, RemovesItsObjectAfterTheDelayEvenIfHiddenMeanwhile) {
  HeroWorld w;
  eng::GameObject& shown =
      w.spawn(R"({"name": "Puff", "components": [{"type": "DestroyInXSeconds", "DestroyAfter": 0.4}],
                                       "children": [{"name": "Bit"}]})");
  eng::GameObject& hidden =
      w.spawn(R"({"name": "Puff2", "components": [{"type": "DestroyInXSeconds", "DestroyAfter": 0.4}]})");
  // These references turn false once their objects are destroyed, so they can still be asked
  // afterwards; the plain references shown and hidden must not be used after the removal.
  eng::Ref<eng::GameObject> a(&shown), b(&hidden), child(shown.find_child("Bit"));
  hidden.set_active(false);
  // 0.38 s stops just short of the delay and the next 0.04 s passes it at 0.42 s, which pins the
  // removal to that narrow window.
  w.run(0.38);
  EXPECT_TRUE(a);
  EXPECT_TRUE(b);
  w.run(0.04);
  EXPECT_FALSE(a);
  EXPECT_FALSE(child) << "with its children";
  EXPECT_FALSE(b) << "a hidden object goes too";
}

TEST(DestroyInXSeconds, TheRealPuffsAndEffectRemoveThemselves) {
  HeroWorld w;
  for (const char* name : {"JumpPorohy", "SlidePorohy", "EnergyRegenEffect"}) {
    eng::Ref<eng::GameObject> o(&w.scene().instantiate(w.engine->content().template_named(name), {5, 5}));
    ASSERT_NE(o->get_component<game::DestroyInXSeconds>(), nullptr) << name;
    // One second is the upper bound for the delay each template carries in its own data; a longer
    // one fails here.
    w.run(1);
    EXPECT_FALSE(o) << name;
  }
}

// A layer 100 wide (a tiled sprite) behind a camera object moved by hand.
struct ParallaxWorld {
  // The layer's x of 10 and tiled width of 100 are the start and length that the expected numbers
  // below are worked from.
  explicit ParallaxWorld(float effect) {
    w.spawn(R"({"name": "Cam", "position": [0, 0]})");
    layer = &w.spawn(R"({"name": "Layer", "position": [10, 5], "components": [
        {"type": "SpriteRenderer", "sprite": "hills", "draw_mode": "tiled", "size": [100, 30]},
        {"type": "Parallax", "camera": "Cam", "parallaxEffect": )" +
                     std::to_string(effect) + "}]}");
    p = layer->get_component<game::Parallax>();
  }
  // The camera's y of 40 differs from the layer's 5, so a layer that copied it would show. The
  // frame lets the layer react before the caller checks it.
  void camera_at(float x) {
    w.find("Cam").set_position({x, 40});
    w.frame();
  }
  // Owns the scene that layer and p point into, so neither pointer may outlive it.
  HeroWorld w;
  eng::GameObject* layer;
  game::Parallax* p;
};

TEST(Parallax, MeasuresItsWidthAndFollowsTheCameraByItsFraction) {
  ParallaxWorld pw(0.5f);
  EXPECT_EQ(pw.p->length, 100.f);
  EXPECT_EQ(pw.p->startpos, 10.f);
  pw.camera_at(60);
  // The layer sits at startpos plus camera x × effect; t is 30 here, well within one width, so no
  // leap is mixed in.
  EXPECT_NEAR(pw.layer->position().x, 10 + 30, 1e-4f) << "half the camera's movement";
  EXPECT_EQ(pw.layer->position().y, 5.f) << "y is kept";
}

struct LeapCase {
  float effect, camera_x, startpos_after;
};

class ParallaxLeap : public ::testing::TestWithParam<LeapCase> {};

// The camera's lead over the layer is t − startpos. With effect 0.5 and the camera at 240 the
// layer sits at 130, a lead of 110; that is more than its width of 100, so startpos goes from 10
// to 110.
TEST_P(ParallaxLeap, ShiftsByOneWidthWhenTheCameraGetsMoreThanAWidthAhead) {
  const LeapCase& c = GetParam();
  ParallaxWorld pw(c.effect);
  pw.camera_at(c.camera_x);
  EXPECT_NEAR(pw.p->startpos, c.startpos_after, 1e-3f) << "effect " << c.effect << ", camera at " << c.camera_x;
}

// t = camera x × (1 − effect) against startpos ± length (start 10, length 100).
INSTANTIATE_TEST_SUITE_P(Table, ParallaxLeap,
                         ::testing::Values(LeapCase{0.5f, 200, 10},    // t = 100: within
                                           LeapCase{0.5f, 240, 110},   // t = 120 > 110
                                           LeapCase{0.5f, -200, -90},  // t = −100 < −90
                                           LeapCase{0.f, 111, 110},    // stays put, leapfrogs
                                           LeapCase{1.f, 5000, 10}));  // moves with the camera

TEST(Parallax, KeepsLeapfroggingAsTheCameraTravels) {
  ParallaxWorld pw(0.5f);
  // Each step moves t by 10, so the leaps come at t = 120, 220, 320 and 420. The last leaves
  // startpos at 410, and t = 500 stays below the next limit of 510.
  for (float x = 0; x <= 1000; x += 20) pw.camera_at(x);
  // t = 500: startpos has moved on in steps of 100 to stay within one width of it.
  EXPECT_NEAR(pw.p->startpos, 410, 1e-3f);
  EXPECT_NEAR(pw.layer->position().x, 410 + 500, 1e-3f);
}

TEST(CameraFollow, StartsOnTheHeroAndKeepsItAboutAThirdFromTheLeftWhileRunning) {
  HeroWorld w;
  w.build();
  // The far-off starting position makes a gliding first frame miss the 2-unit tolerance below.
  eng::GameObject& cam = w.spawn(R"({"name": "Main Camera", "tag": "MainCamera", "position": [-500, -500],
      "components": [{"type": "Camera", "half_height": 180},
                     {"type": "CameraFollow", "target": "Character", "offset": [110, 100], "smoothing": 8}]})");
  w.frame();
  EXPECT_NEAR(cam.position().x, w.hero->position().x + 110, 2) << "no glide in from where the scene put it";
  w.run(0.2);
  w.start_running();
  w.run(2);
  const eng::Camera* c = cam.get_component<eng::Camera>();
  const eng::Vec2 half = c->half_extents(1280, 720);
  EXPECT_NEAR(half.x, 320, 0.5f);
  // The view is 640 wide and the hero stands 110 left of its centre: (320 − 110) / 640 is about
  // 0.33. The tolerance of 0.05 allows 32 units of lag.
  const float from_left = (w.hero->position().x - (cam.position().x - half.x)) / (2 * half.x);
  EXPECT_NEAR(from_left, 1.f / 3, 0.05f);
  EXPECT_NEAR(cam.position().y, w.hero->position().y + 100, 1);
}

TEST(CameraFollow, EasesTowardTheTargetAndStaysWhenTheTargetIsGone) {
  HeroWorld w;
  eng::GameObject& t = w.spawn(R"({"name": "T", "position": [0, 0]})");
  eng::GameObject& cam = w.spawn(R"({"name": "Cam", "components": [
      {"type": "CameraFollow", "target": "T", "offset": [10, 0], "smoothing": 5}]})");
  w.frame();
  EXPECT_EQ(cam.position(), (eng::Vec2{10, 0}));
  t.set_position({100, 0});
  w.frame();
  const float x1 = cam.position().x;
  EXPECT_GT(x1, 10);
  EXPECT_LT(x1, 110) << "eased, not jumped";
  w.run(3);
  EXPECT_NEAR(cam.position().x, 110, 0.1f) << "never overshoots, closes the gap";
  // From here t is gone and must not be used; the camera has to keep the place it reached.
  w.scene().destroy(t);
  w.run(0.1);
  EXPECT_NEAR(cam.position().x, 110, 0.1f);
}

TEST(CameraFollow, ATargetFallingBelowTheFloorDropsOutOfViewAndTheCameraStays) {
  HeroWorld w;
  eng::GameObject& t = w.spawn(R"({"name": "T", "position": [0, 20]})");
  eng::GameObject& cam = w.spawn(R"({"name": "Cam", "components": [
      {"type": "CameraFollow", "target": "T", "offset": [10, 90], "smoothing": 8, "vertical_smoothing": 1.5,
       "sink_limit": 0, "floor": 0}]})");
  w.frame();
  EXPECT_NEAR(cam.position().y, 110, 1e-3f);
  t.set_position({0, 5});  // a step down, above the floor: followed at once
  w.frame();
  // 5 + 90 is reached in a single frame, so vertical_smoothing does not slow this descent.
  EXPECT_NEAR(cam.position().y, 95, 1e-3f);
  // The target ends at y = −370, which would put an unheld camera at −280; the floor of 0 plus the
  // offset of 90 keeps it at 90.
  for (float y = -10; y > -400; y -= 30) {  // into a pit
    t.set_position({0, y});
    w.frame();
  }
  EXPECT_NEAR(cam.position().y, 90, 1e-3f) << "held at the floor's framing, not dragged into the pit";
}

}  // namespace
