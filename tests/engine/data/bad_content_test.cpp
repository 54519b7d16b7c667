// Content that is damaged or hand-edited into nonsense: each file is refused at the start with the
// file, the object and the field named (also a file that only a late section brings), and nothing
// overflows, asserts or turns the world into NaN.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/session.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/template.hpp"
#include "engine/data/content.hpp"
#include "tests/support/scene_world.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Text of a value nested `depth` levels deep: [[[...0...]]].
std::string nested_array(int depth) { return std::string(depth, '[') + "0" + std::string(depth, ']'); }

// A scene whose one object chain is `depth` objects deep through "children".
std::string deep_children(int depth) {
  // Each level opens an object with its children list and the second loop closes them all, leaving
  // the innermost list empty. A depth of 1 gives {"objects": [{"name": "N", "children": []}]}.
  std::string s = R"({"objects": [)";
  for (int i = 0; i < depth; ++i) s += R"({"name": "N", "children": [)";
  for (int i = 0; i < depth; ++i) s += "]}";
  return s + "]}";
}

// One object with one component of the given fields, as a scene.
std::string one(const std::string& object_keys, const std::string& components = "") {
  // Both arguments are pasted in as raw JSON. The comma before the object keys is added only when
  // there are some, and several components are passed as one string with the commas already in it.
  return R"({"objects": [{"name": "Thing")" + (object_keys.empty() ? "" : ", " + object_keys) + R"(, "components": [)" +
         components + "]}]}";
}

// A change to a shipped file of the copied content, made on its parsed JSON.
using Edit = std::function<void(json&)>;

struct Case {
  const char* what;
  std::map<std::string, std::string> files;  // relative path → text; "<dir>" makes a folder
  std::vector<std::string> expected;         // fragments of the message: file, object, field, reason
  std::map<std::string, Edit> edits = {};    // relative path → change to the shipped file
};

// The objects of a Tiled map's first object layer, and the first of them of a class.
json& course_objects(json& map) {
  for (json& l : map["layers"])
    if (l["type"] == "objectgroup") return l["objects"];
  throw std::runtime_error("the map has no object layer");
}
json& course_object(json& map, const std::string& cls) {
  for (json& o : course_objects(map))
    if (o.value("type", "") == cls || o.value("class", "") == cls) return o;
  throw std::runtime_error("the map has no " + cls);
}
void add_property(json& o, json p) {
  if (!o.contains("properties")) o["properties"] = json::array();
  o["properties"].push_back(std::move(p));
}
// A property named `name` in place of any of that name.
void set_property(json& o, json p) {
  json kept = json::array();
  for (const json& q : o.value("properties", json::array()))
    if (q["name"] != p["name"]) kept.push_back(q);
  o["properties"] = kept;
  add_property(o, std::move(p));
}

// A second-pool section, reached only through the section spawner's pool: nothing of it is read
// when the run scene loads.
constexpr const char* late_section = "sections/Ridge05.tmj";

