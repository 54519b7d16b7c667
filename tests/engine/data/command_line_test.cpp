// The command line as parsed, without running anything (the program itself: cli_run_test.cpp).
#include <gtest/gtest.h>

#include <limits>

#include "app/cli.hpp"
#include "app/save_folder.hpp"

namespace voskari {
namespace {

// The first block checks what one flag leaves at its default, the second sets nearly every value
// at once, and the last two show flags that work without --headless.
TEST(CommandLine, DefaultsAndValues) {
  const Options d = parse_command_line({"--headless"});
  EXPECT_TRUE(d.headless);
  EXPECT_EQ(d.scene, "Game");
  EXPECT_EQ(d.fps, 60);
  EXPECT_EQ(d.seed, 1u);
  // Each of these is an optional that counts as true once it holds a value, so a single one set by
  // default would fail the line.
  EXPECT_FALSE(d.save_dir || d.content_dir || d.script || d.dump || d.seconds || d.frames);
  // Neither --seconds nor --frames was given, so the count is 10 s times the default 60 fps.
  EXPECT_EQ(headless_frame_count(d), 600);  // the 10 s default

  // The flags mix both spellings, "--seconds=2.5" joined and the rest with the value as the next
  // argument. The seed is 2^64 - 1, the largest 64-bit unsigned value, which a signed or
  // floating-point step on the way would lose. A lone "-" after --dump must be taken as its value,
  // not as a flag.
  const Options o = parse_command_line({"--headless", "--scene", "Menu", "--seconds=2.5", "--fps", "50", "--seed",
                                        "18446744073709551615", "--save-dir", "/tmp/s", "--content", "/tmp/c",
                                        "--script", "a.txt", "--dump", "-", "--realtime"});
  EXPECT_EQ(o.scene, "Menu");
  EXPECT_EQ(*o.seconds, 2.5);
  EXPECT_EQ(o.fps, 50);
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.save_dir->string(), "/tmp/s");
  EXPECT_EQ(o.content_dir->string(), "/tmp/c");
  EXPECT_EQ(*o.script, "a.txt");
  EXPECT_EQ(*o.dump, "-");
  EXPECT_TRUE(o.realtime);
  // 2.5 s at 50 fps is 125 frames.
  EXPECT_EQ(headless_frame_count(o), 125);

