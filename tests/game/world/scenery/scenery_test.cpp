// The scenery's behaviours with logic in them: fades, the grid snapper, the drifting clouds, the
// clouds that gather round the hero, the flipping sprite, the animator that switches itself off,
// and the two small movers. Through the real engine.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/world/scenery/CloudFollow.hpp"
#include "game/world/scenery/FadeIn.hpp"
#include "game/world/scenery/Grass.hpp"
#include "game/world/scenery/Gride.hpp"
#include "game/world/scenery/MovingClounds.hpp"
#include "tests/game/game_world.hpp"

namespace {

using gametest::GameWorld;

// Returns a reference to the live component, so a test can hold it across frames and read the
// colour as it changes.
eng::SpriteRenderer& sprite_of(GameWorld& w, const std::string& path) { return w.get<eng::SpriteRenderer>(path); }

// Each frame the alpha moves speed × frame time of the way to its bound: never past it.
TEST(Fades, EaseTowardTheirBoundWithoutOvershootAndKeepTheirColour) {
  // One fade to try. `faded` picks the direction: true raises the alpha toward `maximum`, false
  // lowers it toward `minimum`. `bound` is whichever of the two limits the fade heads for. The
  // alpha inside `colour` is never compared.
  struct Case {
    const char* cls;
    bool faded;
    float start_alpha, bound;
    eng::Color colour;
  };
  // FadeIn is tried both ways and must leave the sprite white; the other two must leave it in the
  // colour given to them in R, G and B.
  const Case cases[] = {
      {"FadeIn", true, 0, 1, {1, 1, 1, 0}},
      {"FadeIn", false, 1, 0.2f, {1, 1, 1, 0}},
      {"FadeOut", true, 0.1f, 0.8f, {0.1f, 0.2f, 0.4f, 0}},
      {"FadeOut1", false, 0.9f, 0, {0.5f, 0.6f, 0.7f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + (c.faded ? " faded" : " unfaded"));
    GameWorld w(1.0 / 50);
    const bool coloured = std::string(c.cls) != "FadeIn";
    // Only the limit the fade heads for comes from the case; the other sits at its extreme. A
    // faded case with bound 0.8 gets minimum 0 and maximum 0.8, an unfaded one with bound 0.2 gets
    // minimum 0.2 and maximum 1.
    std::string fields = R"("minimum": )" + std::to_string(c.faded ? 0.f : c.bound) + R"(, "maximum": )" +
                         std::to_string(c.faded ? c.bound : 1.f) + R"(, "faded": )" + (c.faded ? "true" : "false");
    // std::to_string writes six decimals, enough for these one-decimal colours to come back as the
    // same floats. The exact colour checks at the end depend on that.
    if (coloured)
      fields += R"(, "R": )" + std::to_string(c.colour.r) + R"(, "G": )" + std::to_string(c.colour.g) + R"(, "B": )" +
                std::to_string(c.colour.b);
    // The sprite starts in a grey that no case expects, so the colour checks pass only if the fade
    // itself wrote the colour.
    w.spawn(
        R"({"name": "Veil", "components": [{"type": "SpriteRenderer", "sprite": "white", "color": [0.3, 0.3, 0.3, )" +
        std::to_string(c.start_alpha) + R"(]}, {"type": ")" + c.cls + R"(", "speed": 5, )" + fields + "}]}");
    eng::SpriteRenderer& s = sprite_of(w, "Veil");
    w.frame();
    // One frame of 1/50 s at speed 5: a tenth of the way.
    EXPECT_NEAR(s.color().a, c.start_alpha + (c.bound - c.start_alpha) * 0.1f, 1e-4f);
    float before = s.color().a;
    // Each frame leaves nine tenths of the gap, so after 200 more frames less than a millionth of
    // it remains, far inside the final tolerance.
    for (int i = 0; i < 200; ++i) {
      w.frame();
      const float a = s.color().a;
      // The comparisons allow equality because close to the bound a step can become too small to
      // change a float.
      if (c.bound > c.start_alpha) {
        EXPECT_GE(a, before);
        EXPECT_LE(a, c.bound);
      } else {
        EXPECT_LE(a, before);
        EXPECT_GE(a, c.bound);
      }
      before = a;
    }
    EXPECT_NEAR(s.color().a, c.bound, 1e-3f);
    EXPECT_EQ(s.color().r, c.colour.r);
    EXPECT_EQ(s.color().g, c.colour.g);
    EXPECT_EQ(s.color().b, c.colour.b);
  }
}

TEST(Fades, AFrameLongerThanTheFadeLandsOnTheBound) {
  GameWorld w(1.0 / 3);  // a slow frame: speed 5 × 1/3 s is more than the whole way
  w.spawn(R"({"name": "Veil", "components": [{"type": "SpriteRenderer", "sprite": "white", "color": [1, 1, 1, 0]},
      {"type": "FadeIn", "speed": 5, "maximum": 1, "faded": true}]})");
  // The step factor is 5/3 here. Applied without a limit, it would carry the alpha from 0 to about
  // 1.67 in this single frame.
  w.frame();
  EXPECT_FLOAT_EQ(sprite_of(w, "Veil").color().a, 1);
}

