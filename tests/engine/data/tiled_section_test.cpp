// Course sections drawn in Tiled: a small map becomes the object tree the game spawns, written by
// Tiled 1.8 ("type") or later ("class") alike, and a damaged map is refused naming the file, the
// Tiled object and the property.
#include "engine/data/tiled_section.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data_test_support.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/content.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics_settings.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// One Tiled object; `cls` goes under "class" (Tiled 1.9 and later) or "type" (1.8).
json object(int id, const std::string& cls, double x, double y, bool later_tiled = true) {
  // The name is left empty, and an unnamed object takes its class as its name in the built tree.
  // That is why the tests look for children called Mark, Box and Probe.
  json o = {{"id", id},   {"name", ""},  {"x", x},        {"y", y},
            {"width", 0}, {"height", 0}, {"rotation", 0}, {"visible", true}};
  // Exactly one of the two keys is written, so a loader that knew just one of them would find no
  // class in half of the maps.
  o[later_tiled ? "class" : "type"] = cls;
  return o;
}
// A point keeps its width and height of 0 and is told apart by the flag. Like rect, it passes the
// Tiled version on, so that the objects of a map agree on the class key.
json point(int id, const std::string& cls, double x, double y, bool later = true) {
  json o = object(id, cls, x, y, later);
  o["point"] = true;
  return o;
}
// x and y are the top-left corner with y pointing down, as Tiled stores a rectangle, while the
// built object stands at the centre with y pointing up.
json rect(int id, const std::string& cls, double x, double y, double w, double h, bool later = true) {
  json o = object(id, cls, x, y, later);
  o["width"] = w;
  o["height"] = h;
  return o;
}
// type is Tiled's name for the kind of value. For "object" the value is the id of another object
// on the map, with 0 for none.
json prop(const std::string& name, const std::string& type, json value) {
  return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

// A 40 × 10 map of 32-unit tiles (1280 × 320), ground at row 8 (y 256 in Tiled), with one object
// layer offset by (0, 0) and the objects given.
json map_with(json objects, bool later = true) {
  // The order of the layers matters: the tests reach the objects through layers[1] and the tiles
  // through layers[0]. The tile data is empty because painted tiles are refused.
  json m = {
      {"type", "map"},
      {"orientation", "orthogonal"},
      {"renderorder", "right-down"},
      {"width", 40},
      {"height", 10},
      {"tilewidth", 32},
      {"tileheight", 32},
      {"infinite", false},
      {"nextobjectid", 100},
      {"tiledversion", later ? "1.10.2" : "1.8.2"},
      {"layers",
       json::array({{{"type", "tilelayer"}, {"name", "Tiles"}, {"width", 40}, {"height", 10}, {"data", json::array()}},
                    {{"type", "objectgroup"}, {"name", "Course"}, {"objects", std::move(objects)}}})}};
  return m;
}

// The fixture every good-map test starts from.
json fixture(bool later = true) {
  json objects = json::array();
  objects.push_back(point(1, "Mark", 100, 256, later));  // on the ground
  json named = point(2, "Mark", 200, 196, later);        // 60 above it, renamed, fields set
  named["name"] = "High";
  // The reference to object 3 stands before that object in the list, so ids have to be resolved
  // against the whole map and not only the objects read so far.
  named["properties"] = json::array({prop("Probe.count", "int", 7), prop("Probe.label", "string", "up"),
                                     prop("tag", "string", "Platform"), prop("Probe.target", "object", 3)});
  objects.push_back(named);
  json target = point(3, "Mark", 300, 256, later);
  target["name"] = "Target";
  objects.push_back(target);
  objects.push_back(rect(4, "Box", 0, 256, 1200, 64, later));  // ground 1200 wide: three pieces
  json area = rect(5, "Probe", 600, 128, 64, 128, later);      // a component class: a trigger area
  area["properties"] = json::array({prop("BoxCollider2D.offset", "string", "[0, 8]")});
  objects.push_back(area);
  return map_with(objects, later);
}

// Gives each test its own content folder on disk and a world that reads from it. Maps are written
// as section files and spawned by name, so the tests take the path from file to objects. engine_
// and root_ point into world_ and are valid only while it exists.
class TiledSection : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Names of parameterized tests end in a slash and an index, which would otherwise be taken for
    // a subfolder.
    for (char& ch : test)
      if (ch == '/') ch = '_';
    // The process id and the test name keep tests that run at the same time in separate folders,
    // since each clears its folder at the start and the end.
    dir_ = fs::temp_directory_path() / ("voskari_tiled_" + std::to_string(getpid()) + "_" + test);
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "settings");
    fs::create_directories(dir_ / "templates");
    fs::create_directories(dir_ / "sections");
    // The settings and templates are written before the world is made from the folder. Sections
    // are written later, by spawn, and are still found by name.
    write(
        "settings/layers.json",
        R"({"layers": ["Default", "Ground", "Player", "Hazard", "Trigger"], "ignore": [], "sorting_layers": ["Default"]})");
    // Mark has no collider and so no size to change: it can be placed as a point, but a rectangle
    // of it is refused.
    write("templates/Mark.json", R"({"name": "Mark", "layer": "Hazard", "components": [{"type": "Probe"}]})");
    // The 32 by 32 size is replaced by that of a rectangle drawn with this class, while the count
    // of 1 has to survive.
    write("templates/Box.json", R"({"name": "Box", "layer": "Ground", "components": [
      {"type": "Probe", "count": 1}, {"type": "BoxCollider2D", "size": [32, 32]}]})");
    world_ = std::make_unique<testsupport::SceneWorld>(eng::data_test::min_world().content_from(dir_));
    world_->empty_scene("Test");
    engine_ = world_->engine.get();
  }
  void TearDown() override {
    // The world goes first, so that nothing is still using the folder when it is deleted.
    world_.reset();
    fs::remove_all(dir_);
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the next read.
  void write(const std::string& rel, const std::string& text) { std::ofstream(dir_ / rel) << text; }

  // Loads the section and spawns it at the origin; the message of the data error, if any.
  std::string spawn(const json& map, const std::string& name = "Sec") {
    write("sections/" + name + ".tmj", map.dump());
    try {
      // On a DataError root_ keeps its earlier value, so check that the returned text is empty
      // before calling child. Exceptions of other types are passed on.
      root_ = &engine_->scene()->instantiate(engine_->content().template_named(name), {0, 0});
    } catch (const eng::DataError& e) {
      return e.what();
    }
    return "";
  }
  // Throws when the child is missing, so a test stops with the child's name instead of following a
  // null pointer. It needs an earlier spawn that succeeded.
  eng::GameObject& child(const std::string& name) {
    eng::GameObject* o = root_->find_child(name);
    if (!o) throw std::runtime_error("no child " + name);
    return *o;
  }

  fs::path dir_;
  std::unique_ptr<testsupport::SceneWorld> world_;
  eng::Engine* engine_ = nullptr;
  eng::GameObject* root_ = nullptr;
};