  EXPECT_TRUE(parse_command_line({"--help"}).help);
  const Options w = parse_command_line({"--screenshot", "shot.png", "--seconds", "3"});
  EXPECT_FALSE(w.headless);
  EXPECT_EQ(*w.screenshot, "shot.png");
}

TEST(CommandLine, FrameCountReachesTheRequestedTime) {
  struct Case {
    std::vector<std::string> args;
    int64_t frames;
  };
  // In the rows with huge times, 1e300 times 1000 is still a finite double, but the largest double
  // times 1000 overflows to infinity. Converting either to int64_t directly is undefined
  // behaviour, so the limit has to be applied before the conversion.
  const Case cases[] = {
      {{"--headless", "--frames", "7"}, 7},
      {{"--headless", "--frames", "0"}, 0},
      {{"--headless", "--seconds", "0"}, 0},
      {{"--headless", "--seconds", "1"}, 60},
      {{"--headless", "--seconds", "0.01"}, 1},  // a part of a frame still runs one
      {{"--headless", "--seconds", "1", "--fps", "30"}, 30},
      {{"--headless", "--seconds", "0.1", "--fps", "30"}, 3},
      {{"--headless", "--seconds", "1", "--fps", "1000"}, 1000},
      // Past what a run could ever reach: the count stays the largest there is, never wraps.
      {{"--headless", "--seconds", "1e300", "--fps", "1000"}, std::numeric_limits<int64_t>::max()},
      {{"--headless", "--seconds", "1.7976931348623157e308", "--fps", "1000"}, std::numeric_limits<int64_t>::max()},
      {{"--headless", "--frames", "9223372036854775807"}, std::numeric_limits<int64_t>::max()},
  };
  for (const Case& c : cases) EXPECT_EQ(headless_frame_count(parse_command_line(c.args)), c.frames) << c.args.back();
}

// Numbers are refused at the edge of their type as well as for their form: 9223372036854775808 is
// one more than the largest --frames value accepted in the test above, and the twenty nines exceed
// 2^64 - 1.
TEST(CommandLine, BadFlagsSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    // A part of the message is enough, since it is searched for within the whole text.
    const char* message;
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown flag '--bogus'"},
      {{"--headless", "extra"}, "unexpected argument 'extra'"},
      {{"--headless", "--frames"}, "--frames needs a value"},
      {{"--headless", "--frames", "ten"}, "--frames expects a whole number of frames, got 'ten'"},
      {{"--headless", "--frames", "-1"}, "--frames must be 0 or more"},
      {{"--headless", "--frames", "1.5"}, "--frames expects a whole number"},
      {{"--headless", "--seconds", "abc"}, "--seconds expects a number, got 'abc'"},
      {{"--headless", "--seconds", "-2"}, "--seconds must be 0 or more"},
      {{"--headless", "--seconds", "inf"}, "--seconds expects a number"},
      {{"--headless", "--seconds", "1", "--frames", "2"}, "not both"},
      {{"--headless", "--fps", "0"}, "--fps must be at least 3"},
      {{"--headless", "--fps", "x"}, "--fps expects a number"},
      {{"--headless", "--fps", "1000.5"}, "--fps must be at most 1000"},
      {{"--headless", "--fps", "1e12", "--seconds", "1"}, "--fps must be at most 1000"},
      {{"--headless", "--fps", "1e300"}, "--fps must be at most 1000"},
      {{"--headless", "--frames", "9223372036854775808"}, "--frames expects a whole number"},
      {{"--headless", "--script", ""}, "--script needs a file name"},
      {{"--headless", "--dump="}, "--dump needs a file name"},
      {{"--headless", "--seed", "-1"}, "--seed expects a whole number"},
      {{"--headless", "--seed", "99999999999999999999"}, "--seed expects a whole number"},
      {{"--headless", "--scene", ""}, "--scene needs a scene name"},
      {{"--headless", "--headless=yes"}, "--headless takes no value"},
      {{"--headless", "--screenshot", "a.png", "--seconds", "1"}, "--screenshot needs the window"},
      {{"--screenshot", "a.png"}, "--screenshot needs --seconds"},
      {{"--fps", "30"}, "--fps is for --headless runs"},
      {{"--realtime"}, "--realtime is for --headless runs"},
      {{"--max-fps", "2"}, "--max-fps must be from 5 to 1000"},
      {{"--headless", "--max-fps", "30"}, "--max-fps is for the window"},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    SCOPED_TRACE(joined);
    try {
      parse_command_line(c.args);
      // Reached only when the parser returned normally; without it a bad command line that was
      // accepted would pass unnoticed.
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// An absolute data folder wins, otherwise .local/share under an absolute home is used, and with
// neither the result is an empty path. A home of "home" is relative and so counts as none.
TEST(CommandLine, DefaultSaveFolderFollowsTheXdgRule) {
  struct Case {
    const char* xdg_data_home;  // null: unset
    const char* home;
    const char* folder;  // "" when there is none
  };
  const Case cases[] = {
      {nullptr, "/home/ana", "/home/ana/.local/share/Voskari/Voskari"},
      {"", "/home/ana", "/home/ana/.local/share/Voskari/Voskari"},  // empty counts as unset, not as "/"
      {"/data/ana", "/home/ana", "/data/ana/Voskari/Voskari"},
      {"/data/ana/", "/home/ana", "/data/ana/Voskari/Voskari"},
      {"data", "/home/ana", "/home/ana/.local/share/Voskari/Voskari"},  // relative: ignored
      {"/data/ana", nullptr, "/data/ana/Voskari/Voskari"},
      {nullptr, nullptr, ""},
      {"", "", ""},
      {nullptr, "home", ""},
  };
  for (const Case& c : cases) {
    // A std::string can't be built from a null pointer, so unset values are replaced by a word
    // before they are joined.
    SCOPED_TRACE(std::string(c.xdg_data_home ? c.xdg_data_home : "(unset)") + " " + (c.home ? c.home : "(unset)"));
    EXPECT_EQ(xdg_save_folder(c.xdg_data_home, c.home).string(), c.folder);
  }
}

}  // namespace
}  // namespace voskari
