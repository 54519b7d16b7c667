// The course as shipped: every section in content/sections loads and ends in a section spawner,
// the spawner's pools name them, everything the course offers appears somewhere, and every section
// can be run through by the hero of the run scene along the way written in the map ("route"),
// early, on time and late within the window, without a scratch and without the dash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/content.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/run/Damage.hpp"
#include "game/world/course/LowLvlSpawner.hpp"
#include "tests/game/game_world.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A new .tmj dropped into the folder joins the tests below without an edit here, since the pool
// check, the class census and the per-section runs take their names from this list.
std::vector<std::string> section_names() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(fs::path(VOSKARI_CONTENT_DIR) / "sections"))
    if (e.path().extension() == ".tmj") names.push_back(e.path().stem().string());
  // Directory order is unspecified, so sorting keeps the order of the parameterised runs the same
  // from one machine to the next.
  std::sort(names.begin(), names.end());
  return names;
}

// A name without a file gives an empty stream, on which the parse throws rather than returning an
// empty map.
json map_of(const std::string& section) {
  std::ifstream in(fs::path(VOSKARI_CONTENT_DIR) / "sections" / (section + ".tmj"));
  return json::parse(in);
}

// A step of the way through: act when the hero's centre reaches x (section units), within ±window.
struct Step {
  std::string action;
  // A step written without a window keeps 0, so it acts at the same x in the early, on-time and
  // late runs.
  float x = 0, window = 0;
};

// The value is split at semicolons, then at blanks: "jump 400 ±30; slide 700" gives jump at 400
// with window 30 and slide at 700 with window 0. A map without the property gives an empty route,
// which means running straight through.
std::vector<Step> route_of(const json& map) {
  std::vector<Step> steps;
  for (const json& p : map.value("properties", json::array()))
    if (p["name"] == "route") {
      std::stringstream all(p["value"].get<std::string>());
      std::string item;
      while (std::getline(all, item, ';')) {
        std::stringstream words(item);
        Step s;
        std::string window;
        words >> s.action >> s.x >> window;
        // Blanks after a closing semicolon make an item with no words in it.
        if (s.action.empty()) continue;
        // The sign takes more than one byte in UTF-8, so its length comes from the literal. It
        // must touch its number: a lone sign leaves nothing for stof, which then throws.
        if (window.rfind("±", 0) == 0) s.window = std::stof(window.substr(std::string("±").size()));
        steps.push_back(s);
      }
    }
  return steps;
}

// Tiled counts a map's width in tiles: 50 tiles of 16 make 800 units, the measure the spawner's
// local x is held against.
float width_of(const json& map) { return map["width"].get<float>() * map["tilewidth"].get<float>(); }

TEST(Sections, EveryOneLoadsAndEndsInASectionSpawner) {
  const std::vector<std::string> names = section_names();
  ASSERT_GE(names.size(), 21u);
  gametest::GameWorld w;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const eng::Template* t = nullptr;
    try {
      t = &w.engine->content().template_named(name);
      // Built here first so that a data error is reported under the section's name; FAIL then
      // leaves the test, and the sections after it go unchecked.
      eng::prototype_of(*w.engine, *t);
    } catch (const eng::DataError& e) {
      FAIL() << e.what();
    }
    const eng::GameObject& root = *eng::prototype_of(*w.engine, *t).root;
    const float width = width_of(map_of(name));
    EXPECT_GE(width, 600);
    EXPECT_LE(width, 1700);
    int spawners = 0;
    // Looks at direct children alone, so a spawner nested deeper in the section would count as
    // missing.
    for (const eng::GameObject* c : root.children())
      if (c->get_component<game::LowLvlSpawner>()) {
        ++spawners;
        EXPECT_FLOAT_EQ(c->local_position().x, width) << "the next section begins at the far edge";
        EXPECT_FLOAT_EQ(c->local_position().y, 0) << "at ground height";
      }
    EXPECT_EQ(spawners, 1);
  }
}

TEST(Sections, ThePoolsNameTheSectionsAndTheirMostCommonOnes) {
  gametest::GameWorld w;
  auto& s = *w.spawn_template("SectionSpawner").get_component<game::LowLvlSpawner>();
  const std::vector<std::string> names = section_names();
  for (int pool : {1, 2}) {
    SCOPED_TRACE(pool);
    // Index 19 is the slot named Lvl_1_20 or Lvl_2_20. Stopping here on null also guards the two
    // name reads at the end.
    ASSERT_NE(s.candidate(pool, 19), nullptr) << "candidate 20 is taken without a draw: it must be set";
    std::set<std::string> distinct;
    for (int k = 0; k < 20; ++k)
      if (const eng::Template* t = s.candidate(pool, k)) {
        // Sections may fill several slots to come up more often, so the variety is judged by
        // different names and not by filled slots.
        distinct.insert(t->name);
        EXPECT_NE(std::find(names.begin(), names.end(), t->name), names.end()) << t->name << " is no section";
      }
    EXPECT_GE(distinct.size(), 10u);
  }
  EXPECT_EQ(s.Lvl_1_20->name, "Meadow01");
  EXPECT_EQ(s.Lvl_2_20->name, "Ridge01");
}

