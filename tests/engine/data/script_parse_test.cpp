/*
 * Checks how the text of a script becomes timed actions, without running any of them. parse_script
 * takes the text and a name to use in messages, and gives actions in the order of their lines,
 * with values already converted. load_script starts from a path instead, and check_output_files
 * looks over the dump targets of a script already parsed. All three report trouble by throwing
 * ScriptError, with the file's name at the start of the message. Most tests are tables of lines
 * run through one loop.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/data/script.hpp"
#include "engine/input/keys.hpp"

namespace eng {
namespace {

using Kind = ScriptAction::Kind;

// args holds the words after the action, but not the value of a set or pref, which is kept
// converted in a field of its own. Axis and key keep their last word in args as well.
struct GoodLine {
  const char* line;
  double time;
  Kind kind;
  std::vector<std::string> args;
};

TEST(ScriptParse, GoodLinesGiveTheirAction) {
  // Words are split at spaces and tabs, and quotes keep a word with spaces together. A carriage
  // return at the end is dropped, so files with Windows line ends work. Times may have a sign or
  // an exponent: "+2" is 2 and "1e1" is 10.
  const GoodLine cases[] = {
      {"0 press Jump", 0, Kind::press, {"Jump"}},
      {"  1.5\trelease   Jump   # let go", 1.5, Kind::release, {"Jump"}},
      {"1 press Jump\r", 1, Kind::press, {"Jump"}},
      {"1 press Jump#2", 1, Kind::press, {"Jump#2"}},  // only a '#' that starts a word is a comment
      {"+2 axis Horizontal -1", 2, Kind::axis, {"Horizontal", "-1"}},
      {"1e1 scene Menu", 10, Kind::scene, {"Menu"}},
      {"3 call \"Main Camera\" Camera Shake", 3, Kind::call, {"Main Camera", "Camera", "Shake"}},
      {"3 call Hero PlatformerCharacter2D Jump", 3, Kind::call, {"Hero", "PlatformerCharacter2D", "Jump"}},
      {"4 key space down", 4, Kind::key, {"space", "down"}},
      {"4 key left_shift up", 4, Kind::key, {"left_shift", "up"}},
      {"5 click StartButton", 5, Kind::click, {"StartButton"}},
      {"6 pref int Coins -3", 6, Kind::pref_int, {"Coins"}},
      {"6 pref float Volume 0.5", 6, Kind::pref_float, {"Volume"}},
      {"6 pref delete-all", 6, Kind::pref_delete_all, {}},
      {"7 dump -", 7, Kind::dump, {"-"}},
      {"7 dump \"out dir/state.json\"", 7, Kind::dump, {"out dir/state.json"}},
      {"8 set Hero Mover speed 2.5", 8, Kind::set, {"Hero", "Mover", "speed"}},
  };
  for (const GoodLine& c : cases) {
    SCOPED_TRACE(c.line);
    const Script s = parse_script(c.line, "s.txt");
    ASSERT_EQ(s.actions.size(), 1u);
    const ScriptAction& a = s.actions[0];
    // Compared exactly, which works because 1.5 and the whole numbers in the table have exact
    // doubles.
    EXPECT_EQ(a.time, c.time);
    EXPECT_EQ(a.kind, c.kind);
    EXPECT_EQ(a.args, c.args);
    EXPECT_EQ(a.line, 1);
  }
}

TEST(ScriptParse, ValuesAreParsedUpFront) {
  // The value of a set is the rest of the line up to a comment, read as JSON, so "[1, 2]" needs no
  // quotes in spite of its space. A text value does need them.
  const Script s = parse_script(
      "1 set Hero Mover speed [1, 2]   # a list with spaces\n"
      "1 set Hero SpriteRenderer color \"#ff0000\"\n"
      "1 set Hero Mover target null\n"
      "1 set Hero Mover on true\n"
      "2 pref int Coins -3\n"
      "2 pref float Volume 0.25\n"
      "2 axis Horizontal -0.5\n"
      "2 key space down\n"
      "2 key a up\n",
      "s.txt");
  ASSERT_EQ(s.actions.size(), 9u);
  EXPECT_EQ(*s.actions[0].value, nlohmann::json::parse("[1, 2]"));
  EXPECT_EQ(*s.actions[1].value, nlohmann::json("#ff0000"));  // '#' inside quotes is text
  // A JSON null is still a value: the pointer-like value must be there to be read, and it holds
  // null.
  EXPECT_TRUE(s.actions[2].value->is_null());
  EXPECT_EQ(*s.actions[3].value, nlohmann::json(true));
  EXPECT_EQ(s.actions[4].integer, -3);
  EXPECT_EQ(s.actions[5].number, 0.25);
  EXPECT_EQ(s.actions[6].number, -0.5);
  // integer has two uses: the number for a pref int, and the code of the key for a key action,
  // whose direction is in down.
  EXPECT_EQ(s.actions[7].integer, static_cast<int>(Key::space));
  EXPECT_TRUE(s.actions[7].down);
  EXPECT_EQ(s.actions[8].integer, static_cast<int>(Key::a));
  EXPECT_FALSE(s.actions[8].down);
}

TEST(ScriptParse, CommentsAndBlankLinesCountAsLinesButHoldNoAction) {
  const Script s = parse_script("# a scenario\n\n   \n\t# indented comment\n2 press Jump\n\n3 release Jump", "s.txt");
  ASSERT_EQ(s.actions.size(), 2u);
  EXPECT_EQ(s.actions[0].line, 5);
  EXPECT_EQ(s.actions[1].line, 7);
  EXPECT_EQ(s.actions[1].source, "3 release Jump");
  EXPECT_TRUE(parse_script("", "s.txt").actions.empty());
  EXPECT_TRUE(parse_script("\n\n# only comments\n", "s.txt").actions.empty());
}

struct BadLine {
  std::string line;
  const char* message;  // part of the message after "s.txt:3: "
};

TEST(ScriptParse, BadLinesNameTheFileLineAndProblem) {
  // "-1" and "nan" can be read as numbers but are no time to act at. 99999999999 is beyond a
  // 32-bit int, and 1e39 beyond the largest float, about 3.4e38, though a double would hold it.
  // Action names are matched by case, so "Press" is unknown.
  const BadLine cases[] = {
      {"abc press Jump", "expected a time in seconds"},
      {"-1 press Jump", "expected a time in seconds"},
      {"nan press Jump", "expected a time in seconds"},
      {"1s press Jump", "expected a time in seconds"},
      {"1", "a time needs an action"},
      {"1 jump", "unknown action 'jump'"},
      {"1 Press Jump", "unknown action 'Press'"},
      {"1 press", "missing words: expected press BUTTON"},
      {"1 press Jump Slide", "too many words: expected press BUTTON"},
      {"1 call Hero Mover", "missing words: expected call OBJECT COMPONENT OPERATION"},
      {"1 call Hero Mover Go Now", "too many words"},
      {"1 set Hero Mover speed", "missing words: expected set OBJECT COMPONENT FIELD VALUE"},
      {"1 set Hero Mover speed fast", "VALUE is not valid JSON: fast"},
      {"1 set Hero Mover speed [1, 2", "VALUE is not valid JSON"},
      {"1 axis Horizontal left", "expected a number for the axis value, got 'left'"},
      {"1 axis Horizontal", "missing words"},
      {"1 key spacebar down", "unknown key 'spacebar'"},
      {"1 key space pressed", "expected down or up"},
      {"1 click", "missing words: expected click OBJECT"},
      {"1 pref", "missing words"},
      {"1 pref int Coins", "missing words: expected pref int KEY VALUE"},
      {"1 pref int Coins 1.5", "expected a whole number for the value, got '1.5'"},
      {"1 pref int Coins 99999999999", "expected a whole number"},
      {"1 pref float Volume loud", "expected a number for the value, got 'loud'"},
      {"1 pref float Volume 1e39", "too large"},
      {"1 pref bool Coins 1", "expected pref int, pref float or pref delete-all"},
      {"1 pref delete-all now", "too many words"},
      {"1 scene", "missing words: expected scene NAME"},
      {"1 dump", "missing words: expected dump FILE"},
      {"1 click \"Main Camera", "not closed"},
      {"1 click \"Main\"Camera", "a space must follow the quoted word"},
      // A value nested without end is refused when read, not when a message would print it.
      {"1 set Hero Mover speed " + std::string(100000, '['), "nested deeper than 64 levels"},
      {"1 set Hero Mover speed [" + std::string(5000, '1') + "x]", "VALUE is not valid JSON: [111"},
  };
  for (const BadLine& c : cases) {
    // Cut short because one line holds 100000 brackets, which would flood the output of a failure.
    SCOPED_TRACE(c.line.substr(0, 80));
    // The comment and the empty line put the bad line third, so the number in the message is right
    // only if both were counted.
    const std::string text = std::string("# header\n\n") + c.line + "\n5 press Jump\n";
    try {
      parse_script(text, "s.txt");
      ADD_FAILURE() << "parsed without error";
    } catch (const ScriptError& e) {
      const std::string m = e.what();
      // rfind with position 0 can match only at the start, so this asks whether the message begins
      // with the place.
      EXPECT_EQ(m.rfind("s.txt:3: ", 0), 0u) << m;
      EXPECT_NE(m.find(c.message), std::string::npos) << m;
      EXPECT_LT(m.size(), 400u) << "one short line, however long the script's line";
    }
  }
}

TEST(ScriptParse, UnreadableFileIsAScriptError) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("voskari_script_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  struct Case {
    std::string path;
    const char* message;
  };
  // The folder made above exists, so it must be told apart from a missing file. /dev/zero opens
  // and never ends, so only a limit on the amount read can stop it.
  const Case cases[] = {
      {"/nonexistent/dir/script.txt", "there is no script file of that name"},
      {folder.string(), "is a folder, not a script file"},
      {"/dev/zero", "longer than 16 MiB"},  // read to a bound, not until memory runs out
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      load_script(c.path);
      ADD_FAILURE() << "loaded";
    } catch (const ScriptError& e) {
      const std::string m = e.what();
      // Only the path stands in front, with no line number, as the trouble is with the file and
      // not with a line in it.
      EXPECT_EQ(m.rfind(c.path + ": ", 0), 0u) << m;
      EXPECT_NE(m.find(c.message), std::string::npos) << m;
    }
  }
  std::filesystem::remove_all(folder);
}

TEST(ScriptParse, DumpFilesAreCheckedBeforeTheRun) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("voskari_dumps_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "old.json") << "{}";
  const std::string f = folder.string();
  struct Case {
    std::string target;
    const char* message;  // null: fine
  };
  // A missing file in an existing folder is fine, but missing folders are not made. In the last
  // case the parent is there but is a file.
  const Case cases[] = {
      {"-", nullptr},
      {f + "/new.json", nullptr},
      {f + "/old.json", nullptr},  // overwritten
      {"/dev/null", nullptr},
      {f + "/no/such/dir/d.json", "there is no folder '"},
      {f, "it is a folder"},
      {f + "/", "it names a folder, not a file"},
      {f + "/old.json/d.json", "old.json' is not a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const Script s = parse_script("0 dump -\n# a comment\n1 dump \"" + c.target + "\"\n", "s.txt");
    try {
      check_output_files(s);
      // Reached only if the check accepted the target, which is right only for cases with no
      // message.
      EXPECT_EQ(c.message, nullptr) << "accepted";
    } catch (const ScriptError& e) {
      const std::string m = e.what();
      // An ASSERT, because a null message must not reach find() below.
      ASSERT_NE(c.message, nullptr) << m;
      EXPECT_EQ(m.rfind("s.txt:3: cannot write the dump to '" + c.target + "': ", 0), 0u) << m;
      EXPECT_NE(m.find(c.message), std::string::npos) << m;
    }
  }
  // Opening the file for writing as a trial would have emptied it, and get() would then give end
  // of file instead of the brace.
  EXPECT_EQ(std::ifstream(folder / "old.json").get(), '{') << "checking leaves an existing file as it was";
  EXPECT_FALSE(std::filesystem::exists(folder / "new.json")) << "checking makes no file";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace eng
