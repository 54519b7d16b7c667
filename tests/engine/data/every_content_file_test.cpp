// Every file of the shipped content, damaged in each of the common ways (gone, empty, cut off half
// way, a value of the wrong kind where an object belongs), is refused with a message that names it,
// and never crashes. References to sprites, sounds and scenes that don't exist are refused the same
// way. The probes load the file through the path the game uses for its kind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/session.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/fields.hpp"
#include "tests/support/scene_world.hpp"

namespace {

namespace fs = std::filesystem;

// wrong_type is well-formed JSON of the wrong shape, so it gets past the parser and tests the
// checks behind it; empty and truncated test the parser itself.
enum class Fault { missing, empty, truncated, wrong_type };
const char* fault_name(Fault f) {
  switch (f) {
    case Fault::missing: return "missing";
    case Fault::empty: return "empty";
    case Fault::truncated: return "truncated";
    case Fault::wrong_type: return "wrong type";
  }
  // Reached only for a value outside the enum; the switch has no default, so a compiler can warn
  // when a new fault has no name.
  return "?";
}

// Binary mode keeps the bytes exact, so writing the result back restores the file as it was. A
// file that can't be opened reads as "".
std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stream is a temporary, closed at the end of the statement, so the text is written out before
// the next load reads it. An existing file is replaced and a removed one is made again.
void write_all(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// The files a player could damage: everything the game reads as data.
std::vector<std::string> data_files() {
  std::vector<std::string> out;
  // The names come from the shipped folder, not from the damaged copy, so the Probe.json that
  // probe() writes is never in the list.
  const fs::path root = VOSKARI_CONTENT_DIR;
  for (const char* folder : {"scenes", "templates", "animations", "settings", "sections"})
    for (const auto& e : fs::directory_iterator(root / folder))
      if (e.path().extension() == ".json" || e.path().extension() == ".tmj")
        out.push_back(std::string(folder) + "/" + e.path().filename().string());
  // A directory is listed in no fixed order; sorting makes each run go through the files alike.
  std::sort(out.begin(), out.end());
  return out;
}

// A template with parameters is loaded by a shipped scene that places it with its values: the scene
// that names it, or one that places a template naming it.
std::string scene_placing(const std::string& name, int depth = 0) {
  const fs::path root = VOSKARI_CONTENT_DIR;
  const std::string mention = "\"template\": \"" + name + "\"";
  for (const char* folder : {"scenes", "templates"})
    for (const auto& e : fs::directory_iterator(root / folder))
      if (e.path().extension() == ".json" && read_all(e.path()).find(mention) != std::string::npos) {
        if (std::string(folder) == "scenes") return e.path().stem().string();
        if (depth < 4)
          if (std::string s = scene_placing(e.path().stem().string(), depth + 1); !s.empty()) return s;
      }
  return "";
}

bool has_parameters(const std::string& name) {
  const fs::path shipped = fs::path(VOSKARI_CONTENT_DIR) / "templates" / (name + ".json");
  return fs::exists(shipped) && read_all(shipped).find("\"parameters\"") != std::string::npos;
}

class EveryContentFile : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test programs running at the same time out of each other's folder. A
    // leftover with the same id is removed first, because fs::copy fails on files that already
    // exist.
    dir_ = fs::temp_directory_path() / ("voskari_every_file_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::copy(VOSKARI_CONTENT_DIR, dir_, fs::copy_options::recursive);
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  // Loads what uses `rel` the way the game does; returns the DataError's message, or "" if none.
  static std::string probe(const std::string& rel) {
    const fs::path p(rel);
    const std::string folder = p.parent_path().string(), name = p.stem().string();
    try {
      testsupport::SceneWorld world(testsupport::WorldOptions().content_from(dir_));
      eng::Engine& e = *world.engine;
      if (folder == "scenes") {
        e.load_scene(name);
      } else if (folder == "templates" && has_parameters(name)) {
        const std::string scene = scene_placing(name);
        if (scene.empty()) return "no shipped scene places " + name;
        e.load_scene(scene);
      } else if (folder == "templates" || folder == "sections") {
        write_all(dir_ / "scenes" / "Probe.json", R"({"base": "Game", "objects": [{"template": ")" + name + R"("}]})");
        e.load_scene("Probe");
      } else if (folder == "animations") {
        write_all(dir_ / "scenes" / "Probe.json",
                  R"({"objects": [{"name": "P", "components": [{"type": "SpriteRenderer", "sprite": "white"},
                      {"type": "Animator", "controller": ")" + name + R"("}]}]})");
        e.load_scene("Probe");
      } else {
        voskari::check_settings(e);
        e.load_scene("Menu");
      }
      for (int i = 0; i < 3; ++i) e.frame(1.0 / 60);
    } catch (const eng::DataError& e) {
      return e.what();
    }
    return "";
  }

  static fs::path dir_;
};
fs::path EveryContentFile::dir_;

