// Scenes built in the background over several frames, changes by name, and the scene list, on a
// small content folder made for each test.
#include "engine/data/scene_job.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "tests/support/scene_world.hpp"

namespace {

namespace fs = std::filesystem;

// A content folder: a small start scene, a slow one of many objects, a broken one, the scene list.
class SceneJobTest : public ::testing::Test {
 protected:
  // The files have to be in place before make_engine, which loads the Start scene from them at
  // once.
  void SetUp() override {
    // The process id and the test's name keep tests running at the same time out of each other's
    // folders.
    dir_ = fs::temp_directory_path() / ("voskari_scene_job_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "scenes");
    fs::create_directories(dir_ / "settings");
    write("scenes/Start.json", R"({"objects": [{"name": "Here"}]})");
    std::string many = R"({"objects": [)";
    // Each of the 200 objects has a collider and a child, which gives a background load enough
    // work to spread over many frames. The comma goes before every object but the first, as JSON
    // allows none after the last.
    for (int i = 0; i < 200; ++i) {
      if (i) many += ",";
      many +=
          R"({"name": "O)" + std::to_string(i) +
          R"(", "position": [1, 2], "components": [{"type": "BoxCollider2D", "size": [2, 2]}], "children": [{"name": "C"}]})";
    }
    write("scenes/Many.json", many + "]}");
    // The unknown component type sits in the second object, after a good one.
    write("scenes/Broken.json",
          R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "NoSuchThing"}]}]})");
    // Index 3 is listed but no Missing.json is written, which is a different failure from an index
    // that isn't in the list.
    write("settings/scenes.json", R"({"scenes": [{"index": 0, "scene": "Start"}, {"index": 1, "scene": "Many"},
                                                 {"index": 2, "scene": "Broken"}, {"index": 3, "scene": "Missing"}]})");
    make_engine();
  }
  // The world goes first, so the engine is gone before its content folder is deleted, and before
  // the reports vector that its callback writes to is destroyed.
  void TearDown() override {
    world.reset();
    fs::remove_all(dir_);
  }
  // The temporary stream closes at the end of the statement, so the text is written out before
  // anything reads the file. It creates no folders; SetUp has to make them first.
  void write(const std::string& rel, const std::string& text) { std::ofstream(dir_ / rel) << text; }
  void make_engine() {
    world =
        std::make_unique<testsupport::SceneWorld>(testsupport::WorldOptions().content_from(dir_).engine_classes_only());
    engine = world->engine.get();
    // Set before the first load, so that a complaint about Start itself would be recorded too.
    engine->on_report = [this](const std::string& m) { reports.push_back(m); };
    engine->load_scene("Start");
  }
  std::string scene() { return engine->scene()->name(); }

  fs::path dir_;
  std::unique_ptr<testsupport::SceneWorld> world;
  // Borrowed from world, and valid only until TearDown resets it.
  eng::Engine* engine = nullptr;
  std::vector<std::string> reports;
};

TEST_F(SceneJobTest, ABackgroundLoadRisesInStepsWhileTheOldSceneRunsThenReplacesIt) {
  // A small budget keeps the build from finishing in a frame or two, which the count of rises
  // below relies on.
  engine->set_scene_load_budget(16);
  const auto job = engine->load_scene_in_background(1);
  ASSERT_TRUE(job);
  EXPECT_EQ(job->scene_name(), "Many");
  EXPECT_EQ(job->build_index(), 1);
  std::vector<float> seen;
  int frames = 0;
  // The limit of 1000 frames turns a load that never finishes into a failed test rather than a
  // hang.
  while (!job->done() && frames < 1000) {
    // Checked before each frame while the job isn't done, so the swap may only happen inside the
    // frame call that also finishes the job.
    EXPECT_EQ(scene(), "Start") << "the old scene runs until the new one is built";
    EXPECT_TRUE(engine->scene()->find("Here"));
    engine->frame(1.0 / 60);
    ++frames;
    seen.push_back(job->progress());
  }
  ASSERT_TRUE(job->done());
  EXPECT_EQ(scene(), "Many");
  // The child of the last object in the file is there, so the list was built to its end.
  EXPECT_TRUE(engine->scene()->find_path("O199/C"));
  EXPECT_FALSE(engine->scene()->find("Here"));
  EXPECT_FALSE(engine->scene()->loading());
  int rises = 0;
  // Progress may stand still between two frames but must not fall.
  for (size_t i = 1; i < seen.size(); ++i) {
    EXPECT_GE(seen[i], seen[i - 1]) << "frame " << i;
    if (seen[i] > seen[i - 1]) ++rises;
  }
  EXPECT_GT(rises, 10) << "200 objects and their fields at 16 units a frame";
  EXPECT_FLOAT_EQ(seen.back(), 1);
  // The frame before it went live, it was fully built: a loading bar shows it full.
  ASSERT_GE(seen.size(), 2u);
  // The last reading is taken after the swap and is 1, so this is the one before it. With fewer
  // than two readings the unsigned index would wrap around, hence the ASSERT above.
  EXPECT_FLOAT_EQ(seen[seen.size() - 2], eng::SceneJob::built_progress);
  EXPECT_TRUE(reports.empty());
}

