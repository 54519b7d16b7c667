// The dash tree screen: what its refresh offers and how it tints, each node bought with its price,
// its gate and its order, the whole tree bought by taps and reset, the guide arrows, and taps
// faster than the screen.
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui.hpp"
#include "game/progress/keys.hpp"
#include "game/shops/dash_tree/ManaDashTree.hpp"
#include "game/shops/dash_tree/dash_nodes.hpp"
#include "tests/game/game_world.hpp"

namespace {

using game::ManaDashTree;
using game::dash_tree::Nodes;

// Loads the dash tree screen over stored values and offers short names for its parts. Tests that
// need nodes already owned store them before calling load.
class DashTree : public ::testing::Test {
 protected:
  // Stores rubies and distance before the scene loads, so the first refresh works with them. Other
  // stored keys are left as the test set them.
  void load(float rubies, float score) {
    w.prefs().set<float>(game::keys::Rubies, rubies);
    w.prefs().set<float>(game::keys::Score, score);
    w.engine->load_scene("dShop");
    w.frame();
  }
  ManaDashTree& tree() { return w.get<ManaDashTree>("Canvas"); }
  std::string node(const std::string& n) { return "Canvas/Tree/" + n; }
  // The node's own button in the tree, which opens its window. The button that pays is in that
  // window and is reached through buy; the two can differ, as for a node that is open but too
  // dear.
  eng::Button& call(const std::string& n) { return w.get<eng::Button>(node(n)); }
  eng::Button& buy(const std::string& n) { return w.get<eng::Button>("Canvas/Windows/" + n + "PUW/Frame/Buy"); }
  // Compares with the exact tint constants. A node may have neither tint, so a false green does
  // not mean red.
  bool green(const std::string& n) { return w.get<eng::Image>(node(n)).color == ManaDashTree::CanBuyTint; }
  bool red(const std::string& n) { return w.get<eng::Image>(node(n)).color == ManaDashTree::CannotBuyTint; }
  bool bought(const std::string& n) { return w.find(node(n) + "/Bought").active_self(); }
  // Taps the node, waits for its window, taps Buy, waits for the window to close.
  bool buy_by_taps(const std::string& n) {
    // A tap that is not accepted ends the sequence with false, so callers can assert that each
    // purchase went through.
    if (!w.engine->ui().click(w.find(node(n)))) return false;
    // The window needs time to open before Buy takes the tap.
    w.run(0.4);
    if (!w.engine->ui().click(w.find("Canvas/Windows/" + n + "PUW/Frame/Buy"))) return false;
    w.run(0.4);
    return true;
  }
  float rubies() { return w.prefs().get<float>(game::keys::Rubies, 0); }
  float wasted() { return w.prefs().get<float>(game::keys::WastedRubies, 0); }
  gametest::GameWorld w;
};

TEST_F(DashTree, WithoutTheDashOnlyTheDashIsOfferedForOneRubyAndNoDistance) {
  load(1, 0);
  EXPECT_TRUE(call("DashUnlock").interactable());
  EXPECT_TRUE(buy("DashUnlock").interactable());
  EXPECT_TRUE(green("DashUnlock"));
  // Starts at 1 because the dash itself is the first entry of Nodes. Other loops here rely on that
  // position as well.
  for (size_t i = 1; i < Nodes.size(); ++i) {
    EXPECT_FALSE(call(std::string(Nodes[i].name)).interactable()) << Nodes[i].name;
    EXPECT_FALSE(buy(std::string(Nodes[i].name)).interactable()) << Nodes[i].name;
  }
  // Only the stored value changes and the scene stays loaded: the next frame must pick it up.
  w.prefs().set<float>(game::keys::Rubies, 0);
  w.frame();
  EXPECT_TRUE(red("DashUnlock"));
  EXPECT_FALSE(buy("DashUnlock").interactable());
  EXPECT_EQ(w.get<eng::Text>("Canvas/Tree/DashUnlockStatus").text, "Needs 1 ruby");
}

// Each node after the dash, with the level before it owned: its price and best distance exactly
// reached make it green and buyable; one metre short makes it red, with its reason shown.
TEST_F(DashTree, ANodeIsBuyableAtExactlyItsPriceAndDistance) {
  for (size_t i = 1; i < Nodes.size(); ++i) {
    const game::dash_tree::Node& n = Nodes[i];
    const std::string name(n.name);
    // Clears the levels stored for the previous node, which would otherwise still count as owned.
    w.prefs().delete_all();
    w.prefs().set<int>(game::keys::DashUnlock, 1);
    // The level just before this node's, so for a first level the branch stands at 0 and only the
    // dash is needed.
    w.prefs().set(n.key, n.level - 1);
    load(n.price, n.distance);
    EXPECT_TRUE(call(name).interactable()) << name;
    EXPECT_TRUE(green(name)) << name;
    EXPECT_TRUE(buy(name).interactable()) << name;
    // The rubies still suffice, so the distance is the only reason left and the one the status
    // must name.
    w.prefs().set<float>(game::keys::Score, n.distance - 1);
    w.frame();
    EXPECT_TRUE(red(name)) << name;
    EXPECT_FALSE(buy(name).interactable()) << name;
    // The distance is a float; the cast keeps decimals out of the expected text.
    EXPECT_EQ(w.get<eng::Text>(node(name + "Status")).text,
              "Run " + std::to_string(static_cast<int>(n.distance)) + " m to unlock")
        << name;
    // The first nodes of the SelfPreservation and ChargeRegeneration branches each have a stick
    // image that takes the node's tint. DashCharges is left out of this check.
    if (n.level == 1 && n.key.name() != "DashCharges") {
      const std::string stick = n.key.name() == "SelfPreservation" ? "SelfPreservationStick" : "ChargeRegenerationStick";
      EXPECT_EQ(w.get<eng::Image>("Canvas/Tree/" + stick).color, ManaDashTree::CannotBuyTint) << stick;
    }
  }
}

TEST_F(DashTree, BuyingTheFirstChargeOffersTheSecondOnTheNextFrame) {
  // Stored before the load, so the screen opens with the dash owned and the first charge on offer.
  w.prefs().set<int>(game::keys::DashUnlock, 1);
  load(20, 200);
  ASSERT_TRUE(buy_by_taps("DashCharges1"));
  EXPECT_EQ(w.prefs().get<int>(game::keys::DashCharges, 0), 1);
  // The first charge costs 5 of the 20 rubies. The 15 left, with 200 metres, must be enough for
  // the second, which is checked below without loading the scene again.
  EXPECT_EQ(rubies(), 15);
  EXPECT_EQ(wasted(), 5);
  EXPECT_TRUE(bought("DashCharges1"));
  EXPECT_TRUE(call("DashCharges2").interactable());
  EXPECT_TRUE(buy("DashCharges2").interactable());
  EXPECT_EQ(w.get<eng::Text>("Canvas/Rubies").text, "15");
}

TEST_F(DashTree, APurchaseOutOfOrderOrBelowItsGateTakesNothing) {
  struct Case {
    int unlock, level;  // DashUnlock, and the branch's level owned
    std::string node;
    float rubies, score;
  };
  // Each case breaks one condition and meets the others, so the refusal can come only from that
  // one. The dash has no distance to reach, hence the score of 0 in the last case.
  for (const Case& c : std::vector<Case>{
           {0, 0, "DashCharges1", 100, 2000},       // no dash yet
           {1, 0, "DashCharges2", 100, 2000},       // skips the first charge
           {1, 2, "DashCharges2", 100, 2000},       // already owned
           {1, 0, "SelfPreservation1", 4, 2000},    // one ruby short
           {1, 0, "ChargeRegeneration1", 100, 49},  // the best run one metre short
           {1, 0, "DashUnlock", 100, 0},            // the dash twice
       }) {
    w.prefs().delete_all();
    w.prefs().set<int>(game::keys::DashUnlock, c.unlock);
    // The index goes straight into Nodes, so each name in the table must be one that node_index
    // knows.
    const game::dash_tree::Node& n = Nodes[static_cast<size_t>(game::dash_tree::node_index(c.node))];
    // For the dash the key is the one stored just above. Writing the case's level of 0 over it
    // would make the dash unowned, and the purchase would rightly succeed.
    if (c.node != "DashUnlock") w.prefs().set(n.key, c.level);
    load(c.rubies, c.score);
    // Calls the purchase itself, past the buttons, so the rules are checked even where the screen
    // would not let a tap through.
    EXPECT_FALSE(tree().buy_node(game::dash_tree::node_index(c.node))) << c.node;
    EXPECT_EQ(rubies(), c.rubies) << c.node;
    EXPECT_EQ(wasted(), 0) << c.node;
  }
}

TEST_F(DashTree, ADoubleTapOnBuyPaysOnce) {
  // Ten rubies for a price of 1, so a second payment would be affordable and would show as 8 left.
  load(10, 0);
  ASSERT_TRUE(w.engine->ui().click(w.find(node("DashUnlock"))));
  w.run(0.4);
  eng::GameObject& b = w.find("Canvas/Windows/DashUnlockPUW/Frame/Buy");
  ASSERT_TRUE(w.engine->ui().click(b));
  // No frame runs between the two taps, so the lock must be set by the first tap itself and not by
  // the next refresh.
  EXPECT_FALSE(w.engine->ui().click(b)) << "the buy button locks at the tap";
  tree().class_info().operation("DashUnlockBuyV")->call(tree());  // and a call that gets through anyway
  w.run(0.5);
  EXPECT_EQ(rubies(), 9);
  EXPECT_EQ(wasted(), 1);
}

TEST_F(DashTree, TheWholeTreeCosts711AndTheResetGivesThemAllBack) {
  // The 3 rubies above the total must remain at the end, which shows a wrong price in either
  // direction.
  load(711 + 3, 1500);
  // Buys in the order of Nodes, so that order must put the dash first and each level after the one
  // before it in its branch.
  for (const auto& n : Nodes) ASSERT_TRUE(buy_by_taps(std::string(n.name))) << n.name;
  EXPECT_EQ(rubies(), 3);
  EXPECT_EQ(wasted(), 711);
  EXPECT_EQ(w.prefs().get<int>(game::keys::DashUnlock, 0), 1);
  EXPECT_EQ(w.prefs().get<int>(game::keys::DashCharges, 0), 4);
  EXPECT_EQ(w.prefs().get<int>(game::keys::SelfPreservation, 0), 5);
  EXPECT_EQ(w.prefs().get<int>(game::keys::ChargeRegeneration, 0), 4);
  for (const auto& n : Nodes) EXPECT_TRUE(bought(std::string(n.name))) << n.name;

  // The whole spent total comes back: 3 + 711 gives 714.
  tree().Resset();
  w.frame();
  EXPECT_EQ(rubies(), 714);
  EXPECT_EQ(wasted(), 0);
  // The fallback of -1 makes a missing key fail, so each level must really be stored as 0.
  for (const eng::IntKey* key : {&game::keys::DashUnlock, &game::keys::DashCharges, &game::keys::SelfPreservation,
                                 &game::keys::ChargeRegeneration})
    EXPECT_EQ(w.prefs().get(*key, -1), 0) << key->name();
  // The screen shows the reset at once: nothing owned, only the dash on offer.
  for (size_t i = 0; i < Nodes.size(); ++i) {
    const std::string name(Nodes[i].name);
    EXPECT_FALSE(bought(name)) << name;
    // With 714 rubies and 1500 metres price and distance are no obstacle; the other nodes are
    // locked only because the dash is no longer owned.
    EXPECT_EQ(call(name).interactable(), i == 0) << name;
  }
  tree().Resset();
  EXPECT_EQ(rubies(), 714) << "a second reset gives nothing more";
}

TEST_F(DashTree, TheResetButtonAsksFirstAndOnlyTheConfirmResets) {
  w.prefs().set<int>(game::keys::DashUnlock, 1);
  w.prefs().set<int>(game::keys::DashCharges, 2);
  // The amount the reset has to pay back, stored by hand because nothing is bought in this test.
  w.prefs().set<float>(game::keys::WastedRubies, 21);
  load(4, 300);
  ASSERT_TRUE(w.engine->ui().click(w.find("Canvas/Reset")));
  w.frame();
  ASSERT_TRUE(w.find("Canvas/ResetTree").active_self());
  EXPECT_EQ(rubies(), 4) << "nothing before the answer";
  ASSERT_TRUE(w.engine->ui().click(w.find("Canvas/ResetTree/Frame/Cancel")));
  w.frame();
  EXPECT_EQ(w.prefs().get<int>(game::keys::DashCharges, 0), 2) << "cancelled";
  EXPECT_EQ(rubies(), 4);
  // Asked a second time to show that a cancel does not use up the question.
  ASSERT_TRUE(w.engine->ui().click(w.find("Canvas/Reset")));
  w.frame();
  ASSERT_TRUE(w.engine->ui().click(w.find("Canvas/ResetTree/Frame/Confirm")));
  w.frame();
  EXPECT_EQ(w.prefs().get<int>(game::keys::DashCharges, -1), 0);
  EXPECT_EQ(w.prefs().get<int>(game::keys::DashUnlock, -1), 0);
  // The 4 rubies held plus the 21 spent.
  EXPECT_EQ(rubies(), 25);
  EXPECT_EQ(wasted(), 0);
}

TEST_F(DashTree, TheTestGrantSetsTheBestDistanceTo2000EvenWhenItWasHigher) {
  load(2, 4000);
  // Adds 50 rubies to the 2 held, but sets the distance outright, so a best run of 4000 is
  // lowered.
  tree().AddRubiesAndScore();
  EXPECT_EQ(rubies(), 52);
  EXPECT_EQ(w.prefs().get<float>(game::keys::Score, 0), 2000);
}

TEST_F(DashTree, TheArrowsGuideToTheDashUntilItIsOwned) {
  load(1, 0);
  EXPECT_TRUE(w.find("Canvas/BuyDashForcer/Arrow1").active_self());
  EXPECT_FALSE(w.find("Canvas/Windows/DashUnlockPUW/Frame/Arrow2").active_self());
  // The guide moves from the node to the Buy button within the tap itself: no frame runs before
  // the checks.
  ASSERT_TRUE(w.engine->ui().click(w.find(node("DashUnlock"))));
  EXPECT_FALSE(w.find("Canvas/BuyDashForcer/Arrow1").active_self());
  EXPECT_TRUE(w.find("Canvas/Windows/DashUnlockPUW/Frame/Arrow2").active_self());

  // A second world that has the dash before its screen first loads. Here the whole guide must be
  // off after one frame, not just its arrow.
  gametest::GameWorld owned;
  owned.prefs().set<int>(game::keys::DashUnlock, 1);
  owned.engine->load_scene("dShop");
  owned.frame();
  EXPECT_FALSE(owned.find("Canvas/BuyDashForcer").active_self()) << "gone at once";
}

TEST_F(DashTree, ABoughtNodeLeadsToItsDescription) {
  w.prefs().set<int>(game::keys::DashUnlock, 1);
  load(0, 0);
  // The mark over a bought node takes the tap, and leads to the window with the description
  // instead of the one that sells.
  ASSERT_TRUE(w.engine->ui().click(w.find(node("DashUnlock/Bought"))));
  EXPECT_TRUE(w.find("Canvas/Windows/BDashUnlockPUW").active_self());
  EXPECT_FALSE(w.find("Canvas/Windows/DashUnlockPUW").active_self());
}

TEST(DashNodeStatus, SaysWhyANodeIsLocked) {
  struct Case {
    int unlock, charges;
    float rubies, score;
    std::string node, says;
  };
  gametest::GameWorld w;
  // As in the bonus shop, only the first reason that applies is shown: bought, the node before it,
  // the distance, the price. The third charge turns at exactly 500 metres and 50 rubies, and one
  // already owned reads as bought even with no rubies and no distance.
  for (const Case& c : std::vector<Case>{
           {0, 0, 50, 2000, "DashCharges1", "Buy Dash first"},
           {1, 1, 50, 2000, "DashCharges3", "Buy Charges II first"},
           {1, 2, 50, 499, "DashCharges3", "Run 500 m to unlock"},
           {1, 2, 49, 500, "DashCharges3", "Needs 50 rubies"},
           {1, 2, 50, 500, "DashCharges3", "50 rubies"},
           {1, 3, 0, 0, "DashCharges3", "Bought"},
           {1, 0, 0, 0, "DashUnlock", "Bought"},
       }) {
    // Each case writes all four values, so nothing carries over. No scene is loaded, since the
    // status is worked out from the stored values alone.
    w.prefs().set<int>(game::keys::DashUnlock, c.unlock);
    w.prefs().set<int>(game::keys::DashCharges, c.charges);
    w.prefs().set<float>(game::keys::Rubies, c.rubies);
    w.prefs().set<float>(game::keys::Score, c.score);
    const auto& n = Nodes[static_cast<size_t>(game::dash_tree::node_index(c.node))];
    EXPECT_EQ(game::dash_tree::node_status(w.prefs(), n), c.says) << c.node;
  }
}

}  // namespace