TEST_F(EveryContentFile, EachDamageIsRefusedNamingTheFile) {
  const auto files = data_files();
  // A wrong or empty folder would otherwise let the loop below pass without checking anything.
  ASSERT_GT(files.size(), 50u);
  int checked = 0;
  for (const std::string& rel : files) {
    const fs::path p = dir_ / rel;
    const std::string good = read_all(p);
    // The undamaged file must load first, or a complaint further down could come from something
    // other than the damage.
    ASSERT_EQ(probe(rel), "") << rel << " should load as shipped";
    for (Fault f : {Fault::missing, Fault::empty, Fault::truncated, Fault::wrong_type}) {
      // scenes.json lists the scenes; without it the game still knows every scene by its name.
      if (f == Fault::missing && rel == "settings/scenes.json") continue;
      if (f == Fault::missing) fs::remove(p);
      if (f == Fault::empty) write_all(p, "");
      if (f == Fault::truncated) write_all(p, good.substr(0, good.size() / 2));
      if (f == Fault::wrong_type) write_all(p, "[1, 2, 3]");
      const std::string message = probe(rel);
      // Put back before the checks, so that the next fault starts from a whole file whatever they
      // find. This also brings back a removed file.
      write_all(p, good);
      ++checked;
      const std::string stem = fs::path(rel).stem().string();
      EXPECT_NE(message, "") << rel << " " << fault_name(f) << ": loaded without a complaint";
      EXPECT_NE(message.find(stem), std::string::npos)
          << rel << " " << fault_name(f) << ": the message does not name it: " << message;
      EXPECT_LT(message.size(), 800u) << rel << " " << fault_name(f) << ": " << message;
    }
  }
  // With at least 51 files and four faults each there are 204 checks, less the one skipped for
  // scenes.json: 203.
  EXPECT_GT(checked, 200);
}

TEST_F(EveryContentFile, MissingSpritesSoundsAndScenesAreRefusedWithTheirPlace) {
  struct Case {
    const char* what;
    std::string scene;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"a sprite that does not exist",
       R"({"objects": [{"name": "Rock", "components": [{"type": "SpriteRenderer", "sprite": "no_such_sprite"}]}]})",
       {"Probe.json", "Rock", "sprite", "no_such_sprite"}},
      {"a sound that does not exist",
       R"({"objects": [{"name": "Horn", "components": [{"type": "AudioSource", "clip": "no_such_sound"}]}]})",
       {"Probe.json", "Horn", "clip", "no_such_sound"}},
      {"a template that does not exist",
       R"({"objects": [{"name": "Gate", "template": "NoSuchTemplate"}]})",
       {"Probe.json", "Gate", "NoSuchTemplate"}},
      {"an animation that does not exist",
       R"({"objects": [{"name": "Bird", "components": [{"type": "SpriteRenderer", "sprite": "white"},
           {"type": "Animator", "controller": "no_such_animation"}]}]})",
       {"Probe.json", "Bird", "controller", "no_such_animation"}},
  };
  for (const Case& c : cases) {
    write_all(dir_ / "scenes" / "Probe.json", c.scene);
    std::string message;
    try {
      testsupport::SceneWorld world(testsupport::WorldOptions().content_from(dir_));
      eng::Engine& e = *world.engine;
      e.load_scene("Probe");
    } catch (const eng::DataError& e) {
      message = e.what();
    }
    for (const std::string& part : c.expected)
      EXPECT_NE(message.find(part), std::string::npos) << c.what << ": '" << part << "' not in: " << message;
  }
}

}  // namespace