// Both ask for the same scene, so its name alone can't tell which of them brought it in. The job
// being cancelled and not done shows that it was the request, and that one frame was enough for
// it.
TEST_F(SceneJobTest, AChangeByNameIsImmediateAndCancelsBackgroundLoads) {
  const auto job = engine->load_scene_in_background("Many");
  engine->request_scene("Many");
  engine->frame(1.0 / 60);
  EXPECT_EQ(scene(), "Many");
  EXPECT_TRUE(job->cancelled());
  EXPECT_FALSE(job->done());
  engine->request_scene("Start");
  engine->frame(1.0 / 60);
  EXPECT_EQ(scene(), "Start");
}

// Index 1 is the large Many and index 0 the tiny Start, so the order of asking decides, not which
// is quicker to build.
TEST_F(SceneJobTest, TheFirstOfTwoLoadsReplacesTheSceneAndTheOtherIsCancelled) {
  const auto first = engine->load_scene_in_background(1);
  const auto second = engine->load_scene_in_background(0);
  for (int i = 0; i < 1000 && !first->finished(); ++i) engine->frame(1.0 / 60);
  EXPECT_TRUE(first->done());
  EXPECT_TRUE(second->cancelled());
  // More frames give the second load a chance to replace the scene if it were still alive.
  for (int i = 0; i < 10; ++i) engine->frame(1.0 / 60);
  EXPECT_EQ(scene(), "Many");
}

TEST_F(SceneJobTest, WhatCannotBeLoadedIsReportedAndTheGameStays) {
  struct Case {
    const char* what;
    // The two asks that expect a false result are refused at the call itself; the checks below are
    // the same for every case.
    std::function<void(eng::Engine&)> ask;
    std::vector<std::string> said;
  };
  const std::vector<Case> cases = {
      {"a name with no scene file",
       [](eng::Engine& e) { e.request_scene("Nowhere"); },
       {"Nowhere", "staying in 'Start'"}},
      {"a scene with bad data",
       [](eng::Engine& e) { e.request_scene("Broken"); },
       {"Broken", "NoSuchThing", "staying"}},
      {"an index not in the list", [](eng::Engine& e) { EXPECT_FALSE(e.load_scene_in_background(42)); }, {"42"}},
      {"a listed index whose file is missing",
       [](eng::Engine& e) { EXPECT_FALSE(e.load_scene_in_background(3)); },
       {"Missing"}},
      {"a background load of bad data",
       [](eng::Engine& e) { e.load_scene_in_background(2); },
       {"Broken", "NoSuchThing"}},
      {"a folder for a name", [](eng::Engine& e) { e.request_scene("../scenes/Start"); }, {"no scene named"}},
  };
  for (const Case& c : cases) {
    reports.clear();
    c.ask(*engine);
    // Enough frames for a background load to reach its bad data, and for a complaint repeated
    // every frame to show up as more than one report.
    for (int i = 0; i < 30; ++i) engine->frame(1.0 / 60);
    EXPECT_EQ(scene(), "Start") << c.what;
    EXPECT_TRUE(engine->scene()->find("Here")) << c.what << ": the old scene is whole";
    // An ASSERT, because reports[0] is read next.
    ASSERT_EQ(reports.size(), 1u) << c.what;
    for (const std::string& s : c.said)
      EXPECT_NE(reports[0].find(s), std::string::npos) << c.what << ": " << reports[0];
  }
  // A bad load leaves nothing half-built behind: the next good one goes through.
  engine->request_scene("Many");
  engine->frame(1.0 / 60);
  EXPECT_EQ(scene(), "Many");
}

// The list is loaded directly, without the engine. The last text is cut off in the middle, so for
// it only the file's name is expected in the message.
TEST_F(SceneJobTest, ABadSceneListIsRefusedWithItsPlace) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"scenes": [{"index": 0, "scene": "A"}, {"index": 0, "scene": "B"}]})", "given twice"},
      {R"({"scenes": [{"index": 0, "scene": "A"}, {"index": 1, "scene": "A"}]})", "listed twice"},
      {R"({"scenes": [{"index": -1, "scene": "A"}]})", "from 0"},
      {R"({"scenes": [{"index": 1}]})", "each entry"},
      {R"({"scenes": [{"index": 1, "scene": "../x"}]})", "plain file name"},
      {R"({"scene": []})", "expected"},
      {R"({"scenes": [)", "scenes.json"},
  };
  for (const auto& [text, part] : cases) {
    write("settings/scenes.json", text);
    // A new list for each text, so no entry from an earlier one can cause the refusal.
    eng::SceneList list;
    try {
      list.load(dir_ / "settings/scenes.json");
      ADD_FAILURE() << text << ": accepted";
    } catch (const eng::DataError& e) {
      EXPECT_NE(e.what().find(part), std::string::npos) << text << ": " << e.what();
      EXPECT_NE(e.what().find("scenes.json"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
