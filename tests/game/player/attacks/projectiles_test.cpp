// The thrown leaves and the fireball: the leaf's one push (forward by the hero's facing and up by
// a 1.7th of it), the fireball's straight flight that keeps its first direction, what each leaves
// behind, and that every projectile goes at the end of its lifetime.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/physics/rigidbody2d.hpp"
#include "game/player/attacks/PlayersProjectile.hpp"
#include "game/player/attacks/Projectileplus44.hpp"
#include "tests/game/player/hero_fixture.hpp"

namespace {

using herotest::HeroWorld;

class Projectiles : public ::testing::Test {
 protected:
  void SetUp() override { w.build_standing(); }
  eng::GameObject& throw_at(const std::string& name, eng::Vec2 at) {
    return w.scene().instantiate(w.engine->content().template_named(name), at);
  }
  // Counts objects by name and skips those already marked for removal, which can still be in the
  // scene's list.
  int alive(const std::string& name) {
    int n = 0;
    for (const auto& o : w.scene().objects())
      if (o->name() == name && !o->removal_pending()) ++n;
    return n;
  }
  // Returns a pointer the scene still owns, or null when no live object has the name. Callers need
  // to assert that one exists before using the result.
  eng::GameObject* first(const std::string& name) {
    for (const auto& o : w.scene().objects())
      if (o->name() == name && !o->removal_pending()) return o.get();
    return nullptr;
  }
  HeroWorld w;
};

// ---- thrown leaf ----------------------------------------------------------------------------------

struct LeafCase {
  const char* name;
  bool facing_right;
};

std::ostream& operator<<(std::ostream& o, const LeafCase& c) {
  return o << c.name << (c.facing_right ? " facing right" : " facing left");
}

class LeafPush : public Projectiles, public ::testing::WithParamInterface<LeafCase> {};

TEST_P(LeafPush, OneStepOfForceForwardAndUp) {
  const LeafCase c = GetParam();
  // The hero must be turned before the throw, because the leaf already holds its facing when it is
  // created, before any frame has run.
  if (!c.facing_right) w.pc->Flip();
  eng::GameObject& leaf = throw_at(c.name, {0, 120});
  auto& p = *leaf.get_component<game::PlayersProjectile>();
  auto& rb = *leaf.get_component<eng::Rigidbody2D>();
  EXPECT_EQ(p.m_FacingRight, c.facing_right);
  EXPECT_EQ(p.rb.get(), &rb);
  w.frame();
  // A force acts over one 0.02 s step: speed = force × 0.02 ÷ mass, gravity pulling meanwhile.
  const float step = 0.02f, gravity = 9.81f * rb.gravity_scale();
  EXPECT_NEAR(rb.velocity().x, (c.facing_right ? 1 : -1) * p.power * step / rb.mass(), 1) << c.name;
  // The upward push is the forward one divided by 1.7. Gravity is subtracted as an acceleration,
  // after the push has been divided by the mass, and the 0.02 s step then turns the difference
  // into a speed.
  EXPECT_NEAR(rb.velocity().y, (p.power / 1.7f / rb.mass() - gravity) * step, 1) << c.name;
  w.frame();
  // A push repeated in the second step would double the sideways speed, which is far outside the
  // tolerance of 1.
  EXPECT_NEAR(std::fabs(rb.velocity().x), p.power * step / rb.mass(), 1) << "pushed once, not every step";
}

INSTANTIATE_TEST_SUITE_P(Table, LeafPush,
                         ::testing::Values(LeafCase{"LeafProjectile", true}, LeafCase{"LeafProjectile", false},
                                           LeafCase{"LeafProjectileAir", true}, LeafCase{"LeafProjectileAir", false}));

// A leaf that hits nothing goes at the end of its lifetime and leaves its effect where it was: the
// thrown leaf a puff, the leaf from the air an explosion where it comes down.
struct EndCase {
  const char* leaf;
  const char* effect;
};

std::ostream& operator<<(std::ostream& o, const EndCase& c) { return o << c.leaf; }

class LeafEnd : public Projectiles, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LeafEnd, GoesAfterItsLifetimeLeavingItsEffect) {
  const EndCase c = GetParam();
  eng::GameObject& leaf = throw_at(c.leaf, {0, 150});
  // The lifetime is copied while the leaf exists, since its component cannot be read once the leaf
  // is gone. Taking it from the component also keeps the test valid if the template's value
  // changes.
  const float life = leaf.get_component<game::PlayersProjectile>()->lifeTime;
  eng::Ref<eng::GameObject> ref(&leaf);
  w.run(life - 0.04);
  ASSERT_TRUE(ref) << "still flying";
  EXPECT_EQ(alive(c.effect), 0);
  eng::Vec2 last = ref->position();
  // The leaf's position is saved before each frame, so `last` ends as the place it held just
  // before it was removed. The loop checks the Ref each time round because reading a position
  // through an empty one is not possible.
  for (int i = 0; i < 3 && ref; ++i) {
    last = ref->position();
    w.frame();
  }
  EXPECT_FALSE(ref) << "gone after " << life << " s";
  ASSERT_EQ(alive(c.effect), 1);
  // The leaf may move once more within the frame that removes it, so the effect need only be
  // within 20 units of the saved position. The count asserted above guarantees that `first` does
  // not return null here.
  EXPECT_LT(eng::distance(first(c.effect)->position(), last), 20.f) << "where the leaf was";
}

