/*
 * Checks the dump of an engine's state, as text read back by a JSON parser and as the JSON value
 * itself. DumpScene builds a nested scene with an inactive branch, two components of one class and
 * a reference to a removed object, then runs one frame. The first test checks values and the order
 * of objects. The second checks the order of keys, which it takes from state_dump directly,
 * because nlohmann::json sorts keys when it parses text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data_test_support.hpp"
#include "engine/data/state_dump.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/prefs/pref_store.hpp"

namespace eng::data_test {

namespace {

using nlohmann::json;

// Parent (Probe, Probe disabled)        created 1st
//   Child (inactive)                      3rd
//     Grandchild                          5th
//   Body (Rigidbody2D, BoxCollider2D)     4th
// Second (layer Ground, tag Finish)       2nd
// Gone                                    removed; the second Probe pointed at it
struct DumpScene {
  std::unique_ptr<Engine> engine = make_engine();
  DumpScene() {
    Scene& s = empty_scene(*engine);
    GameObject& parent = s.create_object("Parent");
    // Created ahead of Parent's children, so creation order and hierarchy order differ. A dump in
    // creation order would list Second second instead of last.
    GameObject& second = s.create_object("Second");
    second.set_tag("Finish");
    second.set_layer(engine->physics_settings().layer("Ground"));
    GameObject& child = s.create_object("Child", &parent);
    GameObject& body = s.create_object("Body", &parent);
    body.set_local_position({10, 20});
    GameObject& grandchild = s.create_object("Grandchild", &child);
    GameObject& gone = s.create_object("Gone");
    // Only Child is switched off. Grandchild keeps its own flag, so its false in the dump has to
    // come from its parent.
    child.set_active(false);
    auto& rb = body.add_component<Rigidbody2D>();
    rb.set_gravity_scale(0);
    body.add_component<BoxCollider2D>().set_size({4, 4});
    auto& p1 = parent.add_component<Probe>();
    p1.target = &grandchild;
    auto& p2 = parent.add_component<Probe>();
    p2.target = &gone;
    p2.set_enabled(false);
    // Removed only after p2 was pointed at it, so the dump meets a reference whose object is gone.
    s.destroy(gone);
    engine->prefs().set<int>(eng::IntKey{"Coins"}, 5);
    engine->prefs().set<float>(eng::FloatKey{"Volume"}, 0.5f);
    // This single frame accounts for the frame number 1 and the time of 1/60 s in the dump.
    engine->frame(1.0 / 60);
    // Set after the frame, so no physics step moves the body: the dump shows this velocity with
    // the position still at (10, 20).
    rb.set_velocity({3, -4});
  }
};

TEST(StateDump, ListsEveryObjectInHierarchyOrderWithItsComponents) {
  DumpScene d;
  // Through text, as tools read it.
  const json j = json::parse(state_dump_text(*d.engine));
  EXPECT_EQ(j["frame"], 1);
  EXPECT_EQ(j["scene"], "Built");
  EXPECT_EQ(j["timeScale"], 1.0);
  EXPECT_NEAR(j["time"].get<double>(), 1.0 / 60, 1e-6);
  // Each value is stored under its kind, so a reader can tell an int key from a float key.
  EXPECT_EQ(j["prefs"], json::parse(R"({"Coins": {"int": 5}, "Volume": {"float": 0.5}})"));

  std::vector<std::string> paths;
  for (const json& o : j["objects"]) paths.push_back(o["path"]);
  EXPECT_EQ(paths, (std::vector<std::string>{"Parent", "Parent/Child", "Parent/Child/Grandchild", "Parent/Body", "Second"}));
  const json& objects = j["objects"];
  // at throws when the index is too large, whereas operator[] on a const json array would be
  // undefined, so a dump with too few objects fails cleanly.
  auto obj = [&](size_t i) -> const json& { return objects.at(i); };

  // Active in the hierarchy: the grandchild of an inactive object is inactive too.
  EXPECT_EQ(obj(0)["active"], true);
  EXPECT_EQ(obj(1)["active"], false);
  EXPECT_EQ(obj(2)["active"], false);
  EXPECT_EQ(obj(2)["name"], "Grandchild");
  EXPECT_EQ(obj(4)["tag"], "Finish");
  EXPECT_EQ(obj(4)["layer"], "Ground");
  EXPECT_EQ(obj(0)["layer"], "Default");
  EXPECT_EQ(obj(0)["tag"], "Untagged");
  EXPECT_EQ(obj(3)["position"], json::parse("[10.0, 20.0]"));
  EXPECT_EQ(obj(3)["scale"], json::parse("[1.0, 1.0]"));
  EXPECT_EQ(obj(3)["rotation"], 0.0);

  // Velocity only where there is a body.
  for (size_t i : {0, 1, 2, 4}) EXPECT_FALSE(obj(i).contains("velocity")) << paths[i];
  ASSERT_TRUE(obj(3).contains("velocity"));
  EXPECT_NEAR(obj(3)["velocity"][0].get<double>(), 3, 1e-4);
  EXPECT_NEAR(obj(3)["velocity"][1].get<double>(), -4, 1e-4);

  // Components by class, a second one of a class numbered; every field, references as paths.
  const json& comps = obj(0)["components"];
  ASSERT_TRUE(comps.contains("Probe"));
  ASSERT_TRUE(comps.contains("Probe#2"));
  // The whole component is compared, so an extra or missing field fails too. Key order plays no
  // part in this comparison.
  EXPECT_EQ(comps["Probe"], json::parse(R"({"enabled": true, "count": 3, "speed": 1.5, "label": "hi",
                                             "target": "Parent/Child/Grandchild"})"));
  EXPECT_EQ(comps["Probe#2"]["enabled"], false);
  EXPECT_TRUE(comps["Probe#2"]["target"].is_null());  // its object was removed
  const json& body = obj(3)["components"];
  EXPECT_EQ(body["Rigidbody2D"]["body_type"], "dynamic");
  EXPECT_EQ(body["Rigidbody2D"]["gravity_scale"], 0.0);
  EXPECT_EQ(body["BoxCollider2D"]["size"], json::parse("[4.0, 4.0]"));
  EXPECT_EQ(body["BoxCollider2D"]["is_trigger"], false);  // fields of the base class too
  EXPECT_TRUE(obj(4)["components"].empty());
}

TEST(StateDump, KeysComeInAFixedOrder) {
  DumpScene d;
  // auto matters here. Naming the type json would convert the dump to one that sorts its keys, and
  // components would then come before path.
  const auto j = state_dump(*d.engine);
  std::vector<std::string> top, object, probe;
  for (auto it = j.begin(); it != j.end(); ++it) top.push_back(it.key());
  const auto& o = j["objects"][0];
  for (auto it = o.begin(); it != o.end(); ++it) object.push_back(it.key());
  const auto& p = o["components"]["Probe"];
  for (auto it = p.begin(); it != p.end(); ++it) probe.push_back(it.key());
  EXPECT_EQ(top, (std::vector<std::string>{"frame", "time", "scene", "timeScale", "prefs", "objects"}));
  EXPECT_EQ(object, (std::vector<std::string>{"path", "name", "tag", "layer", "active", "position", "rotation", "scale",
                                              "components"}));
  EXPECT_EQ(probe, (std::vector<std::string>{"enabled", "count", "speed", "label", "target"}));  // field table order
  // A second scene, built separately, must give the same text, so nothing that varies between
  // engines, such as an address, may get into the dump. The temporary DumpScene lives until the
  // comparison is done.
  EXPECT_EQ(state_dump_text(*d.engine), state_dump_text(*DumpScene().engine));
}

}  // namespace
}  // namespace eng::data_test
