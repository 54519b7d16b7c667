/*
 * Writes scenes as JSON into a temporary content folder, loads them through a Runtime and checks
 * what the loader made of them. A test calls write_scene, then make_engine, which adds the layer
 * settings and registers the component classes, and only then load_scene. One test plays a loaded
 * scene frame by frame and queries its physics world; the parameterised one loads a scene with a
 * single malformed component and inspects the DataError thrown.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/runtime/runtime.hpp"
#include "tests/engine/physics/physics_test_support.hpp"

using namespace phystest;
using eng::GameObject;
using eng::Vec2;

namespace {

// Scenes written as data, loaded through the engine's scene loader.
class PhysicsData : public ::testing::Test {
 protected:
  void write_scene(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(dir.path / "scenes");
    std::ofstream(dir.path / "scenes" / (name + ".json")) << text;
  }
  std::unique_ptr<eng::Engine> make_engine() {
    std::filesystem::create_directories(dir.path / "settings");
    std::ofstream(dir.path / "settings" / "layers.json") << test_layers_json;
    auto e = std::make_unique<eng::Runtime>(eng::EngineOptions{dir.path, "", 1, false});
    // The scenes name components by "type", so these five classes are registered before a test
    // calls load_scene.
    e->classes().add<eng::Rigidbody2D>();
    e->classes().add<eng::BoxCollider2D>();
    e->classes().add<eng::CircleCollider2D>();
    e->classes().add<eng::CapsuleCollider2D>();
    e->classes().add<eng::EdgeCollider2D>();
    return e;
  }
  TempDir dir;
};

TEST_F(PhysicsData, AHeroWithAMagnetFieldLoadsAndRuns) {
  write_scene("Run", R"({"objects": [
    {"name": "Ground", "layer": "Ground", "position": [0, -10],
     "components": [{"type": "BoxCollider2D", "size": [2000, 20]}]},
    {"name": "Hero", "layer": "Player", "position": [0, 60],
     "components": [
       {"type": "Rigidbody2D", "gravity_scale": 80, "constraints": ["freeze_rotation"], "velocity": [125, 0]},
       {"type": "CapsuleCollider2D", "size": [20, 40], "direction": "vertical"}],
     "children": [
       {"name": "Magnet", "layer": "Magnet",
        "components": [{"type": "CircleCollider2D", "radius": 60, "is_trigger": true}]}]},
    {"name": "Coin", "layer": "Pickup", "position": [300, 20],
     "components": [{"type": "CircleCollider2D", "radius": 5, "is_trigger": true}]}
  ]})");
  auto e = make_engine();
  e->load_scene("Run");
  eng::Scene& s = *e->scene();
  GameObject& hero = *s.find("Hero");
  auto& rb = *hero.get_component<eng::Rigidbody2D>();
  EXPECT_EQ(rb.constraints(), eng::Constraints::freeze_rotation);
  // Magnet has no Rigidbody2D of its own, so its collider must join its parent's body; that is
  // what carries the field along with the hero.
  EXPECT_EQ(s.find("Magnet")->get_component<eng::Collider2D>()->attached_body(), &rb);
  for (int i = 0; i < 50; ++i) {
    rb.set_velocity({125, rb.velocity().y});  // the way the hero runs
    e->frame(eng::Time::fixed_delta);
  }
  // The ground's top is at -10 + 20 / 2 = 0 and half the capsule's height is 20, so a landed hero
  // rests at y 20.
  EXPECT_NEAR(hero.position().y, 20, 1.5f) << "landed on the ground";
  EXPECT_NEAR(hero.position().x, 125, 0.5f) << "no friction slows a runner that sets its speed";
  std::vector<eng::Collider2D*> hits;
  // Only the Magnet layer counts, or the coin's own collider at the queried spot would be a hit.
  const eng::LayerMask magnets{1u << e->physics_settings().layer("Magnet")};
  s.physics().overlap_circle({300, 20}, 5, magnets, hits);
  EXPECT_TRUE(hits.empty());
  for (int i = 0; i < 60; ++i) {
    rb.set_velocity({125, rb.velocity().y});
    e->frame(eng::Time::fixed_delta);
  }
  // 110 steps bring the hero to about x 275, 25 from the coin and well within the radii 60 + 5; at
  // x 125 the distance was still 175.
  s.physics().overlap_circle({300, 20}, 5, magnets, hits);
  EXPECT_EQ(hits.size(), 1u) << "the magnet field has reached the coin";
}

struct BadField {
  const char* name;
  const char* component;
  const char* field;
  const char* says;
};

class PhysicsBadField : public PhysicsData, public ::testing::WithParamInterface<BadField> {};

TEST_P(PhysicsBadField, StopsTheLoadNamingFileObjectAndField) {
  const BadField& b = GetParam();
  write_scene("Bad", std::string(R"({"objects": [{"name": "Thing", "components": [)") + b.component + "]}]}");
  auto e = make_engine();
  try {
    e->load_scene("Bad");
    // FAIL returns from the test, so a load that throws nothing is reported here; an exception of
    // another type passes the catch below and fails the test too.
    FAIL() << "accepted";
  } catch (const eng::DataError& err) {
    EXPECT_NE(err.file.find("Bad.json"), std::string::npos) << err.what();
    EXPECT_EQ(err.object, "Thing");
    EXPECT_NE(err.field.find(b.field), std::string::npos) << err.what();
    EXPECT_NE(err.what().find(b.says), std::string::npos) << err.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, PhysicsBadField,
    ::testing::Values(
        BadField{"direction", R"({"type": "CapsuleCollider2D", "direction": "diagonal"})", "direction", "vertical"},
        BadField{"size", R"({"type": "BoxCollider2D", "size": [1]})", "size", "[x, y]"},
        BadField{"points", R"({"type": "EdgeCollider2D", "points": [[0, 0], "up"]})", "points", "[x, y]"},
        BadField{"body_type", R"({"type": "Rigidbody2D", "body_type": "ghost"})", "body_type", "dynamic"},
        BadField{"trigger", R"({"type": "CircleCollider2D", "is_trigger": "yes"})", "is_trigger", "true or false"}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
