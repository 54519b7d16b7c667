// Where the program starts, and the window's size flag.
#include <gtest/gtest.h>

#include "app/cli.hpp"

namespace voskari {
namespace {

// Checks how parse_command_line chooses the starting scene and the window size, and which sizes it
// refuses. The default scene depends on --headless, and a scene named with --scene wins over
// either default.
TEST(StartScene, TheWindowOpensOnTheMenuHeadlessRunsOnTheRun) {
  EXPECT_EQ(parse_command_line({}).scene, "Menu");
  EXPECT_EQ(parse_command_line({"--headless"}).scene, "Game");
  EXPECT_EQ(parse_command_line({"--scene", "Stats"}).scene, "Stats");
  EXPECT_EQ(parse_command_line({"--headless", "--scene", "Menu"}).scene, "Menu");
}

TEST(StartScene, WindowSize) {
  const Options d = parse_command_line({});
  EXPECT_EQ(d.window_width, 1280);
  EXPECT_EQ(d.window_height, 720);
  const Options o = parse_command_line({"--window", "720x1280"});
  EXPECT_EQ(o.window_width, 720);
  EXPECT_EQ(o.window_height, 1280);
  // Refused in turn: a missing height, no numbers, a size too small, a negative height, a width
  // too large, and a window size together with --headless, where the same 720x1280 accepted above
  // is an error.
  for (const auto& bad : std::vector<std::vector<std::string>>{{"--window", "720"},
                                                               {"--window", "x"},
                                                               {"--window", "10x10"},
                                                               {"--window", "720x-5"},
                                                               {"--window", "99999x720"},
                                                               {"--headless", "--window", "720x1280"}})
    EXPECT_THROW(parse_command_line(bad), UsageError) << bad[1];
}

}  // namespace
}  // namespace voskari
