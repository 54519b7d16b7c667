/*
 * Checks when component hooks run, how activation passes down the object tree, when a destroyed
 * object goes away, how objects are looked up by name, tag and path, and how transforms combine.
 * Each test starts with a new engine and an emptied journal, builds its objects in the engine's
 * scene and steps time by calling frame itself. The Recorder components write their hooks to the
 * shared journal, so the order of calls can be compared as a list of strings.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/core_test_classes.hpp"

using namespace coretest;
using eng::GameObject;

namespace {
const double frame = 1.0 / 60;

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    // The journal is shared between tests, so it is emptied before the new engine can write to it.
    journal.clear();
    e = make_engine();
  }
  eng::Scene& scene() { return *e->scene(); }
  std::unique_ptr<eng::Engine> e;
};
}  // namespace

TEST_F(Lifecycle, AwakeEnableAtOnceStartBeforeFirstFrame) {
  GameObject& o = scene().create_object("A");
  auto& r = o.add_component<Recorder>();
  EXPECT_EQ(journal, (std::vector<std::string>{"r:awake", "r:enable"}));
  EXPECT_EQ(r.updates, 0);
  e->frame(frame);
  EXPECT_EQ(journal, (std::vector<std::string>{"r:awake", "r:enable", "r:start"}));
  EXPECT_EQ(r.updates, 1);
}

TEST_F(Lifecycle, ParentActivationDrivesChildren) {
  GameObject& parent = scene().create_object("P");
  GameObject& child = scene().create_object("C", &parent);
  // Switched off before the component is added: the child's own flag is never touched, so only the
  // parent keeps it inactive.
  parent.set_active(false);
  auto& r = child.add_component<Recorder>();
  EXPECT_TRUE(journal.empty()) << "an inactive object's components wait for activation";
  EXPECT_FALSE(child.active_in_hierarchy());
  e->frame(frame);
  EXPECT_EQ(r.updates, 0);
  parent.set_active(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"r:awake", "r:enable"}));
  e->frame(frame);
  EXPECT_EQ(r.updates, 1);
  // No frame runs between these two calls, so the disable and enable entries come from set_active
  // itself.
  parent.set_active(false);
  parent.set_active(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"r:awake", "r:enable", "r:start", "r:disable", "r:enable"}))
      << "on_enable runs each time; awake and start once";
}

TEST_F(Lifecycle, DisabledComponentGetsNoUpdates) {
  auto& r = scene().create_object("A").add_component<Recorder>();
  e->frame(frame);
  r.set_enabled(false);
  e->frame(frame);
  e->frame(frame);
  // The one update is from the frame before the component was disabled; the two later frames add
  // none.
  EXPECT_EQ(r.updates, 1);
  EXPECT_EQ(journal.back(), "r:disable");
}

TEST_F(Lifecycle, RemovedObjectReadsEmptyAtEndOfFrame) {
  GameObject& o = scene().create_object("A");
  GameObject& child = scene().create_object("B", &o);
  auto& r = child.add_component<Recorder>();
  // Taken while the objects are alive. After the frame below, o, child and r refer to destroyed
  // objects, so the test looks only through these.
  eng::Ref<GameObject> ref(&o), child_ref(&child);
  eng::Ref<Recorder> comp_ref(&r);
  scene().destroy(o);
  EXPECT_TRUE(ref) << "removal takes effect at the end of the frame";
  e->frame(frame);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(child_ref);
  EXPECT_FALSE(comp_ref);
  EXPECT_EQ(comp_ref.get(), nullptr);
  EXPECT_EQ(scene().find_any("A"), nullptr);
  EXPECT_EQ(journal.back(), "r:destroy");
  // Disable comes before destroy, here for a component on a child of the destroyed object.
  EXPECT_EQ(journal[journal.size() - 2], "r:disable");
}

TEST_F(Lifecycle, FindRulesForNamesAndTags) {
  GameObject& a = scene().create_object("Admob");
  a.set_tag("Admob");
  GameObject& hidden = scene().create_object("Twin");
  hidden.set_active(false);
  GameObject& shown = scene().create_object("Twin");
  EXPECT_EQ(scene().find("Admob"), &a);
  EXPECT_EQ(scene().find_with_tag("Admob"), &a);
  EXPECT_EQ(scene().find_any("Twin"), &shown) << "the first active object of the name wins";
  shown.set_active(false);
  EXPECT_EQ(scene().find_any("Twin"), &hidden) << "else the first of that name";
  EXPECT_EQ(scene().find("Twin"), nullptr);
  // The tag begins with "Player", so a lookup that compared only a prefix would wrongly find it.
  a.set_tag("Player's Dash");
  EXPECT_EQ(scene().find_with_tag("Player"), nullptr);
}

TEST_F(Lifecycle, TransformHierarchy) {
  GameObject& p = scene().create_object("P");
  p.set_position({100, 50});
  GameObject& c = scene().create_object("C", &p);
  c.set_local_position({10, 0});
  EXPECT_EQ(c.position(), eng::Vec2(110, 50));
  // World x becomes 100 + 10 * -1 = 90; y keeps 50, as the child's local y is 0.
  p.set_local_scale({-1, 1});  // facing left mirrors the children
  EXPECT_EQ(c.position(), eng::Vec2(90, 50));
  EXPECT_EQ(c.lossy_scale(), eng::Vec2(-1, 1));
  c.set_parent(nullptr);  // keeps its world position
  EXPECT_EQ(c.position(), eng::Vec2(90, 50));
  EXPECT_EQ(c.path(), "C");
  // The world position is kept on the way back too, so the local x has to become (90 - 100) / -1 =
  // 10 again.
  c.set_parent(&p);
  EXPECT_EQ(c.path(), "P/C");
  EXPECT_EQ(c.position(), eng::Vec2(90, 50));
  EXPECT_EQ(p.find_child("C"), &c);
  EXPECT_EQ(scene().find_path("P/C"), &c);
}
