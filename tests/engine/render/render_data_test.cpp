// Bad sprite, sorting layer and animation data stop loading with a message naming the file and the fault.
#include <gtest/gtest.h>

#include "engine/core/fields.hpp"
#include "engine/render/atlas.hpp"
#include "tests/engine/render/render_test_support.hpp"

using rendertest::ContentDir;

namespace {

// One faulty input and the message it must give. A row sets either component or animation and
// leaves the other null; for an animation row the test writes the Animator component itself.
struct BadCase {
  const char* what;
  const char* component;   // the component entry of the scene's one object
  const char* animation;   // written to animations/bad_N.json when not null
  const char* expected;    // part of the message
  // True where the fault lies inside the animation file. The missing file row has false: its
  // controller is 'absent', so a search for bad_N.json would look for the wrong path.
  bool names_animation_file;
};

// The first six rows break the scene's component, the rest the animation file. A new row should
// hold a single fault, because the first error thrown ends the load. Messages count transitions
// and conditions from 1. Two rows mark limits of the format: only a trigger may be named without a
// comparison, and a transition needs conditions or exit_time.
const BadCase bad_cases[] = {
    {"unknown sprite", R"({"type": "SpriteRenderer", "sprite": "nope"})", nullptr, "no sprite named 'nope'", false},
    {"sprite name with a path", R"({"type": "SpriteRenderer", "sprite": "../settings/layers"})", nullptr,
     "no sprite named '../settings/layers'", false},
    {"sprite not a string", R"({"type": "SpriteRenderer", "sprite": 3})", nullptr, "expected a sprite name", false},
    {"unknown sorting layer", R"({"type": "SpriteRenderer", "sorting_layer": "Sky"})", nullptr,
     "unknown sorting layer 'Sky'", false},
    {"unknown draw mode", R"({"type": "SpriteRenderer", "draw_mode": "sliced"})", nullptr, "expected one of simple, tiled",
     false},
    {"missing animation file", R"({"type": "Animator", "controller": "absent"})", nullptr, "no animation file", false},
    {"not JSON", nullptr, "{ \"states\": ", "is not valid JSON", true},
    {"no states", nullptr, R"({"initial": "a"})", "states: expected an object of at least one state", true},
    {"no initial", nullptr, R"({"states": {"a": {}}})", "initial: missing", true},
    {"initial not a state", nullptr, R"({"initial": "b", "states": {"a": {}}})", "initial: no state named 'b'", true},
    {"frame sprite missing", nullptr, R"({"initial": "a", "states": {"a": {"frames": ["s0", "zz"]}}})",
     "state 'a': frames: no sprite named 'zz'", true},
    {"bad fps", nullptr, R"({"initial": "a", "states": {"a": {"fps": 0}}})", "state 'a': fps: must be above 0", true},
    {"unknown state key", nullptr, R"({"initial": "a", "states": {"a": {"frame": []}}})",
     "state 'a': unknown key 'frame'", true},
    {"bad parameter type", nullptr, R"({"parameters": {"P": "string"}, "initial": "a", "states": {"a": {}}})",
     "parameter 'P': expected a parameter type", true},
    {"transition to unknown state", nullptr,
     R"({"initial": "a", "states": {"a": {}}, "transitions": [{"from": "a", "to": "b", "exit_time": true}]})",
     "transition 1: to: no state named 'b'", true},
    {"condition on unknown parameter", nullptr,
     R"({"initial": "a", "states": {"a": {}, "b": {}},
         "transitions": [{"from": "a", "to": "b", "when": [{"param": "Go", "equals": true}]}]})",
     "transition 1: condition 1: no parameter named 'Go'", true},
    {"bool without a test", nullptr,
     R"({"parameters": {"Go": "bool"}, "initial": "a", "states": {"a": {}, "b": {}},
         "transitions": [{"from": "a", "to": "b", "when": [{"param": "Go"}]}]})",
     "'Go' is not a trigger", true},
    {"float tested for equality", nullptr,
     R"({"parameters": {"F": "float"}, "initial": "a", "states": {"a": {}, "b": {}},
         "transitions": [{"from": "a", "to": "b", "when": [{"param": "F", "equals": 1}]}]})",
     "a float is tested with \"greater\" or \"less\"", true},
    {"transition that fires at once", nullptr,
     R"({"initial": "a", "states": {"a": {}, "b": {}}, "transitions": [{"from": "a", "to": "b"}]})",
     "transition 1: needs conditions", true},
    {"frames and positions disagree", nullptr,
     R"({"initial": "a", "states": {"a": {"frames": ["s0"], "positions": [[0, 0], [1, 1]]}}})",
     "has 1 frames but 2 positions", true},
};

}  // namespace

