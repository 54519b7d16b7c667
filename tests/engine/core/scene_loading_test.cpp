/*
 * Writes small scene and template files into a temporary folder, loads them through a real engine
 * and checks the objects that result or the text of the error. Recorder components serve as the
 * probe: their fields show which values and references arrived, and the shared journal shows which
 * callbacks ran. Files have to be written before the load that reads them. The tests cover
 * references, template overrides and parameters, scenes built on a base, spawning from code and
 * the limit on objects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/data/content.hpp"
#include "engine/runtime/runtime.hpp"
#include "tests/engine/core/core_test_classes.hpp"

using namespace coretest;
namespace fs = std::filesystem;

namespace {

class SceneLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    // The journal is global, so entries left by an earlier test in the same process would break
    // the comparisons.
    journal.clear();
    // The test's name is part of the path, so tests run in parallel processes do not share a
    // folder. Removing it first clears what an aborted run left behind.
    dir = fs::temp_directory_path() /
          ("voskari_load_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "templates");
    // The target path starts with the template's own root name. It has to keep working when an
    // instance is given another name, as BigPuff is below.
    write("templates/Puff.json",
          R"({"name": "Puff", "components": [{"type": "Recorder", "label": "puff", "target": "Puff/Core"}],
              "children": [{"name": "Core"}]})");
  }
  void TearDown() override { fs::remove_all(dir); }
  void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  // Registers Recorder before any scene is loaded, because the scene files refer to component
  // types by name. No scene is set; the test loads one itself.
  std::unique_ptr<eng::Engine> engine() {
    auto e = std::make_unique<eng::Runtime>(eng::EngineOptions{dir, "", 1, false});
    e->classes().add<Recorder>();
    return e;
  }
  // Loads the text as scene "Bad" in a fresh engine and returns the DataError's message. An empty
  // string means that the load succeeded, so callers assert that the result is not empty. Another
  // kind of exception passes through and fails the test.
  std::string load_error(const std::string& scene_text) {
    write("scenes/Bad.json", scene_text);
    auto e = engine();
    try {
      e->load_scene("Bad");
    } catch (const eng::DataError& err) {
      return err.what();
    }
    return "";
  }
  fs::path dir;
};

}  // namespace

TEST_F(SceneLoading, ObjectsReferencesAndTemplateOverrides) {
  write("scenes/Main.json", R"({"objects": [
    {"name": "Hero", "tag": "Player", "position": [10, 20], "scale": [-1, 1],
     "components": [{"type": "Recorder", "label": "hero", "speed": 2.5, "target": "Spot/Inner"}]},
    {"name": "Spot", "active": false, "children": [{"name": "Inner"}]},
    {"template": "Puff", "name": "BigPuff", "position": [5, 5],
     "components": [{"type": "Recorder", "speed": 9}]}
  ]})");
  auto e = engine();
  try {
    e->load_scene("Main");
  } catch (const eng::DataError& err) {
    FAIL() << err.what();
  }
  eng::Scene& s = *e->scene();
  eng::GameObject* hero = s.find("Hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->tag(), "Player");
  EXPECT_EQ(hero->position(), eng::Vec2(10, 20));
  auto* r = hero->get_component<Recorder>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->speed, 2.5f);
  // Spot is switched off in the file, and Inner is inactive through its parent, yet the path still
  // finds it.
  EXPECT_EQ(r->target.get(), s.find_path("Spot/Inner")) << "a reference to an inactive object resolves";
  EXPECT_FALSE(s.find_path("Spot/Inner")->active_in_hierarchy());

  eng::GameObject* puff = s.find("BigPuff");
  ASSERT_NE(puff, nullptr);
  auto* pr = puff->get_component<Recorder>();
  // The instance's entry gives just a type and a speed, so it is merged into the template's
  // Recorder: label and target stay, and the count below remains one component.
  EXPECT_EQ(pr->label, "puff") << "template values stay";
  EXPECT_EQ(pr->speed, 9.f) << "the instance overrides a field";
  EXPECT_EQ(pr->target.get(), puff->find_child("Core")) << "template paths are inside the copy";
  EXPECT_EQ(puff->components().size(), 1u);
}

TEST_F(SceneLoading, InstantiateRunsAwakeAtOnceAndStartBeforeTheFirstFrame) {
  write("scenes/Empty.json", R"({"objects": []})");
  auto e = engine();
  e->load_scene("Empty");
  const eng::Template& t = e->content().template_named("Puff");
  eng::GameObject& a = e->scene()->instantiate(t, {3, 4});
  eng::GameObject& b = e->scene()->instantiate(t, {7, 8});
  // Both callbacks of the first copy run before the second copy is made, and no start has run yet.
  EXPECT_EQ(journal, (std::vector<std::string>{"puff:awake", "puff:enable", "puff:awake", "puff:enable"}));
  EXPECT_EQ(a.position(), eng::Vec2(3, 4));
  EXPECT_EQ(b.get_component<Recorder>()->target.get(), b.find_child("Core")) << "each copy points into itself";
  e->frame(1.0 / 60);
  EXPECT_EQ(journal.back(), "puff:start");
  // The frame that runs start also runs update, so one frame gives one update.
  EXPECT_EQ(a.get_component<Recorder>()->updates, 1);
}

TEST_F(SceneLoading, BadDataNamesFileObjectAndField) {
  struct Case {
    const char* scene;
    // Fragments are matched instead of whole messages, so the wording around them may change as
    // long as file, object and field are still named.
    std::vector<std::string> expected;  // parts of the message
  };
  // The cases run from a bad value and unknown names to broken JSON, bases and set entries. A
  // nested object is reported by its path, as in 'P/Kid'. Since load_error names the scene file
  // Bad, a base of "Bad" makes the scene its own base.
  const Case cases[] = {
      {R"({"objects": [{"name": "Hero", "components": [{"type": "Recorder", "speed": "fast"}]}]})",
       {"Bad.json", "'Hero'", "Recorder.speed", "expected a number"}},
      {R"({"objects": [{"name": "Hero", "components": [{"type": "Recorder", "sped": 1}]}]})",
       {"'Hero'", "Recorder.sped", "unknown field"}},
      {R"({"objects": [{"name": "Hero", "components": [{"type": "Nope"}]}]})",
       {"'Hero'", "unknown component type 'Nope'"}},
      {R"({"objects": [{"name": "Hero", "components": [{"type": "Recorder", "target": "Ghost"}]}]})",
       {"'Hero'", "Recorder.target", "no object at path 'Ghost'"}},
      {R"({"objects": [{"name": "P", "children": [{"name": "Kid", "colour": 1}]}]})",
       {"'P/Kid'", "colour", "unknown key"}},
      {R"({"objects": [{"template": "Missing"}]})", {"no template named 'Missing'"}},
      {R"({"objects": [ )", {"Bad.json", "not valid JSON"}},
      {R"({"objects": [{"name": "Hero", "layer": "Nowhere"}]})", {"'Hero'", "layer", "unknown layer 'Nowhere'"}},
      {R"({"base": "Bad"})", {"Bad.json", "base", "its own base"}},
      {R"({"base": "Nowhere"})", {"base", "no scene named 'Nowhere'"}},
      {R"({"objects": [], "set": [{"object": "Ghost", "component": "Recorder", "field": "speed", "value": 1}]})",
       {"Bad.json", "set", "no object at path 'Ghost'"}},
      {R"({"objects": [{"name": "H", "components": [{"type": "Recorder"}]}],
          "set": [{"object": "H", "component": "Recorder", "field": "speed", "value": "x"}]})",
       {"'H'", "Recorder.speed", "expected a number"}},
  };
  for (const Case& c : cases) {
    const std::string msg = load_error(c.scene);
    ASSERT_FALSE(msg.empty()) << c.scene;
    for (const std::string& part : c.expected)
      EXPECT_NE(msg.find(part), std::string::npos) << msg << "\nmissing: " << part;
  }
  // Nothing clears the journal between cases, so this covers them together: even a scene whose
  // objects are mostly valid must not wake one before its loading has succeeded.
  EXPECT_TRUE(journal.empty()) << "nothing of a bad scene goes live";
}

TEST_F(SceneLoading, ATemplateIsBuiltOnceAndEachSpawnCopiesIt) {
  // Three directions of reference in one template: out to an object of the scene, down to a child
  // and, from that child, up to the root. Two components of one type also make the order of
  // overrides matter.
  write("templates/Marker.json",
        R"({"name": "Marker", "components": [
              {"type": "Recorder", "label": "first", "target": "Beacon"},
              {"type": "Recorder", "label": "second", "target": "Marker/Tip"}],
            "children": [{"name": "Tip", "components": [{"type": "Recorder", "label": "tip", "target": "Marker"}]}]})");
  // The first Recorder entry changes nothing; it takes the place of the first component so that
  // the speed of 7 lands on the second.
  write("scenes/Lit.json", R"({"objects": [{"name": "Beacon"},
    {"template": "Marker", "name": "Placed", "components": [{"type": "Recorder"}, {"type": "Recorder", "speed": 7}]}]})");
  write("scenes/Dark.json", R"({"objects": []})");
  auto e = engine();
  e->load_scene("Lit");
  eng::Scene& s = *e->scene();
  eng::GameObject& placed = *s.find("Placed");
  ASSERT_EQ(placed.components().size(), 2u) << "the k-th entry of a type overrides the k-th component of it";
  auto* second = dynamic_cast<Recorder*>(placed.components()[1].get());
  EXPECT_EQ(second->label, "second");
  EXPECT_EQ(second->speed, 7.f);

  const eng::Template& t = e->content().template_named("Marker");
  // Changing the data after the first spawn changes nothing: copies come from the prototype.
  const_cast<nlohmann::json&>((*t.data)["components"][0])["label"] = "edited";
  for (eng::Vec2 at : {eng::Vec2{1, 1}, eng::Vec2{2, 2}}) {
    eng::GameObject& m = s.instantiate(t, at);
    auto* first = dynamic_cast<Recorder*>(m.components()[0].get());
    EXPECT_EQ(first->label, "first");
    EXPECT_EQ(first->target.get(), s.find("Beacon")) << "a scene path resolves in the scene of the copy";
    EXPECT_EQ(dynamic_cast<Recorder*>(m.components()[1].get())->target.get(), m.find_child("Tip"));
    EXPECT_EQ(m.find_child("Tip")->get_component<Recorder>()->target.get(), &m) << "into the copy, not the prototype";
  }

  // The template belongs to the engine's content and not to a scene, so it is still usable after
  // the switch. Its Beacon path is looked up anew in Dark, where nothing has that name.
  e->load_scene("Dark");
  try {
    e->scene()->instantiate(t, {0, 0});
    FAIL() << "a scene without the beacon cannot hold the copy";
  } catch (const eng::DataError& err) {
    const std::string msg = err.what();
    // The error names the template's file, since the path that failed is written there.
    EXPECT_NE(msg.find("Marker.json"), std::string::npos) << msg;
    EXPECT_NE(msg.find("Recorder.target"), std::string::npos) << msg;
    EXPECT_NE(msg.find("'Beacon'"), std::string::npos) << msg;
  }
}

TEST_F(SceneLoading, AVariantSceneBuildsOnItsBaseAndChangesAFewFields) {
  // Restart takes Hero from Run, adds Extra and then sets one field on the inherited object, so
  // its set entry can name an object that its own list does not contain.
  write("scenes/Run.json", R"({"objects": [{"name": "Hero", "components": [{"type": "Recorder", "speed": 2}]}]})");
  write("scenes/Restart.json", R"({"base": "Run", "objects": [{"name": "Extra"}],
    "set": [{"object": "Hero", "component": "Recorder", "field": "speed", "value": 5}]})");
  auto e = engine();
  e->load_scene("Restart");
  ASSERT_NE(e->scene()->find("Extra"), nullptr);
  EXPECT_EQ(e->scene()->find("Hero")->get_component<Recorder>()->speed, 5.f);
  // Loading the base after its variant shows that the set entry did not leak into Run's data: the
  // speed is 2 again, not 5.
  e->load_scene("Run");
  EXPECT_EQ(e->scene()->find("Hero")->get_component<Recorder>()->speed, 2.f) << "the base itself is unchanged";
}

// A copy that would take the scene past its limit is never made, whole: not half a section, no
// awake. The game's own spawns get null instead, and the scene's first refusal is reported.
TEST_F(SceneLoading, SpawnsPastTheLimitAreRefusedWholeAndReportedOnce) {
  write("scenes/Empty.json", R"({"objects": []})");
  write("templates/Speck.json", R"({"name": "Speck"})");
  auto e = engine();
  std::vector<std::string> reports;
  e->on_report = [&](const std::string& m) { reports.push_back(m); };
  e->load_scene("Empty");
  // Filled to one below the limit, the scene has room for a Speck, which is one object, but not
  // for a Puff.
  eng::Scene& s = *e->scene();
  while (s.objects().size() < eng::Scene::max_objects - 1) s.create_object("Filler");
  const eng::Template& puff = e->content().template_named("Puff");  // two objects
  const eng::Template& speck = e->content().template_named("Speck");
  journal.clear();

  // Puff's root would still fit and its child would not, so the refusal can come when part of the
  // copy exists. The count, the journal and the search by name check that no part remains.
  EXPECT_THROW(s.instantiate(puff, {0, 0}), eng::SpawnRefused);
  EXPECT_EQ(s.objects().size(), eng::Scene::max_objects - 1) << "what was built of the copy is gone";
  EXPECT_TRUE(journal.empty()) << "nothing of it woke";
  EXPECT_EQ(s.find("Puff"), nullptr);

  EXPECT_NE(s.try_instantiate(speck, {0, 0}), nullptr) << "one more still fits";
  EXPECT_EQ(s.objects().size(), eng::Scene::max_objects);
  // With the scene exactly full, try_instantiate answers null where instantiate would throw.
  EXPECT_EQ(s.try_instantiate(speck, {0, 0}), nullptr);
  EXPECT_EQ(s.try_instantiate(puff, {0, 0}), nullptr);
  // Three spawns have been refused by now, one by exception and two with null, and together they
  // give a single report.
  ASSERT_EQ(reports.size(), 1u) << "reported once a scene";
  EXPECT_NE(reports[0].find("the scene 'Empty' holds " + std::to_string(eng::Scene::max_objects) + " objects"),
            std::string::npos)
      << reports[0];
  EXPECT_NE(reports[0].find("was not spawned"), std::string::npos) << reports[0];
  // A full scene must still run a frame without gaining or losing an object.
  e->frame(1.0 / 60);
  EXPECT_EQ(s.objects().size(), eng::Scene::max_objects);
}

// A repeated part is one template with parameters; each copy is one line of values.
TEST_F(SceneLoading, ACopyOfATemplateWithParametersTakesItsOwnValues) {
  // A placeholder that is the whole text takes the value with its kind: "{n}" gives speed the
  // number 1 and "{at}" gives position a list. Within a longer text it becomes text, so "{label}
  // #{n}" turns into "first #1".
  write("templates/Tile.json",
        R"({"parameters": ["n", "label", "at"], "name": "Tile{n}", "position": "{at}",
            "components": [{"type": "Recorder", "label": "{label} #{n}", "speed": "{n}", "target": "Tile{n}/Core"}],
            "children": [{"name": "Core", "components": [{"type": "Recorder", "label": "{label}", "target": "Anchor"}]}]})");
  // A template may hold a copy of another one and give the values itself, so Board needs no
  // parameters of its own.
  write("templates/Board.json",
        R"({"name": "Board", "children": [{"template": "Tile", "with": {"n": 9, "label": "inner", "at": [0, 1]}}]})");
  write("scenes/Tiles.json", R"({"objects": [{"name": "Anchor"},
    {"template": "Tile", "with": {"n": 1, "label": "first", "at": [10, 0]}},
    {"template": "Tile", "with": {"n": 2, "label": "second", "at": [20, 0]}, "components": [{"type": "Recorder", "speed": 7}]},
    {"template": "Board"}]})");
  auto e = engine();
  try {
    e->load_scene("Tiles");
  } catch (const eng::DataError& err) {
    FAIL() << err.what();
  }
  eng::Scene& s = *e->scene();
  struct Want {
    const char* path;
    const char* label;
    float speed;
    eng::Vec2 at;
  };
  // Tile2 expects 7 and not its n of 2, because the component entry in the scene is applied over
  // the value from the parameter.
  for (const Want& w : {Want{"Tile1", "first #1", 1, {10, 0}}, Want{"Tile2", "second #2", 7, {20, 0}},
                        Want{"Board/Tile9", "inner #9", 9, {0, 1}}}) {
    eng::GameObject* tile = s.find_path(w.path);
    ASSERT_NE(tile, nullptr) << w.path;
    auto* r = tile->get_component<Recorder>();
    EXPECT_EQ(r->label, w.label) << "a value inside a text";
    EXPECT_EQ(r->speed, w.speed) << "a whole value keeps its kind, and the copy may still override a field";
    // The local position is compared because Tile9 sits under Board, and its values are relative
    // to that parent.
    EXPECT_EQ(tile->local_position(), w.at) << w.path;
    // For the nested tile the path becomes "Tile9/Core", without Board in front: it starts at the
    // root of the tile's own copy. Anchor, checked next, is found in the scene instead.
    EXPECT_EQ(r->target.get(), tile->find_child("Core")) << "a path made from a value points into the copy";
    EXPECT_EQ(tile->find_child("Core")->get_component<Recorder>()->target.get(), s.find("Anchor"));
  }
  EXPECT_EQ(s.find_path("Tile2/Core")->get_component<Recorder>()->label, "second");
}

TEST_F(SceneLoading, ABadCopyOfATemplateWithParametersNamesFileObjectAndValue) {
  write("templates/Tile.json",
        R"({"parameters": ["n", "at"], "name": "Tile{n}", "position": "{at}",
            "components": [{"type": "Recorder", "speed": "{n}"}]})");
  // Typo uses a name that it does not declare, and Listed gives its parameters as a bare text
  // where a list is needed. Both faults lie in the template, so their messages must name its file.
  write("templates/Typo.json", R"({"parameters": ["n"], "name": "T", "components": [{"type": "Recorder", "label": "{m}"}]})");
  write("templates/Listed.json", R"({"parameters": "n", "name": "L"})");
  struct Case {
    const char* objects;
    std::vector<std::string> expected;  // parts of the message
  };
  // A value can suit one place and fail in another: n as "fast" makes a valid name, Tilefast, but
  // not a valid speed. The message then names both the scene's "with", which gave the value, and
  // the field in Tile.json that refused it.
  const Case cases[] = {
      {R"([{"name": "Row", "children": [{"template": "Tile", "with": {"n": 1}}]}])",
       {"Bad.json", "'Row", "with", "gives no 'at'"}},
      {R"([{"template": "Tile", "with": {"n": 1, "at": [0, 0], "size": 3}}])",
       {"Bad.json", "with", "'size' is not a parameter", "its parameters: n, at"}},
      {R"([{"template": "Tile"}])", {"Bad.json", "with", "gives no 'n'"}},
      {R"([{"name": "Plain", "with": {"n": 1}}])", {"'Plain'", "with", "names none"}},
      {R"([{"template": "Tile", "with": [1, 2]}])", {"with", "as an object"}},
      {R"([{"template": "Tile", "with": {"n": "fast", "at": [0, 0]}}])",
       {"Bad.json", "'Tilefast'", "with", "Tile.json", "Recorder.speed", "expected a number"}},
      {R"([{"template": "Tile", "with": {"n": 1, "at": "here"}}])", {"'Tile1'", "Tile.json", "position"}},
      {R"([{"template": "Typo", "with": {"n": 1}}])", {"Bad.json", "with", "Typo.json", "'{m}' is not a parameter"}},
      {R"([{"template": "Listed", "with": {"n": 1}}])", {"Listed.json", "parameters", "a list of names"}},
  };
  for (const Case& c : cases) {
    // Each case gives just the object list; it is wrapped here into a whole scene.
    const std::string msg = load_error(std::string(R"({"objects": )") + c.objects + "}");
    ASSERT_FALSE(msg.empty()) << c.objects;
    for (const std::string& part : c.expected)
      EXPECT_NE(msg.find(part), std::string::npos) << msg << "\nmissing: " << part;
  }

  write("scenes/Empty.json", R"({"objects": []})");
  auto e = engine();
  e->load_scene("Empty");
  try {
    // A spawn from code passes a position but no parameter values, so there is nothing to put in
    // place of {n} and {at}.
    e->scene()->instantiate(e->content().template_named("Tile"), {0, 0});
    FAIL() << "a template with parameters is not copied without its values";
  } catch (const eng::DataError& err) {
    EXPECT_NE(std::string(err.what()).find("has parameters"), std::string::npos) << err.what();
  }
}
