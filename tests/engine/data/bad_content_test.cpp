// Content that is damaged or hand-edited into nonsense: each file is refused at load with the file,
// the object and the field named, and nothing overflows, asserts or turns the world into NaN.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "tests/support/scene_world.hpp"

namespace {

namespace fs = std::filesystem;

// Text of a value nested `depth` levels deep: [[[...0...]]].
std::string nested_array(int depth) { return std::string(depth, '[') + "0" + std::string(depth, ']'); }

// A scene whose one object chain is `depth` objects deep through "children".
std::string deep_children(int depth) {
  std::string s = R"({"objects": [)";
  for (int i = 0; i < depth; ++i) s += R"({"name": "N", "children": [)";
  for (int i = 0; i < depth; ++i) s += "]}";
  return s + "]}";
}

// One object with one component of the given fields, as a scene.
std::string one(const std::string& object_keys, const std::string& components = "") {
  return R"({"objects": [{"name": "Thing")" + (object_keys.empty() ? "" : ", " + object_keys) + R"(, "components": [)" +
         components + "]}]}";
}

struct Case {
  const char* what;
  std::map<std::string, std::string> files;  // relative path → text; "<dir>" makes a folder
  std::vector<std::string> expected;         // fragments of the message: file, object, field, reason
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

std::vector<Case> cases() {
  std::vector<Case> c;
  c.push_back({"a template built from itself",
               {{"templates/Loop.json", R"({"name": "Loop", "template": "Loop"})"},
                {"scenes/Case.json", R"({"objects": [{"template": "Loop"}]})"}},
               {"Loop", "built from itself"}});
  c.push_back({"a cycle through children, reached through the hero's puff field",
               {{"templates/JumpPorohy.json", R"({"name": "JumpPorohy", "children": [{"template": "JumpPorohy"}]})"}},
               {"JumpPorohy.json", "field 'template'", "built from itself (JumpPorohy → JumpPorohy)"}});
  c.push_back({"a cycle of two templates",
               {{"templates/A.json", R"({"name": "A", "children": [{"name": "c", "template": "B"}]})"},
                {"templates/B.json", R"({"name": "B", "children": [{"template": "A"}]})"},
                {"scenes/Case.json", R"({"objects": [{"template": "A"}]})"}},
               {"B.json", "A → B → A"}});
  c.push_back(
      {"children 20,000 deep", {{"scenes/Case.json", deep_children(20000)}}, {"Case.json", "nested deeper than"}});
  c.push_back({"a 100,000-deep array as a field value",
               {{"scenes/Case.json", one("", R"({"type": "SpriteRenderer", "order": )" + nested_array(100000) + "}")}},
               {"Case.json", "nested deeper than"}});
  {
    // Templates nesting templates, each a small file: bounded by the object depth, not the stack.
    Case deep{"templates 40 deep", {}, {"templates/T", "nest deeper than 32"}};
    for (int i = 0; i < 40; ++i)
      deep.files["templates/T" + std::to_string(i) + ".json"] = R"({"name": "T)" + std::to_string(i) +
                                                                R"(", "children": [{"template": "T)" +
                                                                std::to_string(i + 1) + R"("}]})";
    deep.files["templates/T40.json"] = R"({"name": "T40"})";
    deep.files["scenes/Case.json"] = R"({"objects": [{"template": "T0"}]})";
    c.push_back(deep);
  }
  c.push_back({"a name that is a number",
               {{"scenes/Case.json", R"({"objects": [{"name": 5}]})"}},
               {"Case.json", "field 'name'", "expected a string"}});
  c.push_back({"the layer settings are a folder", {{"settings/layers.json", "<dir>"}}, {"layers.json", "folder"}});
  c.push_back({"a position of 1e300",
               {{"scenes/Case.json", one(R"("position": [1e300, 0])")}},
               {"object 'Thing'", "field 'position'", "out of range"}});
  c.push_back({"a position beyond the world",
               {{"scenes/Case.json", one(R"("position": [0, 2e7])")}},
               {"field 'position'", "out of range"}});
  c.push_back({"a rotation of 1e300",
               {{"scenes/Case.json", one(R"("rotation": 1e300)")}},
               {"field 'rotation'", "out of range"}});
  c.push_back(
      {"a scale of 1e30", {{"scenes/Case.json", one(R"("scale": [1e30, 1])")}}, {"field 'scale'", "out of range"}});
  c.push_back({"gravity of -1e300",
               {{"scenes/Case.json", R"({"gravity": [0, -1e300], "objects": []})"}},
               {"field 'gravity'", "out of range"}});
  c.push_back({"a box of 1e300",
               {{"scenes/Case.json", one("", R"({"type": "BoxCollider2D", "size": [1e300, 1]})")}},
               {"BoxCollider2D.size", "out of range"}});
  c.push_back({"a box of 3e38",
               {{"scenes/Case.json", one("", R"({"type": "BoxCollider2D", "size": [3e38, 1]})")}},
               {"BoxCollider2D.size", "out of range"}});
  c.push_back(
      {"a capsule offset of 1e9",
       {{"scenes/Case.json", one("", R"({"type": "CapsuleCollider2D", "size": [10, 20], "offset": [1e9, 0]})")}},
       {"CapsuleCollider2D.offset", "out of range"}});
  c.push_back({"a mass of 1e300",
               {{"scenes/Case.json", one("", R"({"type": "Rigidbody2D", "mass": 1e300})")}},
               {"Rigidbody2D.mass", "out of range"}});
  c.push_back({"a mass of 1e30",
               {{"scenes/Case.json", one("", R"({"type": "Rigidbody2D", "mass": 1e30})")}},
               {"Rigidbody2D.mass", "out of range"}});
  c.push_back({"a fall factor of 1e300",
               {{"scenes/Case.json", one("", R"({"type": "Rigidbody2D"}, {"type": "BetterJump", "fall": 1e300})")}},
               {"BetterJump.fall", "out of range"}});
  c.push_back({"an order of 4294967297",
               {{"scenes/Case.json", one("", R"({"type": "SpriteRenderer", "order": 4294967297})")}},
               {"SpriteRenderer.order", "out of range"}});
  c.push_back({"an order of 1e10 as a float",
               {{"scenes/Case.json", one("", R"({"type": "SpriteRenderer", "order": 1e10})")}},
               {"SpriteRenderer.order", "out of range"}});
  c.push_back({"an order of 2.5",
               {{"scenes/Case.json", one("", R"({"type": "SpriteRenderer", "order": 2.5})")}},
               {"SpriteRenderer.order", "whole number"}});
  c.push_back(
      {"animation positions of 1e300",
       {{"animations/bad.json",
         R"({"initial": "a", "states": {"a": {"frames": ["white"], "positions": [[1e300, 0]]}}})"},
        {"scenes/Case.json",
         one("", R"({"type": "SpriteRenderer", "sprite": "white"}, {"type": "Animator", "controller": "bad"})")}},
       {"bad.json", "positions", "1e+300"}});
  {
    std::string list = "[0";
    for (int i = 1; i < 5000; ++i) list += ", " + std::to_string(i);
    c.push_back({"a huge value is cut short in the message",
                 {{"scenes/Case.json", one(R"("position": )" + list + "]")}},
                 {"field 'position'", "expected [x, y], got [0, 1, 2", "…"}});
    c.push_back({"a huge number is cut short in the message",
                 {{"scenes/Case.json", one(R"("position": [)" + std::string(5000, '1') + R"(, 0])")}},
                 {"Case.json", "not valid JSON", "…"}});
  }
  return c;
}

