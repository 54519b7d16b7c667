/*
 * Runs small physics worlds a few fixed steps at a time and compares the contact callbacks, in
 * order, with an expected list. The fixture's log(object) records what an object hears as
 * "listener hook other" in the shared journal, and its action lets a test inspect the other
 * collider or change the world in the middle of a callback. Tests clear the journal between
 * phases, so each comparison covers just the steps since the last clear. Between them they cover
 * how contacts begin, carry on and end, which body a collider belongs to, and the order of
 * delivery. One step is 0.02 s, as a body at speed 50 covers 10 units in 10 steps.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider2d.hpp"
#include "tests/engine/physics/physics_test_support.hpp"

using namespace phystest;
using eng::Collider2D;
using eng::GameObject;
using eng::Rigidbody2D;
using eng::Vec2;
using Journal = std::vector<std::string>;

namespace {

// Joins the gtest base to the physics helper, so a test starts with its own scene and empty
// journal. The helper does not need gtest's base, which lets the repeat-run test below build
// worlds of its own.
class ContactTest : public ::testing::Test, public PhysicsWorldTest {
 protected:
  // A trigger zone with no body, like the game's slowing zones and pickups.
  GameObject& zone(const std::string& name, Vec2 centre, Vec2 size) {
    // A zone is a solid ground box switched to a trigger, so attached_body() is null for it, as
    // for any ground piece here.
    GameObject& z = ground(name, centre, size);
    z.get_component<eng::BoxCollider2D>()->set_is_trigger(true);
    return z;
  }
};

TEST_F(ContactTest, TriggerEnterAndExitReachBothSides) {
  GameObject& z = zone("Zone", {0, 0}, {50, 50});
  GameObject& hero = body_box("Hero", {-100, 0}, {20, 20});
  Rigidbody2D& rb = *hero.get_component<Rigidbody2D>();
  log(z).action = [&](Collider2D& other, const std::string&) {
    EXPECT_EQ(&other, hero.get_component<eng::BoxCollider2D>());
    EXPECT_EQ(other.attached_body(), &rb);
  };
  log(hero).action = [&](Collider2D& other, const std::string&) {
    EXPECT_EQ(&other, z.get_component<eng::BoxCollider2D>());
    EXPECT_EQ(other.attached_body(), nullptr) << "a collider with no body above has a static body of its own";
  };
  // At 200 a second the hero moves 4 units a step. After 10 steps its front edge is at -60 + 10 =
  // -50, short of the zone's edge at -25. After 70 steps it is centred on x = 180, well past the
  // far edge at 25, so the second batch of steps holds both the enter and the exit.
  rb.set_velocity({200, 0});
  steps(10);
  EXPECT_TRUE(journal.empty()) << "not there yet";
  steps(60);
  // Each side hears of the other once per event. Here and in the tests below, the side whose
  // collider was made first is told first, so making the objects in another order would change the
  // expected lists.
  EXPECT_EQ(journal, (Journal{"Zone trigger_enter Hero", "Hero trigger_enter Zone", "Zone trigger_exit Hero",
                              "Hero trigger_exit Zone"}));
  EXPECT_NEAR(rb.velocity().x, 200, 1e-3f) << "a trigger does not push";
}

TEST_F(ContactTest, CollisionEnterAndExitReachBothSides) {
  GameObject& floor = ground("Floor", {0, -10}, {400, 20});
  GameObject& hero = body_box("Hero", {0, 40}, {20, 20}, 80);
  log(floor);
  log(hero);
  steps(40);
  EXPECT_EQ(journal, (Journal{"Floor collision_enter Hero", "Hero collision_enter Floor"}))
      << "one begin for a resting contact, no flicker";
  journal.clear();
  // Three steps are enough for the box to leave the floor, and few enough that it has not landed
  // again and added a second enter.
  hero.get_component<Rigidbody2D>()->add_impulse({0, 300});
  steps(3);
  EXPECT_EQ(journal, (Journal{"Floor collision_exit Hero", "Hero collision_exit Floor"}));
}

// The ways a contact can end without the two shapes moving apart.
enum class Ending { disable_collider, deactivate_object, disable_body, remove_object };

struct EndingCase {
  const char* name;
  Ending how;
  // True: a trigger zone and a hero without gravity. False: a solid floor with the hero resting on
  // it, so the collision hooks are expected instead.
  bool trigger;
};

// ContactTest already derives from testing::Test, so the parameter comes through
// WithParamInterface. TestWithParam would bring in a second Test base.
class EndingContacts : public ContactTest, public ::testing::WithParamInterface<EndingCase> {};

// Starts a contact, ends it in the way the case names, expects one exit on both sides, then undoes
// the change and expects one new enter on both sides.
TEST_P(EndingContacts, EndWithExitCallbacksOnBothSides) {
  const EndingCase& c = GetParam();
  // The hero at y = 10 touches from the start in both set-ups: it lies inside the 100 by 100 zone,
  // or its bottom at 10 - 10 = 0 meets the floor's top at -10 + 10 = 0.
  GameObject& other = c.trigger ? zone("Zone", {0, 0}, {100, 100}) : ground("Zone", {0, -10}, {400, 20});
  GameObject& hero = body_box("Hero", {0, 10}, {20, 20}, c.trigger ? 0 : 80);
  const std::string exit = c.trigger ? "trigger_exit" : "collision_exit";
  const std::string enter = c.trigger ? "trigger_enter" : "collision_enter";
  bool saw_alive = false;
  log(other).action = [&](Collider2D& o, const std::string& hook) {
    // The leaving side is still there to look at while the exit is delivered.
    if (hook == exit) saw_alive = o.object().name() == "Hero" && o.object().get_component<Rigidbody2D>();
  };
  log(hero);
  steps(5);
  ASSERT_EQ(journal, (Journal{"Zone " + enter + " Hero", "Hero " + enter + " Zone"}));
  journal.clear();

  // Tells later whether the object is gone. The plain reference hero must not be used once the
  // object has been destroyed.
  eng::Ref<GameObject> ref(&hero);
  switch (c.how) {
    case Ending::disable_collider:
      hero.get_component<eng::BoxCollider2D>()->set_enabled(false);
      break;
    case Ending::deactivate_object:
      hero.set_active(false);
      break;
    case Ending::disable_body:
      hero.get_component<Rigidbody2D>()->set_enabled(false);
      break;
    case Ending::remove_object:
      scene().destroy(hero);
      break;
  }
  steps(1);
  EXPECT_EQ(journal, (Journal{"Zone " + exit + " Hero", "Hero " + exit + " Zone"}));
  EXPECT_TRUE(saw_alive);
  // The pair itself must be dropped as well as the callbacks sent. A pair left behind could block
  // the new enter or send a second exit.
  EXPECT_EQ(physics().touching_pairs(), 0u);
  journal.clear();

  // A destroyed hero cannot come back, so this case ends here, before the code below uses the
  // reference again. It first checks that no late callback arrives.
  if (c.how == Ending::remove_object) {
    EXPECT_FALSE(ref);
    steps(5);
    EXPECT_TRUE(journal.empty());
    return;
  }
  steps(5);
  EXPECT_TRUE(journal.empty()) << "nothing while it is away";
  // With only its collider off, the body is still simulated and can fall through the floor, so the
  // hero is put back where it touches before it is switched on.
  hero.set_position({0, 10});
  switch (c.how) {
    case Ending::disable_collider:
      hero.get_component<eng::BoxCollider2D>()->set_enabled(true);
      break;
    case Ending::deactivate_object:
      hero.set_active(true);
      break;
    case Ending::disable_body:
      hero.get_component<Rigidbody2D>()->set_enabled(true);
      break;
    // Not reached, because the removal case has returned above; it is listed so that the switch
    // names every value of the enum.
    case Ending::remove_object:
      break;
  }
  steps(2);
  EXPECT_EQ(journal, (Journal{"Zone " + enter + " Hero", "Hero " + enter + " Zone"})) << "back, it touches again";
}

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ways, EndingContacts,
                         ::testing::Values(EndingCase{"disable_collider_trigger", Ending::disable_collider, true},
                                           EndingCase{"deactivate_trigger", Ending::deactivate_object, true},
                                           EndingCase{"disable_body_trigger", Ending::disable_body, true},
                                           EndingCase{"remove_trigger", Ending::remove_object, true},
                                           EndingCase{"disable_collider_solid", Ending::disable_collider, false},
                                           EndingCase{"deactivate_solid", Ending::deactivate_object, false},
                                           EndingCase{"remove_solid", Ending::remove_object, false}),
                         [](const auto& i) { return std::string(i.param.name); });

// Hazard meets Player but ignores ImmunePlayer. Changing the layer in place must end a running
// contact, keep new ones from starting, and start one again when the layer is changed back.
TEST_F(ContactTest, LayerChangeEndsContactsAndPreventsNewOnes) {
  GameObject& hazard = zone("Spikes", {0, 0}, {60, 60});
  hazard.set_layer(layer("Hazard"));
  GameObject& hero = body_box("Hero", {0, 0}, {20, 20});
  hero.set_layer(layer("Player"));
  log(hazard);
  log(hero);
  steps(2);
  ASSERT_EQ(journal.size(), 2u);
  journal.clear();

  hero.set_layer(layer("ImmunePlayer"));
  std::vector<Collider2D*> hits;
  // The mask admits only the new layer and no step has run since the change, so a hit shows the
  // collider was refiltered at once. The exit callbacks are checked after the next step.
  EXPECT_EQ(physics().overlap_circle({0, 0}, 1, mask({"ImmunePlayer"}), hits).size(), 1u)
      << "queries see the new layer at once";
  steps(1);
  EXPECT_EQ(journal, (Journal{"Spikes trigger_exit Hero", "Hero trigger_exit Spikes"}));
  journal.clear();
  // Going away and returning makes a fresh overlap, which shows that the pair is refused when it
  // would begin and not merely ended once.
  hero.set_position({200, 0});
  steps(2);
  hero.set_position({0, 0});
  steps(2);
  EXPECT_TRUE(journal.empty()) << "an ignored pair never begins";

  // The hero already lies inside the spikes and does not move, so the layer change alone has to
  // make the engine look at the pair again.
  hero.set_layer(layer("Player"));
  steps(1);
  EXPECT_EQ(journal, (Journal{"Spikes trigger_enter Hero", "Hero trigger_enter Spikes"}));
}

// The feet circle is centred at 100 - 30 = 70 and reaches down to 65, below the pit's top at 70,
// while the hero's own box stops at 80. Only the child collider can touch the pit, so every
// callback must come from it.
TEST_F(ContactTest, AChildColliderMovesWithItsBodyAndReachesBothObjects) {
  GameObject& hero = body_box("Hero", {0, 100}, {20, 40});
  Rigidbody2D& rb = *hero.get_component<Rigidbody2D>();
  GameObject& feet = scene().create_object("Feet", &hero);
  feet.set_local_position({0, -30});
  auto& feet_collider = feet.add_component<eng::CircleCollider2D>();
  feet_collider.set_radius(5);
  feet_collider.set_is_trigger(true);
  GameObject& pit = ground("Pit", {200, 60}, {20, 20});
  log(hero);
  log(feet);
  log(pit).action = [&](Collider2D& other, const std::string&) {
    EXPECT_EQ(&other.object(), &feet);
    EXPECT_EQ(other.attached_body(), &rb);
  };
  EXPECT_EQ(feet_collider.attached_body(), &rb);
  // The hero's own box and the feet circle.
  EXPECT_EQ(rb.attached_colliders().size(), 2u);

  // 100 a second is 2 units a step: x = 100 after 50 steps, still short of the pit at 190 to 210,
  // and x = 300 after 150 steps, beyond it.
  rb.set_velocity({100, 0});
  steps(50);
  EXPECT_NEAR(feet.position().x, 100, 0.01f);
  std::vector<Collider2D*> hits;
  physics().overlap_circle({100, 70}, 1, all_layers(), hits);
  EXPECT_EQ(hits, (std::vector<Collider2D*>{&feet_collider}));
  steps(100);
  // The body's object hears its child's contact too, after the child itself. The pit hears it
  // once, with the feet's collider as the other side and not the hero.
  EXPECT_EQ(journal, (Journal{"Feet trigger_enter Pit", "Hero trigger_enter Pit", "Pit trigger_enter Feet",
                              "Feet trigger_exit Pit", "Hero trigger_exit Pit", "Pit trigger_exit Feet"}));
}

// A child's local position under a scaled or turned parent at (100, 100), and the world position
// where its collider must be found.
struct PlacementCase {
  const char* name;
  Vec2 parent_scale;
  float parent_rotation;
  Vec2 child_local;
  Vec2 expected_world;
};

class ChildPlacement : public ContactTest, public ::testing::WithParamInterface<PlacementCase> {};

// Checks the child's transform and the physics shape separately: the object may report the right
// position while its fixture sits elsewhere. The parent's scale and rotation are set before the
// child exists.
TEST_P(ChildPlacement, FixturesSitWhereTheChildIs) {
  const PlacementCase& c = GetParam();
  GameObject& hero = body_box("Hero", {100, 100}, {4, 4});
  hero.set_local_scale(c.parent_scale);
  hero.set_rotation(c.parent_rotation);
  GameObject& hand = scene().create_object("Hand", &hero);
  hand.set_local_position(c.child_local);
  auto& box = hand.add_component<eng::BoxCollider2D>();
  box.set_size({2, 2});
  EXPECT_NEAR(hand.position().x, c.expected_world.x, 1e-3f);
  EXPECT_NEAR(hand.position().y, c.expected_world.y, 1e-3f);
  std::vector<Collider2D*> hits;
  physics().overlap_circle(c.expected_world, 0.5f, all_layers(), hits);
  // The query circle is about 10 units from the hero, whose own box reaches 4 at most even when
  // doubled, so the child's box is the single hit expected.
  EXPECT_EQ(hits, (std::vector<Collider2D*>{&box}));
  // And it stays there as the body moves.
  hero.get_component<Rigidbody2D>()->set_velocity({50, 0});
  // 50 a second for 10 steps of 0.02 s is 10 units, the shift used in the next query.
  steps(10);
  // The same vector is passed again and must end up holding just the box, so the query has to
  // replace old results and not add to them.
  physics().overlap_circle(c.expected_world + Vec2{10, 0}, 0.5f, all_layers(), hits);
  EXPECT_EQ(hits, (std::vector<Collider2D*>{&box}));
}

// Worked through: scale 2 takes (10, 5) to (20, 10), so (120, 110); a mirrored x takes (10, 0) to
// (-10, 0), so (90, 100); a quarter turn takes (10, 0) to (0, 10), so (100, 110).
INSTANTIATE_TEST_SUITE_P(Transforms, ChildPlacement,
                         ::testing::Values(PlacementCase{"plain", {1, 1}, 0, {10, 0}, {110, 100}},
                                           PlacementCase{"mirrored", {-1, 1}, 0, {10, 0}, {90, 100}},
                                           PlacementCase{"scaled", {2, 2}, 0, {10, 5}, {120, 110}},
                                           PlacementCase{"turned", {1, 1}, 90, {10, 0}, {100, 110}}),
                         [](const auto& i) { return std::string(i.param.name); });

// Colliders and bodies below a plain object (a course section) follow it when code moves it,
// however they came to be there: put under it, made a level deeper, a body among them. One moved
// out from under it before stays where it is, and one removed is not in the way.
TEST_F(ContactTest, WhatIsBelowAPlainObjectFollowsItsMoves) {
  GameObject& section = scene().create_object("Section");
  GameObject& put_under = ground("PutUnder", {0, 0}, {10, 10});
  put_under.set_parent(&section);
  // Deep, Crate and Removed go under this group, so the section's move has to pass through an
  // object that has neither a body nor a collider.
  GameObject& group = scene().create_object("Group", &section);
  GameObject& deep = scene().create_object("Deep", &group);
  deep.set_local_position({40, 0});
  deep.add_component<eng::BoxCollider2D>().set_size({10, 10});
  GameObject& crate = body_box("Crate", {80, 0}, {10, 10});
  crate.set_parent(&group);
  GameObject& moved_out = ground("MovedOut", {120, 0}, {10, 10});
  moved_out.set_parent(&section);
  // Parented and released again: any record the section keeps of what lies below it has to be
  // dropped when the parent changes.
  moved_out.set_parent(nullptr);
  GameObject& removed = ground("Removed", {160, 0}, {10, 10});
  removed.set_parent(&group);
  scene().destroy(removed);
  steps(1);

  // No step follows before the queries, so the shapes must have moved by the time a query runs.
  section.set_position({0, 500});
  const auto at = [&](Vec2 p) {
    std::vector<Collider2D*> hits;
    physics().overlap_circle(p, 1, all_layers(), hits);
    std::vector<std::string> names;
    for (const Collider2D* c : hits) names.push_back(c->object().name());
    return names;
  };
  // The pieces stand 40 apart and are 10 wide, and the query radius is 1, so each query can find
  // one piece at most.
  EXPECT_EQ(at({0, 500}), (std::vector<std::string>{"PutUnder"}));
  EXPECT_EQ(at({40, 500}), (std::vector<std::string>{"Deep"}));
  EXPECT_EQ(at({80, 500}), (std::vector<std::string>{"Crate"}));
  EXPECT_EQ(at({120, 0}), (std::vector<std::string>{"MovedOut"}));
  EXPECT_TRUE(at({120, 500}).empty());
  EXPECT_TRUE(at({0, 0}).empty() && at({40, 0}).empty() && at({80, 0}).empty()) << "nothing left behind";
}

// The hero's box ends at y = 80, above the pit's top at 70, so the feet circle holds the only
// contact. Destroying the feet must end it on all three listeners, the destroyed child among them,
// and leave the hero's body simulated with its own box.
TEST_F(ContactTest, RemovingAChildColliderEndsItsContactsOnly) {
  GameObject& hero = body_box("Hero", {0, 100}, {20, 40});
  Rigidbody2D& rb = *hero.get_component<Rigidbody2D>();
  GameObject& feet = scene().create_object("Feet", &hero);
  feet.set_local_position({0, -30});
  feet.add_component<eng::CircleCollider2D>().set_radius(5);
  GameObject& pit = zone("Pit", {0, 60}, {40, 20});
  log(hero);
  log(feet);
  log(pit);
  steps(2);
  ASSERT_EQ(journal, (Journal{"Feet trigger_enter Pit", "Hero trigger_enter Pit", "Pit trigger_enter Feet"}));
  journal.clear();
  scene().destroy(feet);
  steps(1);
  EXPECT_EQ(journal, (Journal{"Feet trigger_exit Pit", "Hero trigger_exit Pit", "Pit trigger_exit Feet"}));
  EXPECT_EQ(rb.attached_colliders().size(), 1u);
  EXPECT_TRUE(rb.simulated());
}

// Walks one collider through three owners: a static body of its own, a body added to its parent,
// then a body added to its own object. Each change must move the collider at once, without a step.
TEST_F(ContactTest, ACollidersBodyIsTheNearestOneAboveWhenItComes) {
  GameObject& crate = scene().create_object("Crate");
  crate.set_position({0, 50});
  GameObject& lid = scene().create_object("Lid", &crate);
  lid.set_local_position({0, 10});
  auto& box = lid.add_component<eng::BoxCollider2D>();
  box.set_size({20, 4});
  EXPECT_EQ(box.attached_body(), nullptr) << "no body above: a static body of its own";
  steps(5);
  // A collider without a Rigidbody2D above it must not make its parent fall.
  EXPECT_EQ(crate.position(), (Vec2{0, 50}));

  auto& outer = crate.add_component<Rigidbody2D>();
  EXPECT_EQ(box.attached_body(), &outer) << "a body added above takes the collider over";
  auto& inner = lid.add_component<Rigidbody2D>();
  inner.set_gravity_scale(0);
  EXPECT_EQ(box.attached_body(), &inner) << "the nearest body wins";
  // The collider belongs to one body at a time, so the outer body must have let it go.
  EXPECT_TRUE(outer.attached_colliders().empty());
  outer.set_gravity_scale(80);
  steps(10);
  EXPECT_LT(crate.position().y, 40) << "the outer body falls";
  // The lid is still the crate's child, yet it stays at its world height of 50 + 10 = 60 while the
  // crate falls: its own body, without gravity, decides its position, not the parent's movement.
  EXPECT_NEAR(lid.position().y, 60, 1e-3f) << "the lid has its own body and stays";
}

// Changes made to the world from inside a trigger_enter callback, while contacts are being
// delivered.
enum class Deed { deactivate_other, destroy_other, disable_self, spawn, move_other_layer, resize_self };

struct DeedCase {
  const char* name;
  Deed deed;
  Journal expected;
};

class CallbackDeeds : public ContactTest, public ::testing::WithParamInterface<DeedCase> {};

// The zone's listener makes one change during its own enter callback. The expected lists show that
// the hero still gets its enter for that contact, and that any exit comes after both enters.
TEST_P(CallbackDeeds, CallbacksMayChangeTheWorld) {
  const DeedCase& c = GetParam();
  GameObject& z = zone("Zone", {0, 0}, {50, 50});
  z.set_layer(layer("Hazard"));
  GameObject& hero = body_box("Hero", {0, 0}, {20, 20});
  hero.set_layer(layer("Player"));
  bool done = false;
  log(z).action = [&](Collider2D& other, const std::string& hook) {
    // One deed per test. Without the flag a spawned coin, whose own enter reaches this listener,
    // would spawn another coin, and so on.
    if (done || hook != "trigger_enter") return;
    done = true;
    switch (c.deed) {
      case Deed::deactivate_other:
        other.object().set_active(false);
        break;
      case Deed::destroy_other:
        scene().destroy(other.object());
        break;
      case Deed::disable_self:
        z.get_component<eng::BoxCollider2D>()->set_enabled(false);
        break;
      case Deed::spawn:
        // The coin covers 17.5 to 22.5 on both axes: inside the zone, which reaches 25, and clear
        // of the hero, which ends at 10. It therefore adds one entry, on the zone's side.
        body_box("Coin", {20, 20}, {5, 5});
        break;
      case Deed::move_other_layer:
        other.object().set_layer(layer("ImmunePlayer"));
        break;
      case Deed::resize_self:
        z.get_component<eng::BoxCollider2D>()->set_size({60, 60});
        break;
    }
  };
  log(hero);
  steps(4);
  EXPECT_EQ(journal, c.expected);
}

// The hero's enter comes before both exits even when the zone's callback has already disabled,
// moved to another layer or destroyed one side.
const Journal enter_then_exit{"Zone trigger_enter Hero", "Hero trigger_enter Zone", "Zone trigger_exit Hero",
                              "Hero trigger_exit Zone"};
// For the resize: the zone grows from 50 to 60 around a hero that stays inside, so the contact
// carries on with no exit and no second enter.
const Journal enter_only{"Zone trigger_enter Hero", "Hero trigger_enter Zone"};

INSTANTIATE_TEST_SUITE_P(Deeds, CallbackDeeds,
                         ::testing::Values(DeedCase{"deactivate_other", Deed::deactivate_other, enter_then_exit},
                                           DeedCase{"destroy_other", Deed::destroy_other, enter_then_exit},
                                           DeedCase{"disable_self", Deed::disable_self, enter_then_exit},
                                           DeedCase{"spawn", Deed::spawn,
                                                    Journal{"Zone trigger_enter Hero", "Hero trigger_enter Zone",
                                                            "Zone trigger_enter Coin"}},
                                           DeedCase{"move_other_layer", Deed::move_other_layer, enter_then_exit},
                                           DeedCase{"resize_self", Deed::resize_self, enter_only}),
                         [](const auto& i) { return std::string(i.param.name); });

// Changing a collider's size or offset must not flicker a contact that still touches, but must end
// one that no longer does. Turning it into a trigger swaps the kind of contact.
TEST_F(ContactTest, ReshapingKeepsContactsThatStillTouch) {
  GameObject& floor = ground("Floor", {0, -10}, {400, 20});
  GameObject& hero = body_box("Hero", {0, 10}, {20, 20}, 80);
  auto& box = *hero.get_component<eng::BoxCollider2D>();
  log(floor);
  log(hero);
  steps(10);
  ASSERT_EQ(journal.size(), 2u);
  journal.clear();

  box.set_size({20, 10});  // the slide: a lower box, still on the ground
  // Halving the height alone would lift the bottom to 10 - 5 = 5. The offset of -5 brings it back
  // to 0, on the floor. Both calls are made before the next step, so no step sees the raised box.
  box.set_offset({0, -5});
  steps(10);
  box.set_size({20, 20});
  box.set_offset({0, 0});
  steps(10);
  EXPECT_TRUE(journal.empty()) << "a reshaped collider that still touches carries its contact on";

  box.set_offset({0, 30});  // lifted off the floor: it falls back down
  steps(1);
  EXPECT_EQ(journal, (Journal{"Floor collision_exit Hero", "Hero collision_exit Floor"}));
  steps(30);
  // The two exits from before, plus one new enter on each side after landing.
  EXPECT_EQ(journal.size(), 4u);
  // With the box 30 above the object's centre, its bottom is at y + 30 - 10, which meets the
  // floor's top at 0 when y = -20.
  EXPECT_NEAR(hero.position().y, -20, 1.5f);
  journal.clear();

  box.set_is_trigger(true);
  steps(1);
  EXPECT_EQ(journal, (Journal{"Floor collision_exit Hero", "Hero collision_exit Floor", "Floor trigger_enter Hero",
                              "Hero trigger_enter Floor"}))
      << "a solid contact ends and a trigger contact begins";
}

// Two overlapping boxes, the kind of body and trigger flag of each, and whether a contact is
// expected.
struct PairCase {
  const char* name;
  int a_type;  // -1: a collider with no body; else a BodyType
  int b_type;
  bool b_trigger;
  bool touch;
  bool a_trigger = false;
};

class BodyPairs : public ContactTest, public ::testing::WithParamInterface<PairCase> {};

// A contact needs at least one dynamic body, and making either collider a trigger does not lift
// that rule.
TEST_P(BodyPairs, TwoObjectsWithoutADynamicBodyNeverTouch) {
  const PairCase& c = GetParam();
  auto make = [&](const char* name, int type, Vec2 at) -> GameObject& {
    if (type < 0) return ground(name, at, {20, 20});
    GameObject& o = body_box(name, at, {20, 20});
    o.get_component<Rigidbody2D>()->set_body_type(static_cast<eng::BodyType>(type));
    return o;
  };
  GameObject& a = make("A", c.a_type, {0, 0});
  // The boxes are 20 wide and 5 apart, so they overlap from the start and the body types alone
  // decide whether they touch.
  GameObject& b = make("B", c.b_type, {5, 0});
  b.get_component<eng::BoxCollider2D>()->set_is_trigger(c.b_trigger);
  a.get_component<eng::BoxCollider2D>()->set_is_trigger(c.a_trigger);
  log(a);
  steps(3);
  // Only A is logged, which is enough: an entry of either kind, collision or trigger, means that
  // the pair touched.
  EXPECT_EQ(!journal.empty(), c.touch) << ::testing::PrintToString(journal);
}

// The values from 0 up are cast straight to eng::BodyType in make, so they must stay in step with
// that enum.
constexpr int none = -1, dyn = 0, kin = 1, stat = 2;
INSTANTIATE_TEST_SUITE_P(Types, BodyPairs,
                         ::testing::Values(PairCase{"dynamic_static", dyn, none, false, true},
                                           PairCase{"dynamic_kinematic", dyn, kin, false, true},
                                           PairCase{"dynamic_trigger", dyn, none, true, true},
                                           PairCase{"trigger_on_dynamic_and_trigger", dyn, none, true, true, true},
                                           PairCase{"kinematic_static", kin, none, false, false},
                                           PairCase{"kinematic_trigger", kin, none, true, false},
                                           PairCase{"kinematic_kinematic", kin, kin, true, false},
                                           PairCase{"static_body_trigger", stat, none, true, false}),
                         [](const auto& i) { return std::string(i.param.name); });

// Builds the same world twice from nothing and compares the whole journals, so an order that
// depended on memory addresses, for example, could show up as a difference.
TEST_F(ContactTest, TheSameRunGivesTheSameJournal) {
  auto run = [] {
    PhysicsWorldTest w;
    w.ground("Floor", {0, -10}, {1000, 20});
    for (int i = 0; i < 6; ++i) {
      // Boxes 12 wide start 15 apart sideways, each 25 higher than the last, so they fall through
      // the zone to the floor one after another and give many events at different steps.
      GameObject& o = w.body_box("Box" + std::to_string(i), {i * 15.f - 40, 30.f + i * 25}, {12, 12}, 80);
      w.log(o);
    }
    GameObject& z = w.ground("Zone", {0, 20}, {200, 10});
    z.get_component<eng::BoxCollider2D>()->set_is_trigger(true);
    w.log(z);
    w.steps(120);
    return w.journal;
  };
  const Journal first = run();
  // Keeps the comparison below from passing on two empty or nearly empty journals.
  EXPECT_GT(first.size(), 12u);
  EXPECT_EQ(run(), first);
}

}  // namespace

namespace {

// Pairs that end together end in the order they began, not in the order the colliders were made
// (nor in whatever order the pair table keeps them).
enum class Parting { reshaped_away, reshaped_then_disabled };
struct PartingCase {
  const char* name;
  Parting how;
};
class PartingOrder : public ContactTest, public ::testing::WithParamInterface<PartingCase> {};

// The bodies are made as A, B, C, D but enter as D, B, A, C, so an engine that ended pairs in
// order of creation would give a different list.
TEST_P(PartingOrder, PairsEndingTogetherEndInTheOrderTheyBegan) {
  GameObject& z = zone("Zone", {0, 0}, {200, 200});
  std::vector<GameObject*> bodies;
  for (const char* name : {"A", "B", "C", "D"}) bodies.push_back(&body_box(name, {1000, 0}, {10, 10}));
  log(z);
  steps(1);
  for (int i : {3, 1, 0, 2}) {  // D, B, A, C come in, one a step
    // The bodies stop at x = -50, -20, 10 and 40, all inside the zone's reach of 100 and far
    // enough apart not to touch each other, so only the zone's contacts are in play.
    bodies[static_cast<size_t>(i)]->set_position({-50.f + 30.f * static_cast<float>(i), 0});
    steps(1);
  }
  ASSERT_EQ(journal, (Journal{"Zone trigger_enter D", "Zone trigger_enter B", "Zone trigger_enter A",
                              "Zone trigger_enter C"}));
  journal.clear();

  auto& box = *z.get_component<eng::BoxCollider2D>();
  box.set_size({2, 2});  // a rebuild: the ends wait for the next step, which decides
  box.set_offset({500, 500});
  // The ends now come from disabling the collider and not from the step finding the shapes apart.
  // Both routes must give the same order.
  if (GetParam().how == Parting::reshaped_then_disabled)
    box.set_enabled(false);  // gone for good before that step: the held pairs end now
  steps(1);
  EXPECT_EQ(journal, (Journal{"Zone trigger_exit D", "Zone trigger_exit B", "Zone trigger_exit A",
                              "Zone trigger_exit C"}));
  // No pair may still be held after its exit was sent, whichever route ended it.
  EXPECT_EQ(physics().touching_pairs(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, PartingOrder,
                         ::testing::Values(PartingCase{"reshaped_away", Parting::reshaped_away},
                                           PartingCase{"reshaped_then_disabled", Parting::reshaped_then_disabled}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
