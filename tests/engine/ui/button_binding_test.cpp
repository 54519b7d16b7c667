/*
 * Checks how a button's click bindings and keys are read from scene data, called on a click and
 * written back. The data tests build a small menu as JSON and load it into a fresh engine's scene,
 * then either tap the button and count the hits on a probe component or read the error that
 * loading throws. The last test binds from code instead, where a wrong name is refused at once and
 * a destroyed target is passed over.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/data/scene_loader.hpp"
#include "tests/engine/ui/ui_test_support.hpp"

using namespace uitest;
using nlohmann::json;

namespace {

// A canvas with a probe panel and a Play button whose Button entry is `button`.
json menu(const json& button) {
  // Works on a copy so the caller's entry stays without a type and may hold only the fields under
  // test.
  json b = button;
  b["type"] = "Button";
  return json{
      {"name", "Canvas"},
      {"components", json::array({{{"type", "Canvas"}}})},
      {"children",
       json::array({
           {{"name", "Panel"}, {"components", json::array({{{"type", "PointerProbe"}}})}},
           {{"name", "Play"},
            {"components", json::array({{{"type", "RectTransform"}, {"size", {40, 20}}}, {{"type", "Image"}}, b})}},
       })}};
}

// Brackets the build as one load. end_load() is inside the try as well, so an error from either
// step aborts the load before it goes on to the test.
eng::GameObject& load(eng::Scene& s, const json& data) {
  s.begin_load();
  try {
    eng::GameObject& root = eng::build_from_data(s, data, nullptr, "menu.json");
    s.end_load();
    return root;
  } catch (...) {
    s.abort_load();
    throw;
  }
}

}  // namespace

TEST(ButtonBinding, OnClickFromDataCallsTheOperation) {
  journal.clear();
  auto e = make_engine();
  eng::Scene& s = *e->scene();
  const json binding = {{"target", "Canvas/Panel"}, {"component", "PointerProbe"}, {"operation", "Hit"}};
  // The same binding twice: one tap must give two hits, so equal entries are not merged.
  load(s, menu({{"on_click", json::array({binding, binding})}, {"keys", {"enter", "space"}}}));
  eng::GameObject& play = *s.find_path("Canvas/Play");
  eng::Button& b = *play.get_component<eng::Button>();
  ASSERT_EQ(b.on_click.size(), 2u);
  tap(*e, px(160, 90));
  EXPECT_EQ(s.find_path("Canvas/Panel")->get_component<PointerProbe>()->hits, 2) << "each binding, in order";

  json out;
  b.class_info().field("on_click")->dump(b, out);
  EXPECT_EQ(out, json::array({binding, binding})) << "the dump writes the data form back";
  b.class_info().field("keys")->dump(b, out);
  EXPECT_EQ(out, json({"enter", "space"}));
  // The data never set this field, so the dump shows the default colour. It is compared with a
  // tolerance because the values are floats.
  b.class_info().field("disabled_color")->dump(b, out);
  EXPECT_NEAR(out[0].get<float>(), 0.55f, 1e-6);
  EXPECT_NEAR(out[3].get<float>(), 0.6f, 1e-6);
}

TEST(ButtonBinding, BadBindingsAndKeysAreDataErrorsNamingThem) {
  struct Case {
    const char* what;
    json button;
    // Text the error must contain besides the file name and the button's path. For an unknown
    // operation that includes Hit, the one the component does have.
    std::vector<std::string> mentions;
  } cases[] = {
      {"no such object",
       {{"on_click", {{{"target", "Canvas/Nope"}, {"component", "PointerProbe"}, {"operation", "Hit"}}}}},
       {"Canvas/Nope"}},
      {"no such component",
       {{"on_click", {{{"target", "Canvas/Panel"}, {"component", "CanvasButtons"}, {"operation", "Hit"}}}}},
       {"Canvas/Panel", "CanvasButtons"}},
      {"no such operation",
       {{"on_click", {{{"target", "Canvas/Panel"}, {"component", "PointerProbe"}, {"operation", "Jump"}}}}},
       {"Canvas/Panel", "Jump", "Hit"}},
      {"not a binding", {{"on_click", {"Canvas/Panel"}}}, {"target"}},
      {"unknown key", {{"keys", {"space", "hyperspace"}}}, {"hyperspace"}},
  };
  for (const Case& c : cases) {
    // A new engine per case, so nothing from one failed load can affect the next.
    auto e = make_engine();
    try {
      load(*e->scene(), menu(c.button));
      // Reached only when the bad data was accepted.
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const eng::DataError& err) {
      const std::string msg = err.what();
      EXPECT_NE(msg.find("menu.json"), std::string::npos) << msg;
      EXPECT_NE(msg.find("Canvas/Play"), std::string::npos) << msg;
      for (const std::string& m : c.mentions) EXPECT_NE(msg.find(m), std::string::npos) << c.what << ": " << msg;
    }
    // A failed load takes back the objects it had already built, even the root.
    EXPECT_EQ(e->scene()->find_path("Canvas"), nullptr) << c.what << ": nothing half-loaded";
  }
}

TEST(ButtonBinding, BindingFromCodeChecksNamesAndSurvivesARemovedTarget) {
  journal.clear();
  auto e = make_engine();
  eng::Scene& s = *e->scene();
  eng::GameObject& canvas = make_canvas(s);
  eng::GameObject& target = s.create_object("Target");
  target.add_component<PointerProbe>();
  eng::GameObject& play = element(s, canvas, "Play", {});
  eng::Button& b = play.add_component<eng::Button>();
  // Code gets std::invalid_argument where data gets a DataError: first for an operation the
  // component lacks, then for a component the target lacks.
  EXPECT_THROW(b.add_on_click(target, "PointerProbe", "Nope"), std::invalid_argument);
  EXPECT_THROW(b.add_on_click(target, "Rigidbody2D", "Hit"), std::invalid_argument);
  b.add_on_click(target, "PointerProbe", "Hit");
  EXPECT_TRUE(e->ui().click(play));
  EXPECT_EQ(target.get_component<PointerProbe>()->hits, 1);
  s.destroy(target);
  // Runs a frame after the destroy, so the target is gone by the next click while its binding is
  // still on the button.
  e->frame(frame_time);
  EXPECT_TRUE(e->ui().click(play)) << "the click happens; the gone target is skipped";
}
