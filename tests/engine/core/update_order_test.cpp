// The scene calls update and fixed_update from lists of the components that have them, in the order
// of its objects and then of each object's components, whenever they were added: a component added
// later to an older object still comes before those of newer objects. Runs depend on this order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "tests/engine/core/core_test_classes.hpp"

namespace {

std::vector<std::string> calls;

class Logger : public eng::Component {
  ENG_COMPONENT(Logger)
 public:
  std::string label;
  void update() override { calls.push_back(label + ":u"); }
  void fixed_update() override { calls.push_back(label + ":f"); }
};
ENG_DESCRIBE(Logger) {}

class Quiet : public eng::Component {  // neither hook of its own
  ENG_COMPONENT(Quiet)
};
ENG_DESCRIBE(Quiet) {}

Logger& add(eng::GameObject& o, const char* label) {
  auto& l = o.add_component<Logger>();
  l.label = label;
  return l;
}

std::vector<std::string> one_step(eng::Engine& e) {
  calls.clear();
  e.frame(eng::Time::fixed_delta);  // one physics step, then the frame's updates
  return calls;
}

TEST(UpdateOrder, FollowsTheObjectsAndTheirComponentsWhateverTheOrderTheyCameIn) {
  auto e = coretest::make_engine();
  eng::Scene& s = *e->scene();
  eng::GameObject& a = s.create_object("A");
  eng::GameObject& b = s.create_object("B");
  eng::GameObject& c = s.create_object("C");
  Logger& b1 = add(b, "b1");
  add(c, "c");
  EXPECT_EQ(one_step(*e), (std::vector<std::string>{"b1:f", "c:f", "b1:u", "c:u"}));

  add(a, "a");  // an older object, a later component
  b.add_component<Quiet>();
  add(b, "b2");
  s.destroy(c);
  EXPECT_EQ(one_step(*e),
            (std::vector<std::string>{"a:f", "b1:f", "b2:f", "c:f", "a:u", "b1:u", "b2:u", "c:u"}))
      << "started at the first step, in their objects' places; c goes at the end of the frame";
  EXPECT_EQ(one_step(*e), (std::vector<std::string>{"a:f", "b1:f", "b2:f", "a:u", "b1:u", "b2:u"}));

  b1.set_enabled(false);
  EXPECT_EQ(one_step(*e), (std::vector<std::string>{"a:f", "b2:f", "a:u", "b2:u"}));
  b1.set_enabled(true);
  EXPECT_EQ(one_step(*e), (std::vector<std::string>{"a:f", "b1:f", "b2:f", "a:u", "b1:u", "b2:u"}))
      << "back in its own place";
}

TEST(UpdateOrder, ComponentsThatStartLateOrChangeScenesKeepTheirPlace) {
  auto e = coretest::make_engine();
  eng::Scene& s = *e->scene();
  eng::GameObject& hidden = s.create_object("Hidden");
  eng::GameObject& shown = s.create_object("Shown");
  add(hidden, "h");
  add(shown, "s");
  hidden.set_active(false);
  EXPECT_EQ(one_step(*e), (std::vector<std::string>{"s:f", "s:u"})) << "never started: never called";
  EXPECT_EQ(one_step(*e), (std::vector<std::string>{"s:f", "s:u"}));
  hidden.set_active(true);
  EXPECT_EQ(one_step(*e), (std::vector<std::string>{"h:f", "s:f", "h:u", "s:u"})) << "shown: in its object's place";

  shown.set_persistent(true);
  e->set_scene(std::make_unique<eng::Scene>(*e, "Next"));
  eng::GameObject& later = e->scene()->create_object("Later");
  add(later, "l");
  EXPECT_EQ(one_step(*e), (std::vector<std::string>{"s:f", "l:f", "s:u", "l:u"}))
      << "carried over, already started: still called, before the new scene's newer objects";
}

}  // namespace