TEST_F(TiledSection, MapBecomesTheSectionsObjectTree) {
  for (bool later : {true, false}) {
    SCOPED_TRACE(later ? "Tiled 1.9+ class" : "Tiled 1.8 type");
    // The two rounds share one content folder and scene, so each gets its own section name and the
    // second cannot be mistaken for the first.
    ASSERT_EQ(spawn(fixture(later), later ? "Sec" : "Sec18"), "");
    EXPECT_EQ(root_->name(), later ? "Sec" : "Sec18");
    // The end marker: a thin trigger at x = 1280 over the map's height (256 above ground to 64 below).
    auto* end = root_->get_component<eng::BoxCollider2D>();
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->is_trigger());
    EXPECT_FLOAT_EQ(end->size().y, 320);
    EXPECT_FLOAT_EQ(end->offset().x, 1280);
    // The box reaches from 256 above the ground to 64 below it, so its centre is at (256 - 64) / 2
    // = 96.
    EXPECT_FLOAT_EQ(end->offset().y, 96);
    EXPECT_EQ(root_->layer(), engine_->physics_settings().layer("Trigger"));

    // Points: x from the left edge, y up from the ground row.
    const eng::GameObject& mark = child("Mark");
    EXPECT_FLOAT_EQ(mark.position().x, 100);
    EXPECT_FLOAT_EQ(mark.position().y, 0);
    EXPECT_EQ(mark.layer(), engine_->physics_settings().layer("Hazard"));  // the template's
    eng::GameObject& high = child("High");
    EXPECT_FLOAT_EQ(high.position().x, 200);
    EXPECT_FLOAT_EQ(high.position().y, 60);
    EXPECT_EQ(high.tag(), "Platform");
    auto* probe = high.get_component<eng::data_test::Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->count, 7);
    EXPECT_EQ(probe->label, "up");
    // The map gave the number 3, and the loader turned it into a reference to the object with that
    // id, here named Target.
    EXPECT_EQ(probe->target.get(), &child("Target"));  // an object property points into this copy

    // A rectangle of a sized template: the template at the rectangle's centre, sized by it.
    const eng::GameObject& ground = child("Box");
    auto* box = ground.get_component<eng::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->size().x, 1200);
    EXPECT_FLOAT_EQ(box->size().y, 64);
    // The rectangle starts at x 0 and is 1200 wide, so its centre is at 600. In Tiled its centre
    // is at y 256 + 32 = 288, which is 32 below the ground line at 256, hence -32.
    EXPECT_FLOAT_EQ(ground.position().x, 600);
    EXPECT_FLOAT_EQ(ground.position().y, -32);
    EXPECT_EQ(ground.get_component<eng::data_test::Probe>()->count, 1);  // the template's own value

    // A component class drawn as a rectangle: a trigger area of that size on the trigger layer.
    const eng::GameObject& area = child("Probe");
    auto* zone = area.get_component<eng::BoxCollider2D>();
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->is_trigger());
    EXPECT_FLOAT_EQ(zone->size().x, 64);
    EXPECT_FLOAT_EQ(zone->size().y, 128);
    EXPECT_FLOAT_EQ(zone->offset().y, 8);  // a JSON list written as a string property
    // The left edge at 600 plus half of 64 gives 632. The centre is at y 128 + 64 = 192 in Tiled,
    // 64 above the ground line.
    EXPECT_FLOAT_EQ(area.position().x, 632);
    EXPECT_FLOAT_EQ(area.position().y, 64);
    EXPECT_NE(area.get_component<eng::data_test::Probe>(), nullptr);
    EXPECT_EQ(area.layer(), engine_->physics_settings().layer("Trigger"));
    // The map's five objects become five children. The end marker is a collider on the root itself
    // and adds none.
    EXPECT_EQ(root_->children().size(), 5u);
  }
}