namespace {

// The tree on both window shapes: every node and every read-out inside the screen, none on another,
// and on an upright window the nodes stand in columns and are drawn larger.
TEST(DashTreeLayout, NodesAndTheirReadOutsNeverOverlapOnEitherWindowShape) {
  gametest::GameWorld w;
  w.engine->load_scene("dShop");
  // The wide shape comes twice and the scene is loaded only once, so the last round checks that
  // the tree returns to its wide layout after having been upright.
  for (const auto& [sw, sh] : std::vector<std::pair<int, int>>{{1280, 720}, {720, 1280}, {1280, 720}}) {
    w.engine->ui().set_screen_size(sw, sh);
    w.frame();
    std::vector<std::pair<std::string, eng::UiRect>> rects;
    for (const auto& n : Nodes)
      for (const std::string suffix : {"", "Status"}) {
        const std::string path = "Canvas/Tree/" + std::string(n.name) + suffix;
        // Both the node and its status text are collected, so a text running under a neighbouring
        // node is caught as well.
        rects.push_back({path, w.get<eng::RectTransform>(path).screen_rect(sw, sh)});
      }
    for (size_t i = 0; i < rects.size(); ++i) {
      const eng::UiRect& a = rects[i].second;
      EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= sw && a.y + a.h <= sh) << rects[i].first << " on " << sw;
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const eng::UiRect& b = rects[j].second;
        // Two rectangles are apart if they are separated along one axis. Touching edges count as
        // apart: one from 0 to 38 and one starting at 38 do not overlap.
        const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
        EXPECT_TRUE(apart) << rects[i].first << " and " << rects[j].first << " overlap on " << sw << "x" << sh;
      }
    }
    const eng::UiRect c1 = w.get<eng::RectTransform>("Canvas/Tree/DashCharges1").screen_rect(sw, sh);
    const eng::UiRect c2 = w.get<eng::RectTransform>("Canvas/Tree/DashCharges2").screen_rect(sw, sh);
    if (sh > sw) {
      EXPECT_FLOAT_EQ(c1.x, c2.x) << "a branch is a column";
      // That is 85.5 pixels, and the upright node must be wider.
      EXPECT_GT(c1.w, 38 * 2.25f) << "drawn larger than on the wide window's scale";
    } else {
      EXPECT_FLOAT_EQ(c1.y, c2.y) << "a branch is a row";
    }
  }
}

}  // namespace

namespace {

// On an upright window the larger nodes take a finger where they are drawn.
TEST(DashTreeLayout, AnUprightNodeOpensItsWindowUnderAFinger) {
  gametest::GameWorld w;
  w.prefs().set<float>(game::keys::Rubies, 5);
  w.engine->load_scene("dShop");
  // Set after the load, so the frame that follows lays the tree out for the upright window before
  // the finger comes down.
  w.engine->ui().set_screen_size(720, 1280);
  w.frame();
  eng::GameObject& dash = w.find("Canvas/Tree/DashUnlock");
  // Goes through pointer events instead of the direct click of the other tests, so the place where
  // the node is drawn matters. Press and release fall in separate frames, as with a real finger.
  gametest::pointer_at(*w.engine, dash, eng::PointerEvent::Kind::down);
  w.frame();
  gametest::pointer_at(*w.engine, dash, eng::PointerEvent::Kind::up);
  w.frame();
  EXPECT_TRUE(w.find("Canvas/Windows/DashUnlockPUW").active_self());
}

}  // namespace