INSTANTIATE_TEST_SUITE_P(Table, LeafEnd,
                         ::testing::Values(EndCase{"LeafProjectile", "LeafDust"},
                                           EndCase{"LeafProjectileAir", "Explosion"}));

TEST_F(Projectiles, LeafFromTheAirComesDownOnTheGroundAndBurstsThere) {
  eng::GameObject& leaf = throw_at("LeafProjectileAir", {60, 80});
  eng::Ref<eng::GameObject> ref(&leaf);
  // run_until gives a negative value when the time runs out, so this both waits for the burst and
  // fails if the leaf is still there after 2 s.
  ASSERT_GE(w.run_until([&] { return !ref; }, 2), 0);
  ASSERT_EQ(alive("Explosion"), 1);
  const eng::Vec2 at = first("Explosion")->position();
  EXPECT_GT(at.x, 100.f) << "thrown forward";
  EXPECT_NEAR(at.y, 5, 2) << "resting on the ground (top at 0), not sunk into it";
}

TEST_F(Projectiles, LeafFliesThroughTheGroundAndTheHero) {
  // The leaf is a trigger on the attack layer: nothing it meets changes its flight.
  w.pc->Flip();  // thrown back at the hero
  eng::GameObject& leaf = throw_at("LeafProjectile", {40, 22});
  // The push is applied during the first frame, so the reference speed has to be read after it.
  // The later comparison then shows whether passing through the hero or the ground changed that
  // speed.
  w.frame();
  const float vx = leaf.get_component<eng::Rigidbody2D>()->velocity().x;
  w.run(0.2);
  ASSERT_LT(leaf.position().x, -20.f) << "past the hero";
  EXPECT_NEAR(leaf.get_component<eng::Rigidbody2D>()->velocity().x, vx, 1);
  EXPECT_NEAR(w.hero->position().x, 0, 1) << "the hero was not pushed";
}

// ---- fireball --------------------------------------------------------------------------------------

struct FireCase {
  bool facing_right;
  float turn;  // the rotation it takes, normalised to (-180, 180]
};

std::ostream& operator<<(std::ostream& o, const FireCase& c) {
  return o << (c.facing_right ? "facing right" : "facing left");
}

class FireballFlight : public Projectiles, public ::testing::WithParamInterface<FireCase> {};

// fmod keeps the sign of its input, so one correction by 360 is enough to reach (-180, 180]. For
// example 315 becomes -45, -225 becomes 135, and -180 becomes 180 so that a half turn has a single
// form.
float normalised(float degrees) {
  float d = std::fmod(degrees, 360.f);
  if (d <= -180) d += 360;
  if (d > 180) d -= 360;
  return d;
}

TEST_P(FireballFlight, StraightAlongItsFirstFacingWhateverTheHeroDoesNext) {
  const FireCase c = GetParam();
  if (!c.facing_right) w.pc->Flip();
  eng::GameObject& ball = throw_at("Fireball", {0, 120});
  auto& f = *ball.get_component<game::Projectileplus44>();
  // This has to be set before the first frame, in which the fireball fixes its direction, turns
  // and takes its lift. A left launch from y = 120 then starts its flight at 126, while a right
  // launch stays at 120.
  f.down = 6;  // shows the lift of a fireball launched to the left
  w.frame();
  EXPECT_EQ(f.firF, c.facing_right);
  EXPECT_EQ(f.firL, !c.facing_right);
  EXPECT_TRUE(f.trans);
  EXPECT_NEAR(normalised(ball.rotation()), c.turn, 0.01);
  // The starting point is taken after the launch frame, so the lift and the first frame's travel
  // do not count towards the distance measured over the next half second.
  const eng::Vec2 p0 = ball.position();
  EXPECT_NEAR(p0.y, c.facing_right ? 120.f : 126.f, 0.01) << "lifted by `down` only when launched left";

  // The hero's facing now disagrees with the fireball's. If the fireball read it again, its travel
  // would change sign and its rotation would no longer match.
  w.pc->Flip();  // the hero turns round
  w.run(0.5);
  const float dir = c.facing_right ? 1.f : -1.f;
  EXPECT_NEAR(ball.position().x - p0.x, dir * f.speed * 0.5f, 1) << "kept its direction at its speed";
  EXPECT_NEAR(ball.position().y, p0.y, 0.01) << "no drop";
  EXPECT_NEAR(normalised(ball.rotation()), c.turn, 0.01) << "turned once only";
}

