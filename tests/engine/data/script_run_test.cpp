/*
 * Runs short text scripts against a freshly made engine and checks when their actions run, what
 * they change and how they fail. Script text is parsed under the name s.txt and given to a
 * ScriptRunner, whose run_due carries out the actions that the passed clock value has reached. The
 * first two tests step the engine between run_due calls to check timing. The rest go through
 * Built, which sets up one scene with known objects and runs a whole script in a single call.
 * Failures arrive as ScriptError, whose text must start with the file and line.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data_test_support.hpp"
#include "engine/data/script.hpp"
#include "engine/input/axis_touch_button.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/button.hpp"

namespace eng::data_test {
namespace {

// The frame (0-based) before which the key first appears, running `fps` frames per second.
int first_frame_with(const std::string& script, const std::string& key, double fps, int frames) {
  auto e = make_engine();
  empty_scene(*e);
  ScriptRunner r(parse_script(script, "s.txt"));
  for (int k = 0; k < frames; ++k) {
    // The due actions run before the key is looked for and before the frame, so an action at time
    // 0 is seen at k = 0 and one due after three frames at k = 3. With the frame first, the latter
    // would report 2.
    r.run_due(*e, e->time().unscaled_time);
    if (e->prefs().has(key)) return k;
    e->frame(1.0 / fps);
  }
  // Frame numbers start at 0, so -1 can stand for a key that did not appear within the given
  // frames.
  return -1;
}

TEST(ScriptRun, ActionsRunBeforeTheFrameAtWhichTheirTimeIsReached) {
  EXPECT_EQ(first_frame_with("0 pref int A 1", "A", 60, 5), 0);
  EXPECT_EQ(first_frame_with("0.05 pref int A 1", "A", 60, 10), 3);  // 3/60 s have passed
  // 0.051 s lies between 3/60 = 0.05 and 4/60 = 0.067, so a fourth frame has to pass.
  EXPECT_EQ(first_frame_with("0.051 pref int A 1", "A", 60, 10), 4);
  EXPECT_EQ(first_frame_with("1 pref int A 1", "A", 60, 100), 60);
  // An exact comparison of the clock with the action's time would give 51 here, so the runner has
  // to allow for rounding.
  EXPECT_EQ(first_frame_with("1 pref int A 1", "A", 50, 100), 50);  // 50 float frames fall a hair short of 1 s
  // B is due at 1 s, or frame 60, and must not wait for the line above it, which is due at frame
  // 120.
  EXPECT_EQ(first_frame_with("2 pref int A 1\n1 pref int B 1", "B", 60, 200), 60);  // file order is not time order
}

TEST(ScriptRun, ActionsDueTogetherRunInFileOrder) {
  auto e = make_engine();
  empty_scene(*e);
  // Both are due before the second frame; the later line wins although its time is earlier.
  ScriptRunner r(parse_script("0.010 pref int K 1\n0.005 pref int K 2\n0.5 pref int Late 1\n", "s.txt"));
  // The clock still stands at 0, before both times, so K must not exist yet.
  r.run_due(*e, e->time().unscaled_time);
  EXPECT_FALSE(e->prefs().has("K"));
  // One frame of 1/60 s, about 0.0167, passes 0.005 and 0.010 together, so both K lines fall into
  // the next run_due call.
  e->frame(1.0 / 60);
  r.run_due(*e, e->time().unscaled_time);
  // Sorting by time would run the second line first and leave 1.
  EXPECT_EQ(e->prefs().get<int>(eng::IntKey{"K"}, 0), 2);
  EXPECT_FALSE(r.finished());
  ASSERT_EQ(r.pending().size(), 1u);
  EXPECT_EQ(r.pending()[0]->line, 3);
}

// The engine and scene that the tests below run their scripts in. probe and body point at
// components of the built scene, so use them only while that scene is loaded, not after a script
// has changed it.
struct Built {
  std::unique_ptr<Engine> engine = make_engine();
  Probe* probe;
  Rigidbody2D* body;
  Built() {
    Scene& s = empty_scene(*engine);
    GameObject& parent = s.create_object("Parent");
    probe = &parent.add_component<Probe>();
    GameObject& b = s.create_object("Body", &parent);
    body = &b.add_component<Rigidbody2D>();
    // Without gravity the frame at the end of the constructor leaves the body at rest, so a
    // velocity read later is the script's own.
    body->set_gravity_scale(0);
    b.add_component<BoxCollider2D>();
    // Two objects share this name and the inactive one is created first, so a lookup that took the
    // earliest match would reach the wrong one.
    GameObject& off = s.create_object("Twin");
    off.set_active(false);
    off.add_component<Probe>().label = "inactive twin";
    s.create_object("Twin").add_component<Probe>().label = "active twin";
    // The controls scripts may name: those the game reads, and the axis an on-screen button drives.
    engine->virtual_input().declare_button("Jump");
    engine->virtual_input().declare_axis("Horizontal");
    // The save keys the game declares: a pref line takes their kind.
    engine->prefs().declare(IntKey{"Level"});
    engine->prefs().declare(FloatKey{"Money"});
    // Vertical is not declared by hand. It comes from this component, and the message for an
    // unknown axis is expected to list it beside Horizontal.
    s.create_object("Up").add_component<AxisTouchButton>().axisName = "Vertical";
    GameObject& panel = s.create_object("Panel");  // a closed panel: its button is hidden
    s.create_object("Hidden", &panel).add_component<Button>();
    // The button's own object stays active. It is hidden through its parent, which is the case the
    // click on Panel/Hidden relies on.
    panel.set_active(false);
    s.create_object("Grey").add_component<Button>().set_interactable(false);
    // A frame passes before the first script, so actions meet a scene that is already running.
    engine->frame(1.0 / 60);
  }
  // Runs a whole script in one call, with no frame between its actions, because 1e9 s is later
  // than the times the scripts use. The runner is dropped at the end, so only the engine's state
  // carries over to the next call. A ScriptError passes on to the caller.
  void run(const std::string& script) {
    ScriptRunner r(parse_script(script, "s.txt"));
    r.run_due(*engine, 1e9);
  }
};

TEST(ScriptRun, ActionsReachObjectsComponentsAndServices) {
  Built b;
  b.run(
      "0 call Parent Probe Bump\n"
      "0 set Parent Probe speed 4\n"
      "0 set Parent Probe target \"Parent/Body\"\n"
      "0 set Body Collider2D is_trigger true   # a base class name finds the box\n"
      "0 set Parent/Body Rigidbody2D velocity [2, 0]\n"
      "0 set Twin Probe label \"set\"\n"
      "0 press Jump\n"
      "0 axis Horizontal -0.5\n"
      "0 axis Vertical 0.25\n"
      "0 key space down\n"
      "0 pref int Coins 7\n"
      "0 pref float Volume 0.25\n"
      "0 pref int Level 3\n"
      "0 pref float Money 2.5\n");
  // An untouched Probe has a count of 3 after one frame, as the state dump test also shows, so a
  // single Bump gives 4.
  EXPECT_EQ(b.probe->count, 4);
  EXPECT_EQ(b.probe->speed, 4);
  // The quoted path was turned into a reference to the object itself, so the two are compared as
  // pointers.
  EXPECT_EQ(b.probe->target.get(), b.body->object().scene().find_path("Parent/Body"));
  EXPECT_TRUE(b.body->object().get_component<BoxCollider2D>()->is_trigger());
  EXPECT_NEAR(b.body->velocity().x, 2, 1e-4);
  // The active one of two objects of that name.
  for (const auto& o : b.engine->scene()->objects()) {
    if (o->name() != "Twin") continue;
    // Both twins are looked at, so a set that reached the two of them would fail as well.
    EXPECT_EQ(o->get_component<Probe>()->label, o->active_in_hierarchy() ? "set" : "inactive twin");
  }
  EXPECT_TRUE(b.engine->virtual_input().button("Jump"));
  // -0.5 and 0.25 have exact binary forms, so these floats can be compared without a tolerance.
  EXPECT_EQ(b.engine->virtual_input().axis("Horizontal"), -0.5f);
  EXPECT_EQ(b.engine->virtual_input().axis("Vertical"), 0.25f);
  EXPECT_TRUE(b.engine->input().key(Key::space));
  // Coins and Volume were not declared, so they are read with a fallback of 0, which would show up
  // if the script had not written them. Level and Money were declared in Built and are read
  // without one.
  EXPECT_EQ(b.engine->prefs().get<int>(eng::IntKey{"Coins"}, 0), 7);
  EXPECT_EQ(b.engine->prefs().get<float>(eng::FloatKey{"Volume"}, 0), 0.25f);
  EXPECT_EQ(b.engine->prefs().get(IntKey{"Level"}), 3);
  EXPECT_EQ(b.engine->prefs().get(FloatKey{"Money"}), 2.5f);

  b.run("0 spawn Dot 30 -40\n0 move Parent 5 6\n");
  const GameObject* dot = b.engine->scene()->find("Dot");
  ASSERT_NE(dot, nullptr) << "spawn places a copy of the template";
  EXPECT_EQ(dot->position(), (Vec2{30, -40}));
  // Built makes no object called Dot, so this label can only have come from the template.
  EXPECT_EQ(dot->get_component<Probe>()->label, "dot");
  EXPECT_EQ(b.engine->scene()->find("Parent")->position(), (Vec2{5, 6}));

  // The button and the key are still held from the first script, as ending a script releases
  // nothing. This script lets them go and empties the prefs.
  b.run("0 release Jump\n0 key space up\n0 pref delete-all\n");
  EXPECT_FALSE(b.engine->virtual_input().button("Jump"));
  EXPECT_FALSE(b.engine->input().key(Key::space));
  EXPECT_FALSE(b.engine->prefs().has("Coins"));
}

TEST(ScriptRun, MissingNamesFailWithTheLine) {
  struct Case {
    const char* line;
    const char* message;
  };
  // The messages are fragments of the full text. Names must match exactly, so jump does not find
  // Jump. Long values are shortened: a 1 inside eight nested lists is shown as five brackets
  // around an ellipsis.
  const Case cases[] = {
      {"0 call Nobody Probe Bump", "no object named 'Nobody'"},
      {"0 call Parent Camera Shake", "object 'Parent' has no component 'Camera' (it has: Probe)"},
      {"0 call Parent Probe Explode", "Probe has no operation 'Explode' (it has: Bump)"},
      {"0 set Parent Probe colour 1", "Probe has no field 'colour'"},
      {"0 set Parent Probe count 1.5", "cannot set Probe.count of 'Parent' to 1.5: expected a whole number"},
      {"0 set Parent Probe target \"Nowhere\"", "no object at path 'Nowhere'"},
      {"0 set Body Rigidbody2D simulated false", "field 'simulated' of Rigidbody2D is read-only"},
      {"0 click Parent", "'Parent' has no button"},
      {"0 click Panel/Hidden", "the button 'Panel/Hidden' is hidden, so it cannot be clicked"},
      {"0 click Grey", "the button 'Grey' is not interactable (greyed), so it cannot be clicked"},
      {"0 scene Nowhere", "no scene named 'Nowhere'"},
      {"0 press Slide", "no virtual button named 'Slide' (the buttons are: Jump)"},
      {"0 release jump", "no virtual button named 'jump' (the buttons are: Jump)"},
      {"0 axis Sideways 1", "no virtual axis named 'Sideways' (the axes are: Horizontal, Vertical)"},
      {"0 set Parent Probe count [[[[[[[[1]]]]]]]]", "to [[[[[…]]]]]: expected a whole number"},
      {"0 spawn Nowhere 0 0", "cannot spawn 'Nowhere': no template named 'Nowhere'"},
      {"0 move Nobody 1 2", "no object named 'Nobody'"},
      {"0 pref int Money 5", "'Money' is a float key: write pref float Money VALUE"},
      {"0 pref float Level 2", "'Level' is an int key: write pref int Level VALUE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A new scene for each case, so that one case cannot affect the next.
    Built b;
    try {
      // The comment line in front makes the tested line number 2. A runner that counted actions,
      // or skipped comments when counting, would report 1.
      b.run(std::string("# first line\n") + c.line + "\n");
      // Reached only when nothing was thrown. An exception of another type is not caught here and
      // fails the test through GoogleTest.
      ADD_FAILURE() << "ran";
    } catch (const ScriptError& e) {
      const std::string m = e.what();
      // rfind with position 0 can match only at the very start, so this is a prefix check.
      EXPECT_EQ(m.rfind("s.txt:2: ", 0), 0u) << m;
      EXPECT_EQ(m.find("s.txt", 1), std::string::npos) << "the place is said once: " << m;
      EXPECT_NE(m.find(c.message), std::string::npos) << m;
    }
  }
}

// Spawns stop at the most objects a scene may hold, at the script's line, with the scene whole.
TEST(ScriptRun, SpawnsPastTheSceneLimitStopAtTheirLine) {
  Built b;
  const size_t before = b.engine->scene()->objects().size();
  // Built's own objects count towards the limit too, so this many spawns succeed and the one after
  // them is the first to fail.
  const size_t fits = Scene::max_objects - before;
  std::string script;
  // Ten lines more than fit, so a runner that carried on after the failure would have something
  // left to run.
  for (size_t i = 0; i < fits + 10; ++i) script += "0 spawn Dot 0 0\n";
  try {
    b.run(script);
    ADD_FAILURE() << "ran";
  } catch (const ScriptError& e) {
    const std::string m = e.what();
    // There is one spawn per line, so the first that does not fit stands on line fits + 1.
    EXPECT_EQ(m.rfind("s.txt:" + std::to_string(fits + 1) + ": cannot spawn 'Dot': the scene", 0), 0u) << m;
    EXPECT_NE(m.find(std::to_string(Scene::max_objects) + " a scene may hold"), std::string::npos) << m;
  }
  // The scene is exactly full: the spawns before the failure stay and the failed one adds nothing.
  EXPECT_EQ(b.engine->scene()->objects().size(), Scene::max_objects);
  b.engine->frame(1.0 / 60);  // and the scene runs on
}

// An object's own keys, set as a scene file sets them: bare or quoted names, JSON values.
TEST(ScriptRun, SetReachesAnObjectsOwnKeys) {
  // The check takes the physics settings as well, because an object holds its layer as a number
  // that has to be looked up by name. The checks of other keys ignore them.
  struct Case {
    const char* line;
    std::function<bool(const GameObject&, const PhysicsSettings&)> holds;
  };
  // Quotes let a name contain a space, as in Ignore Raycast. The case that sets active to false
  // and then true also shows that a script can still reach an object it has switched off.
  const Case cases[] = {
      {"0 set Parent/Body layer Ground", [](auto& o, auto& s) { return o.layer() == s.layer("Ground"); }},
      {"0 set Parent/Body layer \"Ignore Raycast\"",
       [](auto& o, auto& s) { return o.layer() == s.layer("Ignore Raycast"); }},
      {"0 set Parent/Body tag Respawn", [](auto& o, auto&) { return o.tag() == "Respawn"; }},
      {"0 set Parent/Body tag \"Player\"  # quoted", [](auto& o, auto&) { return o.tag() == "Player"; }},
      {"0 set Parent/Body active false", [](auto& o, auto&) { return !o.active_self(); }},
      {"0 set Parent/Body active false\n0 set Parent/Body active true", [](auto& o, auto&) { return o.active_self(); }},
      {"0 set Parent/Body position [3, 4]",
       [](auto& o, auto&) {
         // Body has a parent, so the script's value is compared with the position relative to that
         // parent.
         return o.local_position() == Vec2{3, 4};
       }},
      {"0 set Parent/Body scale [2, 0.5]",
       [](auto& o, auto&) {
         return o.local_scale() == Vec2{2, 0.5f};
       }},
      {"0 set Parent/Body rotation 30", [](auto& o, auto&) { return o.local_rotation() == 30; }},
      {"0 set Parent/Body persistent true", [](auto& o, auto&) { return o.persistent(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Built b;
    b.run(c.line);
    // The lookup by path has to find the object even after the script made it inactive, or
    // active_self could not be read.
    const GameObject* o = b.engine->scene()->find_path("Parent/Body");
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(c.holds(*o, b.engine->physics_settings()));
  }
}

TEST(ScriptRun, AnObjectsOwnKeysAreCheckedAsInAFile) {
  struct Case {
    const char* line;
    const char* message;
  };
  // A bare word is read as a string, so Lava appears in quotes in its message. Numbers are written
  // out again from their parsed value, which is why 1e9 shows as 1000000000.0.
  const Case cases[] = {
      {"0 set Parent layer Lava", "cannot set layer of 'Parent' to \"Lava\": unknown layer 'Lava'"},
      {"0 set Parent tag Nobody",
       "cannot set tag of 'Parent' to \"Nobody\": unknown tag 'Nobody' (the tags are: Untagged, Player, Respawn)"},
      {"0 set Parent layer 3", "cannot set layer of 'Parent' to 3: expected a string"},
      {"0 set Parent active maybe", "cannot set active of 'Parent' to \"maybe\": expected"},
      {"0 set Parent active", "missing words: expected set OBJECT active VALUE"},
      {"0 set Parent position [1e9, 0]", "cannot set position of 'Parent' to [1000000000.0, 0]: number out of range"},
      {"0 set Nobody layer Ground", "no object named 'Nobody'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Built b;
    try {
      b.run(std::string("# first line\n") + c.line + "\n");
      ADD_FAILURE() << "ran";
    } catch (const ScriptError& e) {
      const std::string m = e.what();
      EXPECT_EQ(m.rfind("s.txt:2: ", 0), 0u) << m;
      EXPECT_NE(m.find(c.message), std::string::npos) << m;
    }
    // A refused value must not be half applied. Layer 0 and Untagged are what Parent had before
    // the script ran.
    EXPECT_EQ(b.engine->scene()->find("Parent")->layer(), 0) << "left as it was";
    EXPECT_EQ(b.engine->scene()->find("Parent")->tag(), "Untagged");
  }
}

TEST(ScriptRun, SceneChangeLoadsNowAndLaterNamesResolveInTheNewScene) {
  Built b;
  // Both actions are due in the same run_due call. Slider belongs to the scene called Other, so
  // its name has to be looked up when its action runs, after the change, and not when the script
  // is parsed.
  b.run("0 scene Other\n0 set Slider Rigidbody2D gravity_scale 0\n");
  ASSERT_EQ(b.engine->scene()->name(), "Other");
  EXPECT_EQ(b.engine->scene()->find("Slider")->get_component<Rigidbody2D>()->gravity_scale(), 0);
  EXPECT_THROW(b.run("0 call Parent Probe Bump\n"), ScriptError);  // gone with the old scene
}

}  // namespace
}  // namespace eng::data_test