TEST_F(TiledSection, GroundRowLayerOffsetsAndRotationPlaceObjects) {
  json objects = json::array({rect(1, "Probe", 0, 0, 100, 20)});
  objects[0]["rotation"] = 90;  // clockwise in Tiled about the top-left corner
  json m = map_with(objects);
  // Row 10 of 32-unit tiles puts the ground line at y 320. Without this property the same map has
  // it at row 8, as in the test above.
  m["properties"] = json::array({prop("groundRow", "int", 10)});  // ground at the map's bottom
  // The layer's offset is added to the objects in it, which moves the corner from (0, 0) to (50,
  // 20) before the turn.
  m["layers"][1]["offsetx"] = 50;
  m["layers"][1]["offsety"] = 20;
  ASSERT_EQ(spawn(m), "");
  const eng::GameObject& o = child("Probe");
  // Corner at (50, 20); turned clockwise the centre lies at (50 − 10, 20 + 50) in Tiled's frame.
  EXPECT_NEAR(o.position().x, 40, 1e-3);
  // From corner to centre is (50, 10) before the turn and (-10, 50) after it, so the centre is at
  // y 70 in Tiled, or 250 above a ground line at 320.
  EXPECT_NEAR(o.position().y, 320 - 70, 1e-3);
  // Tiled turns clockwise for positive angles and the scene the other way, so the sign changes.
  EXPECT_NEAR(o.rotation(), -90, 1e-3);
}