TEST(Gride, SnapsToTheNearestCellWithHalvesToTheEvenOne) {
  struct Case {
    float v, cell, snapped;
  };
  // The value is divided by the cell, rounded and multiplied back. 5 on 2 is 2.5 cells, which goes
  // to the even 2 and gives 4; 7 on 2 is 3.5 cells, which goes to 4 and gives 8. Plain rounding
  // away from zero would fail on 5, -5, 2.5, -2.5 and 62.5. A cell of 0 leaves the value as it is.
  const Case cases[] = {{5, 2, 4},    {7, 2, 8},       {3, 2, 4},        {-5, 2, -4}, {2.5f, 1, 2},
                        {3.5f, 1, 4}, {-2.5f, 1, -2},  {4.9f, 1, 5},     {0, 25, 0},  {37, 25, 25},
                        {38, 25, 50}, {62.5f, 25, 50}, {87.5f, 25, 100}, {1, 0, 1}};
  for (const Case& c : cases) EXPECT_EQ(game::Gride::snap(c.v, c.cell), c.snapped) << c.v << " on " << c.cell;

  GameWorld w;
  // Both coordinates lie on a half, one going down and one up, so the frame must apply the same
  // rule to x and y. The component's own x and y must then hold the snapped place too.
  eng::GameObject& o = w.spawn(R"({"name": "Stone", "position": [5, 7], "components": [
      {"type": "Gride", "cell_size": 2}]})");
  w.frame();
  EXPECT_EQ(o.position().x, 4);
  EXPECT_EQ(o.position().y, 8);
  auto& g = *o.get_component<game::Gride>();
  EXPECT_EQ(g.x, 4);
  EXPECT_EQ(g.y, 8);
}

TEST(MovingClounds, DriftAcrossTheirSpanAndJumpBack) {
  struct Case {
    double t;
    float speed, drift;
  };
  // The drift is speed × time wrapped into 0 to 412, also for negative speeds: -5 × 1 gives 407,
  // -5 × 82.4 is a whole span and gives 0, and 5 × 90 = 450 gives 38.
  const Case cases[] = {{0, -5, 0}, {1, -5, 407}, {82.4, -5, 0}, {10, 5, 50}, {90, 5, 38}, {2, -206, 0}};
  for (const Case& c : cases)
    EXPECT_NEAR(game::MovingClounds::drift(c.t, c.speed), c.drift, 1e-3) << c.t << " s at " << c.speed;

  GameWorld w(1.0 / 50);
  w.spawn(R"([{"name": "Cam", "position": [1000, 50]},
      {"name": "Clouds", "components": [{"type": "MovingClounds", "Camera": "Cam", "scrollSpeed": -5}]}])");
  w.run(2);
  const eng::Vec2 at = w.find("Clouds").position();
  // The expected place is worked out from the world's own clock rather than from 2 s, so it holds
  // whatever time the frames add up to. At about 2 s the drift is -10 wrapped to 402, which puts
  // the clouds near 1402.
  EXPECT_NEAR(at.x, 1000 + game::MovingClounds::drift(w.now(), -5), 1e-2);
  EXPECT_EQ(at.y, 50) << "at the camera's height";
  EXPECT_GT(at.x, 1000);
  EXPECT_LT(at.x, 1412);
}

TEST(CloudFollow, GathersRoundTheHeroWithinItsDistanceAndHidesBeyond) {
  GameWorld w(1.0 / 50);
  w.spawn(R"({"name": "Character", "tag": "Player", "position": [0, 0]})");
  eng::GameObject& group = w.scene().instantiate(w.engine->content().template_named("GatheringClouds"), {350, 0});
  auto& cf = *group.get_component<game::CloudFollow>();
  w.frame();
  EXPECT_TRUE(w.find("GatheringClouds/Cloud1").active_self());
  EXPECT_TRUE(w.find("GatheringClouds/Cloud6").active_self());
  // Read after the first frame, so the next check measures exactly one step of speed × 1/50 s
  // toward the hero at 0.
  const float x = group.position().x;
  w.frame();
  EXPECT_NEAR(group.position().x, x - cf.speed / 50, 1e-3f);
  // One unit past the template's own distance, so the test still fits if that number is changed in
  // the content.
  group.set_position({cf.distance + 1, 0});
  w.frame();
  EXPECT_FALSE(w.find("GatheringClouds/Cloud1").active_self());
  EXPECT_FALSE(w.find("GatheringClouds/Cloud4").active_self());
  EXPECT_NEAR(group.position().x, cf.distance + 1, 1e-3f) << "beyond, it stays where it is";
}

