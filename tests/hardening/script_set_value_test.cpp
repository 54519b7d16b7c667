// A script's `set` takes the rest of the line as its JSON VALUE, strings inside lists included:
// the soak freezes the hero's fall with a list of constraint names.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/data/script.hpp"

namespace {

TEST(ScriptSetValue, TakesJsonWithQuotedStringsAsTheRestOfTheLine) {
  struct Case {
    std::string line;
    nlohmann::json value;
  } cases[] = {
      {R"(1 set Character Rigidbody2D constraints ["freeze_rotation", "freeze_y"])",
       nlohmann::json::array({"freeze_rotation", "freeze_y"})},
      {R"(1 set "Main Camera" Camera background "#8fd3ff")", "#8fd3ff"},
      {R"(1 set Sign Text text "a \"quoted\" word"  # a comment after it)", "a \"quoted\" word"},
      {R"(1 set Sign Text text ["x",1,{"k":"v"}])", nlohmann::json::parse(R"(["x",1,{"k":"v"}])")},
  };
  for (const Case& c : cases) {
    const eng::Script s = eng::parse_script(c.line + "\n", "case.txt");
    ASSERT_EQ(s.actions.size(), 1u) << c.line;
    ASSERT_TRUE(s.actions[0].value) << c.line;
    EXPECT_EQ(*s.actions[0].value, c.value) << c.line;
    EXPECT_EQ(s.actions[0].args.size(), 3u) << c.line;
  }
}

}  // namespace
