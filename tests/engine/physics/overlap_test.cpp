/*
 * Checks which colliders box and circle queries report. SetUp() lays out a fixed scene, with one
 * disabled collider and one inactive object that must be skipped, and the tests compare the hits
 * with the names expected, in order. No physics step is run, so a query has to reflect the scene
 * as it stands, including layers and switches changed just before it.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider2d.hpp"
#include "tests/engine/physics/physics_test_support.hpp"

using namespace phystest;
using eng::Collider2D;
using eng::GameObject;
using eng::Vec2;

namespace {

class OverlapTest : public ::testing::Test, public PhysicsWorldTest {
 protected:
  void SetUp() override {
    // In creation order: the results come back in this order.
    GameObject& crate = body_box("Crate", {0, 0}, {20, 20});
    crate.set_layer(layer("Ground"));
    GameObject& coin = scene().create_object("Coin");
    coin.set_position({40, 0});
    coin.set_layer(layer("Pickup"));
    auto& c = coin.add_component<eng::CircleCollider2D>();
    c.set_radius(5);
    c.set_is_trigger(true);
    GameObject& pole = scene().create_object("Pole");
    pole.set_position({100, 0});
    pole.set_layer(layer("Hazard"));
    pole.add_component<eng::CapsuleCollider2D>().set_size({10, 60});  // three fixtures, one collider
    GameObject& line = scene().create_object("Line");
    line.add_component<eng::EdgeCollider2D>().set_points({{-50, -40}, {0, -40}, {150, -40}});
    // Off and Away lie right over the crate and the coin, so a query that counted them would
    // report an extra name.
    GameObject& off = ground("Off", {0, 0}, {6, 6});
    off.get_component<eng::BoxCollider2D>()->set_enabled(false);
    GameObject& away = ground("Away", {40, 0}, {6, 6});
    away.set_active(false);
  }

  std::vector<std::string> names(const std::vector<Collider2D*>& hits) {
    std::vector<std::string> n;
    for (Collider2D* c : hits) n.push_back(c->object().name());
    return n;
  }
  std::vector<Collider2D*> hits;
};

struct BoxQuery {
  const char* name;
  Vec2 centre, size;
  float angle;
  std::vector<const char*> layers;  // empty: every layer
  std::vector<std::string> expected;
};

class OverlapBox : public OverlapTest, public ::testing::WithParamInterface<BoxQuery> {};

TEST_P(OverlapBox, FindsEachOverlappingColliderOnceInCreationOrder) {
  const BoxQuery& q = GetParam();
  eng::LayerMask m = all_layers();
  if (!q.layers.empty()) {
    // Starts from no layers and sets one bit for each name: layer 3 would add 1 << 3 = 8.
    m.bits = 0;
    for (const char* l : q.layers) m.bits |= 1u << layer(l);
  }
  physics().overlap_box(q.centre, q.size, q.angle, m, hits);
  EXPECT_EQ(names(hits), q.expected);
}

// A box covers its centre plus and minus half its size. The gap row spans x 60 to 80, between the
// coin's edge at 45 and the pole's at 95. The row just short of the crate starts at y = 11, one
// above its top. For the turned bar, the coin's centre is 40 x sin 45° = 28 away from the bar's
// line, far beyond the coin's radius of 5.
INSTANTIATE_TEST_SUITE_P(
    Queries, OverlapBox,
    ::testing::Values(BoxQuery{"inside_one", {0, 0}, {4, 4}, 0, {}, {"Crate"}},
                      BoxQuery{"across_two_with_a_trigger", {20, 0}, {50, 4}, 0, {}, {"Crate", "Coin"}},
                      BoxQuery{"everything", {50, 0}, {300, 100}, 0, {}, {"Crate", "Coin", "Pole", "Line"}},
                      BoxQuery{"mask_leaves_out", {50, 0}, {300, 100}, 0, {"Ground", "Hazard"}, {"Crate", "Pole"}},
                      BoxQuery{"mask_triggers_only_layer", {50, 0}, {300, 100}, 0, {"Pickup"}, {"Coin"}},
                      BoxQuery{"gap_between", {70, 0}, {20, 20}, 0, {}, {}},
                      BoxQuery{"just_short_of_the_crate", {0, 14}, {20, 6}, 0, {}, {}},
                      // A thin bar through the origin: level it reaches the coin, turned 45° it passes above.
                      BoxQuery{"bar_level", {0, 0}, {100, 2}, 0, {}, {"Crate", "Coin"}},
                      BoxQuery{"bar_turned", {0, 0}, {100, 2}, 45, {}, {"Crate"}},
                      BoxQuery{"on_the_line", {120, -40}, {4, 4}, 0, {}, {"Line"}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(OverlapTest, CircleQueryIsExactNotJustBounds) {
  // The crate's corner is at (10, 10); a circle at (17, 17) of radius 9 reaches inside its bounds
  // box but not the crate itself.
  EXPECT_TRUE(physics().overlap_circle({17, 17}, 9, all_layers(), hits).empty());
  // From (17, 17) to the corner is 7 x 1.414 = 9.9, more than the 9 tried above and less than
  // 10.5.
  EXPECT_EQ(names(physics().overlap_circle({17, 17}, 10.5f, all_layers(), hits)), (std::vector<std::string>{"Crate"}));
  EXPECT_EQ(names(physics().overlap_circle({100, 28}, 2, all_layers(), hits)), (std::vector<std::string>{"Pole"}))
      << "the capsule's round end";
  // The round end is centred on (100, 25) with radius 5. This point is 4.5 x 1.414 = 6.4 away,
  // more than 5 + 1, although it lies inside the capsule's bounds.
  EXPECT_TRUE(physics().overlap_circle({104.5f, 29.5f}, 1, all_layers(), hits).empty()) << "beside the round end";
}

TEST_F(OverlapTest, ResultsClearTheListAndFollowChanges) {
  // Stale entries that the query must drop, or names() would follow null pointers.
  hits.assign(3, nullptr);
  physics().overlap_circle({40, 0}, 1, all_layers(), hits);
  EXPECT_EQ(names(hits), (std::vector<std::string>{"Coin"}));
  scene().find("Coin")->set_layer(layer("Default"));
  physics().overlap_circle({40, 0}, 1, mask({"Pickup"}), hits);
  EXPECT_TRUE(hits.empty()) << "the layer counts at once";
  // Away is inactive here and is looked up with find_any(). Once active it is listed after Coin,
  // which was created first.
  scene().find_any("Away")->set_active(true);
  physics().overlap_circle({40, 0}, 1, all_layers(), hits);
  EXPECT_EQ(names(hits), (std::vector<std::string>{"Coin", "Away"}));
  scene().find_any("Off")->get_component<eng::BoxCollider2D>()->set_enabled(true);
  physics().overlap_circle({0, 0}, 1, all_layers(), hits);
  EXPECT_EQ(names(hits), (std::vector<std::string>{"Crate", "Off"}));
}

}  // namespace