TEST(gg, StartsUnflippedAndTurnsEverySecond) {
  GameWorld w(1.0 / 50);
  w.spawn(R"({"name": "Butterfly", "components": [{"type": "SpriteRenderer", "sprite": "mob_butterfly"},
      {"type": "gg"}]})");
  eng::SpriteRenderer& s = sprite_of(w, "Butterfly");
  // This half second puts the later checks at 1.5, 2.5 and 3.5 s, midway between turns, where a
  // frame of rounding cannot alter the result.
  w.run(0.5);
  EXPECT_FALSE(s.flip_x);
  for (bool expected : {true, false, true}) {
    w.run(1);
    EXPECT_EQ(s.flip_x, expected);
  }
}

TEST(OffAnimator, FreezesItsAnimationAfterThreeSeconds) {
  GameWorld w(1.0 / 50);
  w.spawn(R"({"name": "Lamp", "components": [{"type": "SpriteRenderer", "sprite": "scn_lantern"},
      {"type": "Animator", "controller": "scn_lantern"}, {"type": "OffAnimator"}]})");
  auto& anim = w.get<eng::Animator>("Lamp");
  // The two runs end at 2.9 and 3.1 s, five frames either side of the three-second mark.
  w.run(2.9);
  EXPECT_TRUE(anim.enabled());
  w.run(0.2);
  EXPECT_FALSE(anim.enabled());
  // Frame and sprite are both noted after the switch-off, so a later reset to another picture
  // would show up as well as continued playing.
  const int frozen = anim.current_frame();
  const std::string sprite = sprite_of(w, "Lamp").sprite_name();
  w.run(1);
  EXPECT_EQ(anim.current_frame(), frozen);
  EXPECT_EQ(sprite_of(w, "Lamp").sprite_name(), sprite);
}

TEST(Grass, SlidesAsTheOnScreenControlsPush) {
  GameWorld w(1.0 / 50);
  w.spawn(R"({"name": "Tuft", "position": [0, 100], "components": [{"type": "Rigidbody2D", "gravity_scale": 0},
      {"type": "BoxCollider2D", "size": [10, 10], "is_trigger": true}, {"type": "Grass"}]})");
  auto& body = w.get<eng::Rigidbody2D>("Tuft");
  // The last value, 0, shows that the speed is set afresh from the axis: a push that added up
  // would leave the tuft sliding.
  for (float axis : {1.f, -0.5f, 0.f}) {
    w.engine->virtual_input().set_axis("Horizontal", axis);
    w.frame();
    EXPECT_FLOAT_EQ(body.velocity().x, axis * game::Grass::full_speed);
    EXPECT_EQ(body.velocity().y, 0);
  }
}

TEST(HZ, MovesOnlyWhileAnEnemyIsWithinReachOfTheHero) {
  struct Case {
    float enemy_x;
    bool moves;
  };
  // 100 is the last distance that still counts as within reach. The expected steps are 80 × 0.5 /
  // 50 = 0.8, leaving the leaf at 49.2, and 100 × 0.5 / 50 = 1, leaving it at 49; at 101 it stays
  // at 50.
  for (const Case& c : {Case{80, true}, Case{100, true}, Case{101, false}}) {
    SCOPED_TRACE(c.enemy_x);
    GameWorld w(1.0 / 50);
    w.spawn(R"([{"name": "Hero", "tag": "Player", "position": [0, 0]},
        {"name": "Foe", "tag": "Enemy", "position": [)" +
            std::to_string(c.enemy_x) + R"(, 0]},
        {"name": "Leaf", "position": [50, 50], "components": [{"type": "HZ", "Speed": 0.5}]}])");
    w.frame();
    const eng::GameObject& leaf = w.find("Leaf");
    // The distance is expected in `Range` even in the case where the leaf does not move.
    EXPECT_FLOAT_EQ(w.get<game::HZ>("Leaf").Range, c.enemy_x);
    // The step: (hero − enemy) × Speed × frame time, from the enemy toward the hero.
    EXPECT_NEAR(leaf.position().x, c.moves ? 50 - c.enemy_x * 0.5f / 50 : 50, 1e-3f);
    EXPECT_EQ(leaf.position().y, 50);
  }
}

}  // namespace