TEST_F(TiledSection, PropertyValuesBecomeFieldValues) {
  json o = point(1, "Probe", 0, 0);
  o["properties"] =
      json::array({prop("SpriteRenderer.color", "color", "#80ff0000"), prop("Probe.speed", "float", 2.5),
                   prop("active", "bool", false), prop("Probe.target", "object", 0), prop("scale", "float", 0.5)});
  json m = map_with(json::array({o}));
  // A map property the loader has no use for must be let through, while an object's property that
  // names no field is refused.
  m["properties"] = json::array({prop("route", "string", "jump 100 ±10")});  // notes for people and tests
  eng::Content& content = engine_->content();
  // Converts the map without spawning it, so the test sees the JSON before it becomes fields of
  // real components.
  const json out = eng::tiled_section_to_object(m, "Sec", "Sec.tmj", content);
  const json& c = out["children"][0];
  EXPECT_EQ(c["active"], false);
  EXPECT_EQ(c["scale"], json::array({0.5, 0.5}));  // one number scales both ways
  json renderer, probe;
  // Sorts the components by type, so their order does not matter. The object's class is Probe, so
  // the SpriteRenderer is there only because a property named one of its fields.
  for (const json& comp : c["components"]) (comp["type"] == "SpriteRenderer" ? renderer : probe) = comp;
  EXPECT_EQ(renderer["color"], "#ff000080");  // Tiled's #aarrggbb as the field tables' #rrggbbaa
  EXPECT_EQ(probe["speed"], 2.5);
  // Tiled writes 0 for an object property that points at nothing, and it must become null, not a
  // search for an object with id 0.
  EXPECT_TRUE(probe["target"].is_null());
}

// One way to spoil a good map. damage edits the map in place, and the fragments may stand in any
// order in the message.
struct BadMap {
  const char* what;
  std::function<void(json&)> damage;
  std::vector<std::string> expected;  // fragments: the Tiled object, the property, the reason
};
// GoogleTest finds this function through the argument's type and prints the case in words instead
// of as raw bytes.
void PrintTo(const BadMap& c, std::ostream* os) { *os << c.what; }

// Returns a reference, so an edit changes the map itself. The bad maps start with a single object,
// the Mark with id 1.
json& first_object(json& m) { return m["layers"][1]["objects"][0]; }