TEST(Sections, EveryHazardPickUpPointDecoratorAndTriggerAreaAppears) {
  gametest::GameWorld w;
  std::set<std::string> classes;
  // A std::function because the lambda calls itself to go down through the children.
  std::function<void(const eng::GameObject&)> collect = [&](const eng::GameObject& o) {
    for (const auto& c : o.components()) classes.insert(c->class_info().name);
    for (const eng::GameObject* ch : o.children()) collect(*ch);
  };
  for (const std::string& name : section_names())
    collect(*eng::prototype_of(*w.engine, w.engine->content().template_named(name)).root);
  // Kept by hand: a new hazard or pick-up class is covered once its name is added. One appearance
  // in any section is enough.
  for (const char* c : {"CloudDamage",
                        "CloudDamage10dmg",
                        "CloudDamagelvl2",
                        "CloudDamagelvl3",
                        "SkyCloudDamage",
                        "MudTouchDamage",
                        "MudDamage",
                        "FlyToxicDamage",
                        "Spike",
                        "TutorialSpike",
                        "SwampScript",
                        "SwampDie",
                        "Dead",
                        "Dead1",
                        "Death",
                        "KillOnCollide",
                        "DestroyResist",
                        "RandomCrystalSpawn",
                        "RubySpawner",
                        "RandomBonus",
                        "RandomPlatformSpawn",
                        "RandomPlatformSpawn3",
                        "MapActivator",
                        "NewLevel",
                        "NewStart",
                        "DestroyerScript"})
    EXPECT_TRUE(classes.count(c)) << c << " appears in no section";
}

// The run scene's hero runs one section placed far from the opening, with flat ground before it.
class SectionRun : public ::testing::TestWithParam<std::string> {};

TEST_P(SectionRun, TheHeroRunsThroughAlongItsRoute) {
  const std::string name = GetParam();
  const json map = map_of(name);
  const std::vector<Step> route = route_of(map);
  const float width = width_of(map);
  constexpr float x0 = 20000;
  // Shares of the window, kept inside its edges: a step at 400 ±30 is taken at 376, 400 and 424.
  for (float share : {-0.8f, 0.f, 0.8f}) {
    SCOPED_TRACE(name + (share < 0 ? ", early" : share > 0 ? ", late" : ", on time"));
    // A fresh world for each timing, so that no health, position or spawned section carries over.
    testsupport::SceneWorld world;
    eng::Engine& e = *world.engine;
    eng::Scene& s = world.load("Game");
    s.instantiate(e.content().template_named(name), {x0, 0});
    s.instantiate(e.content().template_named("Ground"), {x0 - 256, -32});
    eng::GameObject& hero = *s.find("Character");
    auto& pc = *hero.get_component<game::PlatformerCharacter2D>();
    auto& health = *hero.get_component<game::Damage>();
    hero.set_position({x0 - 200, 22});
    pc.StartRun = true;
    // A player who has not bought the dash gets through too: no section asks for more than a jump.
    pc.DashUnlock = 0;
    size_t next = 0;
    // Time for the way at 125 units a second, with 40 units and 240 frames to spare: a width of
    // 800 gives 508 + 240 = 748 frames.
    const int frames = static_cast<int>((width + 260) / 125 * 60) + 240;
    int i = 0;
    for (; i < frames && hero.position().x < x0 + width + 20; ++i) {
      e.frame(1.0 / 60);
      // Steps are taken strictly in the written order, so the route must be sorted by x. The loop
      // lets two steps passed within one frame both act, and what they start shows from the next
      // frame on.
      while (next < route.size() && hero.position().x >= x0 + route[next].x + share * route[next].window) {
        const Step& step = route[next++];
        if (step.action == "jump") pc.Jump();
        if (step.action == "slide") pc.Slide();
        if (step.action == "dash") pc.Dash();
      }
      ASSERT_FLOAT_EQ(health.currenthealth, 1) << "hurt at x = " << hero.position().x - x0;
      ASSERT_GT(hero.position().y, -20) << "fell at x = " << hero.position().x - x0;
    }
    EXPECT_LT(i, frames) << "stuck at x = " << hero.position().x - x0;
    // A step placed past the finish would never be reached and shows up here.
    EXPECT_EQ(next, route.size());
  }
}

// The file's stem becomes the test's name, so it must keep to letters, digits and underscores, as
// GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Course, SectionRun, ::testing::ValuesIn(section_names()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