INSTANTIATE_TEST_SUITE_P(Table, FireballFlight, ::testing::Values(FireCase{true, -45}, FireCase{false, 135}));

TEST_F(Projectiles, FireballStopsAtTheFirstThingItHitsLeavingItsBurstAtItsTip) {
  // The wall is 20 wide around x = 100, so its near face is at x = 90, and it spans y = 10 to 110,
  // well around the fireball's height of 60.
  w.spawn(R"({"name": "Wall", "layer": "Ground", "position": [100, 60], "components": [
               {"type": "BoxCollider2D", "size": [20, 100]}]})");
  eng::GameObject& ball = throw_at("Fireball", {0, 60});
  eng::Ref<eng::GameObject> ref(&ball);
  double t = w.run_until([&] { return !ref; }, 2);
  ASSERT_GE(t, 0) << "never hit the wall";
  // Its edge reaches the wall's face (x = 90) after about (90 − 7) ÷ speed seconds.
  EXPECT_NEAR(t, (90 - 7) / 260.0, 0.05);
  // This assertion must stay ahead of the position check below, which uses the pointer without
  // testing it. The count then shows that several contacts in one step still make a single burst.
  ASSERT_NE(first("FireballHit"), nullptr);
  EXPECT_EQ(alive("FireballHit"), 1) << "one burst, however many contacts began";
  EXPECT_NEAR(first("FireballHit")->position().x, 90, 8) << "at the fireball's tip, by the wall";
}

TEST_F(Projectiles, FireballThatHitsNothingGoesAfterItsLifetime) {
  eng::GameObject& ball = throw_at("Fireball", {0, 200});
  const float life = ball.get_component<game::Projectileplus44>()->lifeTime;
  eng::Ref<eng::GameObject> ref(&ball);
  // Stopping 0.04 s short proves that the fireball lasts nearly its full lifetime. The 0.06 s that
  // follow end just 0.02 s past it, so the removal is pinned down from both sides.
  w.run(life - 0.04);
  ASSERT_TRUE(ref);
  w.run(0.06);
  EXPECT_FALSE(ref);
  EXPECT_EQ(alive("FireballHit"), 1) << "its burst where it ended";
}

TEST_F(Projectiles, ProjectilesWithoutAHeroKeepTheirOwnFacing) {
  w.scene().destroy(*w.hero);
  // One frame lets the hero's removal take effect before the throws, so both projectiles start
  // with no hero to take a facing from. They are then expected to fly right.
  w.frame();
  eng::GameObject& leaf = throw_at("LeafProjectile", {0, 150});
  eng::GameObject& ball = throw_at("Fireball", {0, 200});
  const float x0 = ball.position().x;
  w.run(0.1);
  EXPECT_GT(leaf.get_component<eng::Rigidbody2D>()->velocity().x, 0.f);
  EXPECT_GT(ball.position().x, x0);
}

TEST(ProjectileData, ALifetimeOutsideItsRangeIsRefusedNamingTheField) {
  HeroWorld w;
  for (const char* type : {"PlayersProjectile", "Projectileplus44"}) {
    const nlohmann::json data = nlohmann::json::parse(std::string(R"({"name": "P", "components": [{"type": ")") + type +
                                                      R"(", "lifeTime": -1}]})");
    // A load that is begun must be closed on both paths: end_load if the data was accepted,
    // abort_load if it was refused. ADD_FAILURE does not leave the function, so even the failing
    // path closes the load before the next type is tried.
    w.scene().begin_load();
    try {
      eng::build_from_data(w.scene(), data, nullptr, "test data");
      ADD_FAILURE() << type << ": a negative lifetime was taken";
      w.scene().end_load();
    } catch (const eng::DataError& e) {
      w.scene().abort_load();
      // The message has to contain the field's name, so that whoever wrote the data can find the
      // bad value.
      EXPECT_NE(std::string(e.what()).find("lifeTime"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
