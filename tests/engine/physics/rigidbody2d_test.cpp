/*
 * Checks rigid bodies by running a real engine in whole fixed steps and comparing the result with
 * simple mechanics. A test builds objects in the fixture's scene, sets speeds, forces or limits,
 * advances the frames and reads back position and velocity. One step is 0.02 s, so 50 steps are
 * one second, and the expected numbers follow from that. Later tests cover changes made outside a
 * step, loading and saving of fields, and moving a body to another scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/fields.hpp"
#include "tests/engine/physics/physics_test_support.hpp"

using namespace phystest;
using eng::GameObject;
using eng::Rigidbody2D;
using eng::Vec2;

namespace {

class BodyTest : public ::testing::Test, public PhysicsWorldTest {};

enum class Shape { box, circle, capsule };
enum class Floor { box, edge };

// One drop: which shape falls on which floor, and how it should lie afterwards. The last two
// fields default to an untilted drop that ends unturned.
struct LandingCase {
  const char* name;
  Shape shape;
  Floor floor;
  float expected_y;             // centre of the shape at rest; the floor's top is y = 0
  bool upright;                 // freeze rotation, as the hero does: a capsule on its round end would topple
  float tilt = 0;               // dropped turned by this much
  float expected_rotation = 0;  // at rest, modulo 180°
};

class Landing : public BodyTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(Landing, DroppedShapeComesToRestOnTheFloor) {
  const LandingCase& c = GetParam();
  if (c.floor == Floor::box) {
    // The box is centred at -10 and 20 high, so its top is at -10 + 10 = 0, level with the edge
    // floor.
    ground("Floor", {0, -10}, {400, 20});
  } else {
    GameObject& f = scene().create_object("Floor");
    f.add_component<eng::EdgeCollider2D>().set_points({{-200, 0}, {-50, 0}, {50, 0}, {200, 0}});
  }
  GameObject& o = scene().create_object("Drop");
  o.set_position({0, 120});
  o.set_rotation(c.tilt);
  auto& rb = o.add_component<Rigidbody2D>();
  rb.set_gravity_scale(80);
  if (c.upright) rb.set_constraints(eng::Constraints::freeze_rotation);
  switch (c.shape) {
    case Shape::box:
      o.add_component<eng::BoxCollider2D>().set_size({20, 20});
      break;
    case Shape::circle:
      o.add_component<eng::CircleCollider2D>().set_radius(15);
      break;
    case Shape::capsule:
      o.add_component<eng::CapsuleCollider2D>().set_size({20, 40});
      break;
  }
  // Three seconds. Gravity is 9.81 × 80, about 785 units/s², so a fall of 110 units takes about
  // 0.53 s and the rest is time to settle.
  steps(150);
  EXPECT_NEAR(o.position().y, c.expected_y, 1.5f);
  // A tilted capsule tips over and may shift sideways, so x is checked only for straight drops.
  if (c.tilt == 0) {
    EXPECT_NEAR(o.position().x, 0, 0.5f);
  }
  EXPECT_NEAR(rb.velocity().y, 0, 1.f);
  // The remainder lies between -90 and 90, and fabs joins the two ends. A capsule lying at 90, -90
  // or 270 degrees gives 90 each time, whichever way it fell.
  EXPECT_NEAR(std::fabs(std::remainder(o.rotation(), 180.f)), c.expected_rotation, 1.f);
  EXPECT_EQ(rb.position().y, o.position().y) << "the object follows its body";
}

// Rest heights are half the shape's height: 20 / 2 = 10 for the box, the radius 15 for the circle,
// 40 / 2 = 20 for the upright capsule. Lying down, the capsule rests on half its width, 10. The
// edge rows expect one unit more than the box rows.
INSTANTIATE_TEST_SUITE_P(Shapes, Landing,
                         ::testing::Values(LandingCase{"box_on_box", Shape::box, Floor::box, 10, false},
                                           LandingCase{"circle_on_box", Shape::circle, Floor::box, 15, false},
                                           LandingCase{"capsule_on_box", Shape::capsule, Floor::box, 20, true},
                                           LandingCase{"capsule_lies_down", Shape::capsule, Floor::box, 10, false, 30,
                                                       90},
                                           LandingCase{"box_on_edge", Shape::box, Floor::edge, 11, false},
                                           LandingCase{"capsule_on_edge", Shape::capsule, Floor::edge, 21, true}),
                         [](const auto& i) { return std::string(i.param.name); });

struct ImpulseCase {
  float mass;
  float impulse;
  float expected_speed;  // impulse ÷ mass
};

class Impulse : public BodyTest, public ::testing::WithParamInterface<ImpulseCase> {};

// The impulse must show in the velocity at once, before a step has run. The object is then stepped
// until it stops rising, and the highest point is compared with the formula.
TEST_P(Impulse, ChangesVelocityByImpulseOverMassAndRisesAsExpected) {
  const ImpulseCase& c = GetParam();
  GameObject& o = scene().create_object("Hero");
  auto& rb = o.add_component<Rigidbody2D>();
  o.add_component<eng::BoxCollider2D>().set_size({20, 40});
  // The mass must be set before the impulse, because the impulse is divided by the mass at that
  // time.
  rb.set_mass(c.mass);
  rb.set_gravity_scale(80);
  rb.add_impulse({0, c.impulse});
  EXPECT_NEAR(rb.velocity().y, c.expected_speed, 1e-3f);
  float top = 0;
  // There is no floor, so the loop ends when the body stops rising. The limit of 100 steps keeps a
  // body that never slows from looping forever.
  for (int i = 0; i < 100 && rb.velocity().y > 0; ++i) {
    steps(1);
    top = std::max(top, o.position().y);
  }
  // v²/2g in continuous time; the 0.02 s step trims about v·dt/2 off the top.
  const float g = 9.81f * 80;
  const float v = c.expected_speed;
  // For speed 300 this is 90000 / 1569.6 - 3, about 54.3 units. For speed 150 it is 14.3 - 1.5,
  // about 12.8.
  EXPECT_NEAR(top, v * v / (2 * g) - v * eng::Time::fixed_delta / 2, 1.f);
}

INSTANTIATE_TEST_SUITE_P(Jumps, Impulse,
                         ::testing::Values(ImpulseCase{1, 300, 300}, ImpulseCase{2, 300, 150},
                                           ImpulseCase{0.5f, 150, 300}));

TEST_F(BodyTest, HeroJumpRisesAboutFiftySevenUnits) {
  // The world scale: impulse 300 on mass 1 at gravity scale 80 (what the game's hero uses).
  GameObject& o = scene().create_object("Hero");
  auto& rb = o.add_component<Rigidbody2D>();
  o.add_component<eng::CapsuleCollider2D>().set_size({20, 40});
  rb.set_gravity_scale(80);
  rb.add_impulse({0, 300});
  float top = 0;
  // 60 steps are 1.2 s, well past the top at 300 / 784.8, about 0.38 s. The maximum is kept while
  // the hero falls again.
  for (int i = 0; i < 60; ++i) {
    steps(1);
    top = std::max(top, o.position().y);
  }
  // The bounds take in both the stepped height, about 54.4, and the continuous one, about 57.3.
  EXPECT_GT(top, 53.f);
  EXPECT_LT(top, 58.f);
}

TEST_F(BodyTest, ForceAcceleratesByForceOverMass) {
  GameObject& o = scene().create_object("Cart");
  auto& rb = o.add_component<Rigidbody2D>();
  o.add_component<eng::CircleCollider2D>().set_radius(5);
  rb.set_mass(2);
  rb.set_gravity_scale(0);
  for (int i = 0; i < 50; ++i) {
    // A force lasts for one step only, so it is added again before each one. Each step adds 50 ×
    // 0.02 = 1 to the speed, and 50 steps make 50.
    rb.add_force({100, 0});  // a = 50 units/s², for one second
    steps(1);
  }
  EXPECT_NEAR(rb.velocity().x, 50, 0.01f);
}

struct FreezeCase {
  const char* name;
  int constraints;
  Vec2 push;  // velocity given each step
  bool x_moves, y_moves;
};

class Freeze : public BodyTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(Freeze, FrozenCoordinateStaysWhileTheOtherMoves) {
  const FreezeCase& c = GetParam();
  // The start is away from zero on both axes, so a frozen coordinate that is reset to the origin
  // would be noticed. Gravity is on, to pull at y.
  GameObject& o = body_box("Hero", {10, 50}, {20, 20}, 80);
  auto& rb = *o.get_component<Rigidbody2D>();
  rb.set_constraints(c.constraints);
  for (int i = 0; i < 50; ++i) {
    // x speed is forced anew each step, while y keeps what gravity and the impulse have built up.
    rb.set_velocity({c.push.x, rb.velocity().y + c.push.y});
    // A frozen y has to withstand a sudden impulse as well as steady gravity.
    if (i == 10) rb.add_impulse({0, 300});
    steps(1);
  }
  // Free movement covers about 100 × 1 s = 100 units, from 10 to 110, so 60 leaves a wide margin.
  if (c.x_moves)
    EXPECT_GT(o.position().x, 60);
  else
    EXPECT_FLOAT_EQ(o.position().x, 10);
  if (c.y_moves) {
    EXPECT_NE(o.position().y, 50);
  } else {
    EXPECT_FLOAT_EQ(o.position().y, 50);
    // A frozen axis must also report no speed. Otherwise the loop would feed the gathered fall
    // speed back in each step.
    EXPECT_EQ(rb.velocity().y, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Constraints, Freeze,
    ::testing::Values(FreezeCase{"freeze_y", eng::Constraints::freeze_y, {100, 0}, true, false},
                      FreezeCase{"freeze_x", eng::Constraints::freeze_x, {100, 0}, false, true},
                      FreezeCase{
                          "both", eng::Constraints::freeze_x | eng::Constraints::freeze_y, {100, 0}, false, false},
                      FreezeCase{"none", eng::Constraints::none, {100, 0}, true, true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(BodyTest, FreezeRotationKeepsTheBodyUpright) {
  GameObject& o = body_box("Crate", {0, 0}, {20, 20});
  auto& rb = *o.get_component<Rigidbody2D>();
  rb.set_angular_velocity(90);
  // 25 steps are half a second: 90 × 0.5 = 45 degrees.
  steps(25);
  EXPECT_NEAR(o.rotation(), 45, 0.5f) << "turns at 90°/s while free";
  rb.set_constraints(eng::Constraints::freeze_rotation);
  // The spin is given again after freezing, so the constraint has to hold against a new push and
  // not just stop the old one.
  rb.set_angular_velocity(90);
  steps(25);
  EXPECT_NEAR(o.rotation(), 45, 1e-3f);
}

TEST_F(BodyTest, SettingThePositionTeleportsTheBodyAndKeepsItsVelocity) {
  GameObject& o = body_box("Hero", {0, 0}, {20, 20});
  auto& rb = *o.get_component<Rigidbody2D>();
  rb.set_velocity({50, 0});
  steps(10);
  EXPECT_NEAR(o.position().x, 10, 0.01f);
  // The object is moved, not the body, and the body must report the new place before another step
  // runs.
  o.set_position({500, 300});
  EXPECT_EQ(rb.position(), (Vec2{500, 300}));
  steps(1);
  // One step at the kept speed adds 50 × 0.02 = 1 to 500.
  EXPECT_NEAR(o.position().x, 501, 0.01f);
  EXPECT_NEAR(o.position().y, 300, 0.01f);
  EXPECT_NEAR(rb.velocity().x, 50, 1e-3f);
}

TEST_F(BodyTest, MovingAStaticColliderMovesItsBody) {
  GameObject& wall = ground("Wall", {0, 0}, {10, 10});
  std::vector<eng::Collider2D*> hits;
  EXPECT_EQ(physics().overlap_circle({0, 0}, 1, all_layers(), hits).size(), 1u);
  // No step runs between the move and the queries, so the collider must have left the old place
  // and reached the new one at once.
  wall.set_position({300, 0});
  EXPECT_TRUE(physics().overlap_circle({0, 0}, 1, all_layers(), hits).empty());
  EXPECT_EQ(physics().overlap_circle({300, 0}, 1, all_layers(), hits).size(), 1u);
}

TEST_F(BodyTest, TimeScaleZeroRunsNoPhysicsSteps) {
  GameObject& o = body_box("Hero", {0, 100}, {20, 20}, 80);
  // The log is used here only for its count of fixed updates.
  auto& l = log(o);
  o.get_component<Rigidbody2D>()->set_velocity({100, 0});
  steps(5);
  const Vec2 before = o.position();
  const int fixed_before = l.fixed_updates;
  engine().time().time_scale = 0;
  // These frames add up to half a second, which would be about 25 steps at normal time scale. With
  // scale 0 neither the body nor fixed_update may advance.
  for (int i = 0; i < 30; ++i) engine().frame(1.0 / 60);
  EXPECT_EQ(o.position(), before);
  EXPECT_EQ(l.fixed_updates, fixed_before);
  engine().time().time_scale = 1;
  steps(1);
  EXPECT_NE(o.position(), before);
}

TEST_F(BodyTest, SettersWorkBeforeTheBodyExists) {
  GameObject& o = scene().create_object("Later");
  // An inactive object gets no body yet. The setters must keep their values in the component and
  // apply them when activation creates the body.
  o.set_active(false);
  auto& rb = o.add_component<Rigidbody2D>();
  rb.set_body_type(eng::BodyType::kinematic_body);
  rb.set_velocity({0, 100});
  rb.set_gravity_scale(80);
  EXPECT_EQ(rb.body(), nullptr);
  EXPECT_FALSE(rb.simulated());
  EXPECT_EQ(rb.velocity(), (Vec2{0, 100}));
  o.set_active(true);
  // ASSERT stops the test here, since the steps below mean nothing without a body.
  ASSERT_NE(rb.body(), nullptr);
  EXPECT_TRUE(rb.simulated());
  steps(50);
  EXPECT_NEAR(o.position().y, 100, 0.01f) << "kinematic: its velocity, no gravity";
}

TEST_F(BodyTest, KinematicAndStaticBodiesMoveAsTold) {
  GameObject& k = body_box("Platform", {0, 0}, {40, 10});
  auto& rb = *k.get_component<Rigidbody2D>();
  rb.set_body_type(eng::BodyType::kinematic_body);
  rb.set_velocity({0, 50});
  // Gravity scale 80 on the static block shows that its type, not a lack of pull, keeps it in
  // place.
  GameObject& s = body_box("Block", {100, 0}, {40, 10}, 80);
  s.get_component<Rigidbody2D>()->set_body_type(eng::BodyType::static_body);
  steps(50);
  EXPECT_NEAR(k.position().y, 50, 0.01f);
  EXPECT_EQ(s.position(), (Vec2{100, 0}));
}

TEST_F(BodyTest, DisablingTheBodyStopsItAndEnablingResumes) {
  GameObject& o = body_box("Hero", {0, 0}, {20, 20});
  auto& rb = *o.get_component<Rigidbody2D>();
  rb.set_velocity({100, 0});
  // The velocity is not set again after this. The later move of 100 × 0.2 s = 20 units proves that
  // it was kept while the body was off.
  rb.set_enabled(false);
  EXPECT_FALSE(rb.simulated());
  steps(10);
  EXPECT_EQ(o.position().x, 0);
  rb.set_enabled(true);
  steps(10);
  EXPECT_NEAR(o.position().x, 20, 0.01f);
}

TEST_F(BodyTest, GravityIsInUnitsPerSecondSquared) {
  EXPECT_EQ(physics().gravity(), (Vec2{0, -9.81f}));
  GameObject& o = body_box("Stone", {0, 0}, {10, 10}, 1);
  steps(50);
  // One second at scale 1 gives a speed of 9.81 downwards.
  EXPECT_NEAR(o.get_component<Rigidbody2D>()->velocity().y, -9.81f, 0.01f);
  // With gravity gone the speed must stay as it was: no further pull and no drag by default.
  physics().set_gravity({0, 0});
  const float vy = o.get_component<Rigidbody2D>()->velocity().y;
  steps(10);
  EXPECT_FLOAT_EQ(o.get_component<Rigidbody2D>()->velocity().y, vy);
}

TEST_F(BodyTest, MassStaysWhatWasSetWhateverTheShapes) {
  GameObject& o = body_box("Hero", {0, 0}, {20, 40});
  auto& rb = *o.get_component<Rigidbody2D>();
  rb.set_mass(3);
  GameObject& magnet = scene().create_object("Magnet", &o);
  magnet.add_component<eng::CircleCollider2D>().set_radius(200);
  magnet.get_component<eng::CircleCollider2D>()->set_is_trigger(true);
  // Both circles are added after the mass was set, one of them a trigger on a child object. If
  // shapes counted, the speed below would not be 300 / 3 = 100.
  o.add_component<eng::CircleCollider2D>().set_radius(30);
  rb.add_impulse({300, 0});
  EXPECT_NEAR(rb.velocity().x, 100, 1e-3f);
}

TEST_F(BodyTest, FieldTableReadsNamesAndWritesThemBack) {
  GameObject& o = scene().create_object("Hero");
  auto& rb = o.add_component<Rigidbody2D>();
  const eng::ClassInfo& info = Rigidbody2D::static_info();
  eng::LoadContext ctx;
  ctx.engine = &engine();
  ctx.scene = &scene();
  ctx.file = "scenes/Test.json";
  ctx.object = "Hero";
  // The field name goes into the context first, so that an error thrown by the load can name the
  // field.
  auto load = [&](const char* field, const nlohmann::json& j) {
    ctx.field = field;
    info.field(field)->load(rb, j, ctx);
  };
  load("body_type", "kinematic");
  load("constraints", nlohmann::json::array({"freeze_x", "freeze_rotation"}));
  load("mass", 2.5);
  load("gravity_scale", 80);
  load("linear_drag", 0.5);
  load("velocity", nlohmann::json::array({3, 4}));
  EXPECT_EQ(rb.body_type(), eng::BodyType::kinematic_body);
  EXPECT_EQ(rb.constraints(), eng::Constraints::freeze_x | eng::Constraints::freeze_rotation);
  EXPECT_EQ(rb.mass(), 2.5f);
  EXPECT_EQ(rb.gravity_scale(), 80.f);
  EXPECT_EQ(rb.linear_drag(), 0.5f);
  EXPECT_NEAR(rb.velocity().x, 3, 1e-5f);
  // A plain number is also accepted as the bit set, where 2 is freeze_y. Saving turns it back into
  // a list of names, even for a single one.
  load("constraints", 2);
  EXPECT_EQ(rb.constraints(), eng::Constraints::freeze_y);

  nlohmann::json out;
  info.field("constraints")->dump(rb, out);
  EXPECT_EQ(out, nlohmann::json::array({"freeze_y"}));
  info.field("body_type")->dump(rb, out);
  EXPECT_EQ(out, "kinematic");
  info.field("simulated")->dump(rb, out);
  EXPECT_EQ(out, true);
  // A field that cannot be loaded has an empty load function, so code that walks the table must
  // test it before calling.
  EXPECT_FALSE(info.field("simulated")->load) << "simulated is read-only";

  struct Bad {
    const char* field;
    nlohmann::json value;
    const char* says;
  };
  // The three constraint bits add up to at most 7, so 9 is out of range.
  for (const Bad& b : {Bad{"constraints", nlohmann::json::array({"freeze_z"}), "freeze_z"},
                       Bad{"constraints", 9, "0 to 7"}, Bad{"body_type", "floating", "dynamic"}}) {
    try {
      load(b.field, b.value);
      // ADD_FAILURE lets the loop go on to the remaining bad values, where FAIL would leave the
      // test.
      ADD_FAILURE() << b.field << " accepted " << b.value;
    } catch (const eng::DataError& e) {
      EXPECT_EQ(e.file, "scenes/Test.json");
      EXPECT_EQ(e.field, b.field);
      EXPECT_NE(e.what().find(b.says), std::string::npos) << e.what();
    }
  }
}

TEST_F(BodyTest, ABodyCarriedIntoTheNextSceneKeepsSimulating) {
  GameObject& o = body_box("Keeper", {0, 0}, {10, 10});
  o.set_persistent(true);
  auto& rb = *o.get_component<Rigidbody2D>();
  rb.set_velocity({100, 0});
  steps(5);
  auto next = std::make_unique<eng::Scene>(engine(), "Next");
  // The pointer is taken before the move and used from here on, because the fixture's scene()
  // still returns the first scene.
  eng::Scene* n = next.get();
  engine().set_scene(std::move(next));
  ASSERT_EQ(&o.scene(), n);
  EXPECT_EQ(n->physics().body_count(), 1u);
  EXPECT_NEAR(rb.velocity().x, 100, 1e-3f);
  const float x = o.position().x;
  GameObject& wall = n->create_object("Wall");
  // The wall's left face is at x + 30 - 5 = x + 25, and the keeper reaches 5 from its centre, so
  // it stops at x + 20. Unhindered, it would travel 60 units in these 30 steps.
  wall.set_position({x + 30, 0});
  wall.add_component<eng::BoxCollider2D>().set_size({10, 100});
  for (int i = 0; i < 30; ++i) engine().frame(eng::Time::fixed_delta);
  EXPECT_NEAR(o.position().x, x + 20, 1.5f) << "stopped by the new scene's wall";
}

}  // namespace