class BadContent : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& ch : name)
      if (ch == '/') ch = '_';
    dir_ = fs::temp_directory_path() / ("voskari_bad_content_" + std::to_string(getpid()) + "_" + name);
    fs::remove_all(dir_);
    fs::copy(VOSKARI_CONTENT_DIR, dir_, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

TEST_P(BadContent, IsRefusedWithItsPlace) {
  const Case& c = GetParam();
  for (const auto& [rel, text] : c.files) {
    const fs::path p = dir_ / rel;
    fs::create_directories(p.parent_path());
    fs::remove_all(p);
    if (text == "<dir>")
      fs::create_directories(p);
    else
      std::ofstream(p, std::ios::binary) << text;
  }
  const std::string scene = c.files.count("scenes/Case.json") ? "Case" : "Game";
  std::string message;
  try {
    testsupport::SceneWorld world(testsupport::WorldOptions().content_from(dir_));
    eng::Engine& e = *world.engine;
    e.load_scene(scene);
    for (int i = 0; i < 120; ++i) e.frame(1.0 / 60);
    ADD_FAILURE() << c.what << ": loaded without a complaint";
    return;
  } catch (const eng::DataError& e) {
    message = e.what();
  }
  for (const std::string& part : c.expected)
    EXPECT_NE(message.find(part), std::string::npos) << c.what << ": '" << part << "' not in: " << message;
  EXPECT_LT(message.size(), 600u) << c.what << ": the message should stay short";
}

INSTANTIATE_TEST_SUITE_P(Table, BadContent, ::testing::ValuesIn(cases()));

}  // namespace