// gtest finds this through the argument's namespace and prints the row's label in place of its raw
// bytes, so it has to stay in the same namespace as Case.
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

  // Content that only a late section brings, found at the start and not when it first comes up.
  const auto spike = [](json& m) -> json& { return course_object(m, "Spike"); };
  c.push_back({"a section object naming a template that does not exist",
               {},
               {"Ridge05.tmj", "NoSuchTemplate"},
               {{late_section, [](json& m) {
                  course_objects(m).push_back(
                      {{"id", 900}, {"name", ""}, {"type", "NoSuchTemplate"}, {"point", true}, {"x", 100}, {"y", 320}});
                }}}});
  c.push_back({"an unknown component field in a section",
               {},
               {"Ridge05.tmj", "Spike.noSuchField", "unknown field"},
               {{late_section,
                 [=](json& m) { add_property(spike(m), {{"name", "Spike.noSuchField"}, {"type", "int"}, {"value", 1}}); }}}});
  c.push_back({"an unknown layer in a section",
               {},
               {"Ridge05.tmj", "field 'layer'", "unknown layer 'NoSuchLayer'"},
               {{late_section, [=](json& m) {
                  set_property(spike(m), {{"name", "layer"}, {"type", "string"}, {"value", "NoSuchLayer"}});
                }}}});
  c.push_back({"a scale of 1e30 in a section",
               {},
               {"Ridge05.tmj", "field 'scale'", "out of range"},
               {{late_section,
                 [=](json& m) { set_property(spike(m), {{"name", "scale"}, {"type", "float"}, {"value", 1e30}}); }}}});
  c.push_back({"a scale of [1, 2, 3] in a section",
               {},
               {"Ridge05.tmj", "field 'scale'", "expected [x, y]"},
               {{late_section, [=](json& m) {
                  set_property(spike(m), {{"name", "scale"}, {"type", "string"}, {"value", "[1, 2, 3]"}});
                }}}});
  c.push_back({"a box of 1e30 in a section",
               {},
               {"Ridge05.tmj", "BoxCollider2D.size", "out of range"},
               {{late_section, [](json& m) {
                  add_property(course_object(m, "Ground"),
                               {{"name", "BoxCollider2D.size"}, {"type", "string"}, {"value", "[1e30, 10]"}});
                }}}});
  c.push_back({"an unknown body field in the template of a creature only second-pool sections bring",
               {},
               {"Cricket.json", "Rigidbody2D.noSuchField", "unknown field"},
               {{"templates/Cricket.json", [](json& t) {
                  for (json& comp : t["components"])
                    if (comp["type"] == "Rigidbody2D") comp["noSuchField"] = 1;
                }}}});
  {
    json points = json::array();
    for (int i = 0; i < 100000; ++i) points.push_back({{"x", i % 100}, {"y", i / 100}});
    c.push_back({"a section object with a polygon of 100,000 points",
                 {},
                 {"Ridge05.tmj", "field 'polygon'", "not read"},
                 {{late_section, [points](json& m) { course_object(m, "Rock")["polygon"] = points; }}}});
  }

  // A section is at least 600 long, with its spawner at its right edge on the ground line; a
  // spawner at the start would chain sections on one spot.
  const auto spawner = [](json& m) -> json& { return course_object(m, "SectionSpawner"); };
  c.push_back({"a section spawner at the section's own start",
               {},
               {"Ridge05.tmj", "SectionSpawner", "field 'x'", "right edge, x 1408"},
               {{late_section, [=](json& m) { spawner(m)["x"] = 0; }}}});
  c.push_back({"a section spawner above the ground line",
               {},
               {"Ridge05.tmj", "SectionSpawner", "field 'y'", "ground line"},
               {{late_section, [=](json& m) { spawner(m)["y"] = 200; }}}});
  c.push_back({"a section shorter than 600",
               {},
               {"Ridge05.tmj", "field 'width'", "576 units long", "at least 600"},
               {{late_section, [=](json& m) {
                  m["width"] = 18;
                  spawner(m)["x"] = 576;
                }}}});
  c.push_back({"a section without a spawner",
               {},
               {"Ridge05.tmj", "no section spawner"},
               {{late_section, [](json& m) {
                  json& objects = course_objects(m);
                  for (size_t i = 0; i < objects.size(); ++i)
                    if (objects[i]["type"] == "SectionSpawner") objects.erase(i);
                }}}});
  c.push_back({"a section with two spawners",
               {},
               {"Ridge05.tmj", "a second section spawner"},
               {{late_section, [=](json& m) {
                  json second = spawner(m);
                  second["id"] = 901;
                  course_objects(m).push_back(second);
                }}}});
  return c;
}

class BadContent : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    // The name of a parameterised test contains a slash, as in "IsRefusedWithItsPlace/0", which
    // would make a nested folder if it were left in the path.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& ch : name)
      if (ch == '/') ch = '_';
    // The process id keeps test processes that run at the same time apart, and the name keeps the
    // rows apart.
    dir_ = fs::temp_directory_path() / ("voskari_bad_content_" + std::to_string(getpid()) + "_" + name);
    fs::remove_all(dir_);
    // Every row damages a fresh copy, so the real content is not altered and no row sees the files
    // of another.
    fs::copy(VOSKARI_CONTENT_DIR, dir_, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

TEST_P(BadContent, IsRefusedWithItsPlace) {
  const Case& c = GetParam();
  for (const auto& [rel, edit] : c.edits) {
    const fs::path p = dir_ / rel;
    std::ifstream in(p, std::ios::binary);
    ASSERT_TRUE(in) << rel;
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    json j = json::parse(text.str());
    edit(j);
    std::ofstream(p, std::ios::binary) << j.dump();
  }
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
    // As the game starts: everything the other scenes reach is checked before the first frame.
    voskari::start_content_check(e, scene, 0);
    e.finish_content_check();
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

// Rows are numbered by their place in the table, so a row added in the middle changes the test
// names of those after it.
INSTANTIATE_TEST_SUITE_P(Table, BadContent, ::testing::ValuesIn(cases()));

// The shipped content passes the start's check, and the check reaches every course section and
// every template the scenes can spawn, whichever scene the game starts on.
TEST(StartCheck, ShippedContentPassesAndEverySectionIsBuilt) {
  for (const char* start : {"Menu", "Game"}) {
    SCOPED_TRACE(start);
    testsupport::SceneWorld world;
    eng::Engine& e = *world.engine;
    e.load_scene(start);
    voskari::start_content_check(e, start, 0);
    ASSERT_NO_THROW(e.finish_content_check());
    EXPECT_FALSE(e.content_check_pending());
    std::map<std::string, bool> built;
    // A template with parameters is built only as its copies, each with its values.
    for (const eng::Template* t : e.content().templates_read())
      if (!t->data->contains("parameters")) built[t->name] = t->prototype != nullptr;
    for (const auto& [name, has_prototype] : built) EXPECT_TRUE(has_prototype) << name << " was read but not built";
    for (const auto& f : fs::directory_iterator(fs::path(VOSKARI_CONTENT_DIR) / "sections"))
      EXPECT_TRUE(built.count(f.path().stem().string())) << f.path().filename() << " is not reached from the scenes";
  }
}

}  // namespace
