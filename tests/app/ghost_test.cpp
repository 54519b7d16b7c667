// The ghost of the best run: shown beside the hero when the run shares the best run's start, and
// only drawn, so that the run plays the same with it or without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/data/replay.hpp"
#include "tests/support/headless_run.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testsupport::Env;
using testsupport::read_file;
using testsupport::TempDir;
using testsupport::write_file;

const Env no_sound{{"SDL_AUDIODRIVER", "dummy"}, {"ALSOFT_DRIVERS", "null"}};

// Started, then a jump by the key, a slide: the best run the later runs race.
const char* const best_script = "0.5 key enter down\n0.55 key enter up\n4 key space down\n4.05 key space up\n"
                                "7 key s down\n7.3 key s up\n";
// A later run that jumps at another moment, so that the ghost and the hero part.
const char* const later_script = "0.5 key enter down\n0.55 key enter up\n2.5 key space down\n2.55 key space up\n";

json play(TempDir& dir, const std::string& label, const std::string& save, const std::string& script,
          std::vector<std::string> more = {}, const char* seconds = "2.8") {
  write_file(dir.path(label + ".script"), script);
  std::vector<std::string> args{"--headless", "--seconds", seconds, "--save-dir", save, "--script", dir.path(label + ".script"),
                                "--dump", dir.path(label + ".json")};
  args.insert(args.end(), more.begin(), more.end());
  const auto r = testsupport::run_program(args, no_sound, dir.path(label + ".out"), dir.path(label + ".err"));
  EXPECT_EQ(r.code, 0) << label << ": " << r.err;
  return json::parse(read_file(dir.path(label + ".json")));
}

const json& ghost_sprite(const json& dump) {
  return testsupport::object(dump, "Ghost")["components"]["SpriteRenderer"]["enabled"];
}

// The dump less the ghost's own objects and its switch.
json without_ghost(json d) {
  json kept = json::array();
  for (const json& o : d["objects"])
    if (o["name"] != "Ghost" && o["name"] != "GhostMark") kept.push_back(o);
  d["objects"] = kept;
  d["prefs"].erase("GhostOn");
  return d;
}

TEST(Ghost, RacesTheBestRunWithoutChangingTheRun) {
  TempDir dir("ghost");
  play(dir, "best", dir.path("save"), best_script, {}, "9");
  ASSERT_TRUE(fs::exists(dir.dir() / "save" / "replays" / "best.vsr"));
  for (const char* copy : {"on", "off", "seed"}) fs::copy(dir.path("save"), dir.path(copy), fs::copy_options::recursive);

  const json on = play(dir, "on", dir.path("on"), later_script);
  const json off = play(dir, "off", dir.path("off"), std::string("0 pref int GhostOn 0\n0 scene Game\n") + later_script);
  EXPECT_EQ(ghost_sprite(on), true) << "the best run shares this run's start: its ghost runs";
  EXPECT_EQ(ghost_sprite(off), false) << "switched off";
  EXPECT_TRUE(testsupport::active(on, "GhostMark"));
  EXPECT_FALSE(testsupport::active(off, "GhostMark"));
  // The hero jumped at 2.5 s; the best run ran on along the ground until 4 s: the ghost is on the
  // ground below the hero, at its side.
  const json hero = testsupport::object(on, "Character")["position"], ghost = testsupport::object(on, "Ghost")["position"];
  EXPECT_GT(hero[1].get<double>() - ghost[1].get<double>(), 15) << hero << " " << ghost;
  EXPECT_NEAR(hero[0].get<double>(), ghost[0].get<double>(), 3) << hero << " " << ghost;
  EXPECT_TRUE(without_ghost(on) == without_ghost(off)) << "the ghost changed the run";

  const json other = play(dir, "seed", dir.path("seed"), later_script, {"--seed", "2"});
  EXPECT_EQ(ghost_sprite(other), false) << "another seed lays another course: no ghost";
  EXPECT_FALSE(testsupport::active(other, "GhostMark"));
}

// The later run above lays its first section between 3.5 s and 4 s, where the best run laid it.
TEST(Ghost, GoesForTheRunOnceTheRunLaysASectionTheBestRunDidNot) {
  TempDir dir("ghost-parts");
  play(dir, "best", dir.path("save"), best_script, {}, "9");
  const fs::path best_file = dir.dir() / "save" / "replays" / "best.vsr";
  const eng::Replay best = eng::load_replay(best_file);
  ASSERT_FALSE(best.course.empty()) << "the best run's course is kept with it";

  // A dump just before the section, one after, and one after the switch went off and on again.
  const std::string script = later_script + std::string("3.5 dump {before}\n4.5 dump {after}\n") +
                             "5 call GhostSwitch GhostSwitch Toggle\n5.1 call GhostSwitch GhostSwitch Toggle\n"
                             "5.5 dump {again}\n";
  struct Case {
    const char* label;
    void (*edit)(eng::ReplaySection&);
    bool parts;
  };
  const Case cases[] = {
      {"same", [](eng::ReplaySection&) {}, false},
      {"other-section", [](eng::ReplaySection& s) { s.name += "b"; }, true},
      {"other-place", [](eng::ReplaySection& s) { s.x += 64; }, true},
  };
  std::vector<json> runs;
  for (const Case& c : cases) {
    const std::string save = dir.path(std::string("save-") + c.label);
    fs::copy(dir.path("save"), save, fs::copy_options::recursive);
    eng::Replay edited = best;
    c.edit(edited.course.front());
    std::string error;
    ASSERT_TRUE(eng::save_replay(edited, fs::path(save) / "replays" / "best.vsr", error)) << error;
    std::string with_files = script;
    for (const char* at : {"before", "after", "again"}) {
      const std::string mark = std::string("{") + at + "}";
      with_files.replace(with_files.find(mark), mark.size(), dir.path(std::string(c.label) + "-" + at + ".json"));
    }
    play(dir, c.label, save, with_files, {}, "6");
    for (const char* at : {"before", "after", "again"}) {
      const json d = json::parse(read_file(dir.path(std::string(c.label) + "-" + at + ".json")));
      const bool laid = testsupport::object(d, "LvlManager")["components"]["LvlManager"]["LvlsSpawned"] == 1;
      EXPECT_EQ(laid, std::string(at) != "before") << c.label << " " << at;
      const bool shown = !c.parts || !laid;
      EXPECT_EQ(ghost_sprite(d), shown) << c.label << " " << at;
      EXPECT_EQ(testsupport::active(d, "GhostMark"), shown) << c.label << " " << at;
      runs.push_back(without_ghost(d));
    }
  }
  for (size_t i = 3; i < runs.size(); ++i) EXPECT_TRUE(runs[i] == runs[i % 3]) << "the ghost changed the run: " << i;
}

}  // namespace