// Most cases are refused while the map is read and name the Tiled object with its id, or the map
// or layer. The last three pass that stage and fail when the fields are set, so they name the
// object's path in the built tree, such as Sec/Mark.
std::vector<BadMap> bad_maps() {
  return {
      {"an isometric map", [](json& m) { m["orientation"] = "isometric"; }, {"'map'", "'orientation'", "orthogonal"}},
      {"an infinite map", [](json& m) { m["infinite"] = true; }, {"'map'", "'infinite'"}},
      {"tiles of no width", [](json& m) { m["tilewidth"] = 0; }, {"'map'", "'tilewidth'", "out of range"}},
      {"a map wider than the world", [](json& m) { m["width"] = 90000; }, {"'map'", "'width'", "at most"}},
      {"a ground row below the map",
       [](json& m) { m["properties"] = json::array({prop("groundRow", "int", 11)}); },
       {"'map'", "'groundRow'", "not a row"}},
      {"an object without a class", [](json& m) { first_object(m).erase("class"); }, {"'id 1'", "'class'"}},
      {"a point flag that is no flag",
       [](json& m) { first_object(m)["point"] = "yes"; },
       {"'Mark (id 1)'", "'point'", "true or false"}},
      {"a polygon", [](json& m) { first_object(m)["polygon"] = json::array(); }, {"'Mark (id 1)'", "'polygon'"}},
      {"a position far outside the world",
       [](json& m) { first_object(m)["x"] = 1e12; },
       {"'Mark (id 1)'", "'x'", "out of range"}},
      {"a property that names no field",
       [](json& m) { first_object(m)["properties"] = json::array({prop("speed", "float", 1)}); },
       {"'Mark (id 1)'", "'speed'", "Component.field"}},
      {"a property whose value is not its type",
       [](json& m) { first_object(m)["properties"] = json::array({prop("Probe.count", "int", "many")}); },
       {"'Mark (id 1)'", "'Probe.count'", "whole number"}},
      {"a scale that is no scale",
       [](json& m) { first_object(m)["properties"] = json::array({prop("scale", "string", "big")}); },
       {"'Mark (id 1)'", "'scale'", "expected a scale"}},
      {"a broken JSON list",
       [](json& m) { first_object(m)["properties"] = json::array({prop("Probe.label", "string", "[1, 2")}); },
       {"'Mark (id 1)'", "'Probe.label'", "not valid JSON"}},
      {"a reference to an object the map lacks",
       [](json& m) { first_object(m)["properties"] = json::array({prop("Probe.target", "object", 42)}); },
       {"'Mark (id 1)'", "'Probe.target'", "no object 42"}},
      {"a reference to an object whose name is shared",
       [](json& m) {
         // Object 2 does exist once the next line adds it, but both objects are unnamed and would
         // be called Mark, so the name could not tell them apart.
         first_object(m)["properties"] = json::array({prop("Probe.target", "object", 2)});
         m["layers"][1]["objects"].push_back(point(2, "Mark", 5, 5));
       },
       {"'Mark (id 1)'", "'Probe.target'", "give it a name"}},
      {"a rectangle of a template with no size",
       [](json& m) { m["layers"][1]["objects"][0] = rect(1, "Mark", 0, 0, 10, 10); },
       {"'Mark (id 1)'", "'width'", "place it as a point"}},
      {"painted tiles",
       [](json& m) {
         // Tiled writes 0 for an empty cell, so the single 3 among zeros is enough to count as
         // painted.
         m["layers"][0]["data"] = json::array({0, 3, 0});
       },
       {"'layer Tiles'", "'data'", "not read"}},
      {"groups nested too deep",
       [](json& m) {
         json g = {{"type", "objectgroup"}, {"name", "deep"}, {"objects", json::array()}};
         // Each pass wraps what is there in one more group, which leaves the object layer inside
         // twelve of them.
         for (int i = 0; i < 12; ++i) g = {{"type", "group"}, {"name", "g"}, {"layers", json::array({g})}};
         m["layers"].push_back(g);
       },
       {"'map'", "'layers'", "nest deeper"}},
      {"more objects than any section needs",
       [](json& m) {
         json& list = m["layers"][1]["objects"];
         // With the Mark already there this makes 10002 objects, past the limit of 10000. The ids
         // start at 10 to stay clear of id 1.
         for (int i = 0; i < 10001; ++i) list.push_back(point(10 + i, "Mark", i, 0));
       },
       {"'map'", "'layers'", "more than 10000 objects"}},
      // Values reach the same field tables as scenes, and fail the same way.
      {"a field value of the wrong kind",
       [](json& m) { first_object(m)["properties"] = json::array({prop("Probe.count", "string", "many")}); },
       {"'Sec/Mark'", "'Probe.count'"}},
      {"a field the class lacks",
       [](json& m) { first_object(m)["properties"] = json::array({prop("Probe.nope", "int", 1)}); },
       {"'Sec/Mark'", "'Probe.nope'", "unknown field of Probe"}},
      {"a class that is neither a template nor a component",
       [](json& m) { first_object(m)["class"] = "Nope"; },
       {"'Sec/Nope'", "unknown component type 'Nope'"}},
  };
}

// Takes the folder and world from TiledSection, set up anew for each row of the table.
class BadTiledSection : public TiledSection, public ::testing::WithParamInterface<BadMap> {};

TEST_P(BadTiledSection, IsRefusedNamingFileObjectAndProperty) {
  // This map is good as it stands, so a refusal must come from the damage done on the next line.
  json m = map_with(json::array({point(1, "Mark", 10, 10)}));
  GetParam().damage(m);
  const std::string message = spawn(m);
  ASSERT_FALSE(message.empty()) << "the damaged map loaded";
  // spawn is called with its default name Sec, which gives the file name expected here.
  EXPECT_NE(message.find("Sec.tmj"), std::string::npos) << message;
  for (const std::string& fragment : GetParam().expected)
    EXPECT_NE(message.find(fragment), std::string::npos) << "'" << fragment << "' missing from: " << message;
}

// Each row becomes a test of its own, with its index in the test's name, so a row inserted in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Table, BadTiledSection, ::testing::ValuesIn(bad_maps()));

}  // namespace