TEST(RenderData, BadDataNamesFileAndFault) {
  ContentDir content;
  // The only sprite there is, which makes 'nope' and 'zz' unknown while rows using s0 get as far
  // as their real fault.
  content.sprite("s0", 4, 4, {255, 255, 255});
  int n = 0;
  for (const BadCase& c : bad_cases) {
    // Each case its own file names: animation files are cached by path.
    const std::string scene = "bad_" + std::to_string(n);
    std::string component = c.component ? c.component : "";
    if (c.animation) {
      content.animation(scene, c.animation);
      component = R"({"type": "Animator", "controller": ")" + scene + "\"}";
    }
    content.scene(scene, R"({"objects": [{"name": "Thing", "components": [)" + component + "]}]}");
    ++n;
    // A fresh engine for each row, made after its files are written, so no scene from the row
    // before takes part.
    auto e = content.engine();
    try {
      e->load_scene(scene);
      // Nonfatal, so the remaining rows still run. An exception other than DataError is not caught
      // here and ends the whole test.
      ADD_FAILURE() << c.what << ": loaded without an error";
    } catch (const eng::DataError& err) {
      const std::string msg = err.what();
      EXPECT_NE(msg.find(c.expected), std::string::npos) << c.what << ": " << msg;
      // The error carries the scene file and object even when the fault is in an animation file,
      // since that scene asked for it.
      EXPECT_NE(err.file.find(scene + ".json"), std::string::npos) << c.what << ": " << msg;
      EXPECT_EQ(err.object, "Thing") << c.what;
      if (c.names_animation_file) {
        // The scene file is also called bad_N.json, so the whole path with the animations folder
        // is what shows that the message names the right file.
        EXPECT_NE(err.message.find((content.dir() / "animations" / (scene + ".json")).string()), std::string::npos)
            << c.what << ": " << msg;
      }
    }
  }
}

TEST(RenderData, GoodSpriteRendererFieldsLoad) {
  ContentDir content;
  content.sprite("s0", 8, 12, {255, 255, 255});
  content.scene("ok", R"({"objects": [{"name": "Thing", "components": [{"type": "SpriteRenderer", "sprite": "s0",
      "color": "#ff000080", "flip_x": true, "sorting_layer": "Player", "order": 3, "pivot": [0, 1],
      "draw_mode": "tiled", "size": [10, 2], "pixels_per_unit": 2}]}]})");
  auto e = content.engine();
  e->load_scene("ok");
  auto* sr = e->scene()->find("Thing")->get_component<eng::SpriteRenderer>();
  EXPECT_EQ(sr->sprite_name(), "s0");
  ASSERT_NE(sr->current_sprite(), nullptr);
  EXPECT_EQ(sr->current_sprite()->width, 8);
  EXPECT_EQ(sr->current_sprite()->height, 12);
  // The last two hex digits are alpha: 80 is 128 of 255.
  EXPECT_EQ(sr->color().a, 128 / 255.f);
  EXPECT_TRUE(sr->flip_x);
  EXPECT_EQ(sr->sorting_index(), 2);
  EXPECT_EQ(sr->order, 3);
  EXPECT_EQ(sr->draw_mode, eng::SpriteRenderer::DrawMode::tiled);
  EXPECT_EQ(sr->local_size(), (eng::Vec2{10, 2}));
  // Tiled takes its extent from the size field, while simple works it out from the sprite: 8 / 2
  // by 12 / 2.
  sr->draw_mode = eng::SpriteRenderer::DrawMode::simple;
  EXPECT_EQ(sr->local_size(), (eng::Vec2{4, 6})) << "8 x 12 px at 2 px per unit";
  // The two setters fail differently: an unknown sprite clears the current one, while an unknown
  // layer below leaves the index at 2.
  EXPECT_FALSE(sr->set_sprite("zz"));
  EXPECT_EQ(sr->current_sprite(), nullptr);
  EXPECT_TRUE(sr->set_sprite("s0"));
  EXPECT_FALSE(sr->set_sorting_layer("Sky"));
  EXPECT_EQ(sr->sorting_index(), 2);
  EXPECT_TRUE(sr->set_sorting_layer("Background"));
  EXPECT_EQ(sr->sorting_index(), 0);
}
