// The services (ads, share sheet, screen capture) belong to the engine that holds them: a test's
// replacement reaches only its own engine, and it goes when that engine goes.
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/runtime.hpp"
#include "engine/services/services.hpp"
#include "engine/services/share_sheet.hpp"

namespace {

class CountedShareSheet final : public eng::ShareSheet {
 public:
  explicit CountedShareSheet(int& alive) : alive_(alive) { ++alive_; }
  ~CountedShareSheet() override { --alive_; }
  void share(const eng::ShareRequest&) override { ++shared; }
  int shared = 0;

 private:
  int& alive_;
};

eng::EngineOptions options() { return eng::EngineOptions{VOSKARI_CONTENT_DIR, "", 1, false}; }

TEST(Services, EachEngineHasItsOwnAndLetsThemGoWithIt) {
  int alive = 0;
  auto first = std::make_unique<eng::Runtime>(options());
  auto second = std::make_unique<eng::Runtime>(options());
  ASSERT_NE(&eng::services(*first), &eng::services(*second));

  auto sheet = std::make_unique<CountedShareSheet>(alive);
  CountedShareSheet* placed = sheet.get();
  eng::services(*first).share = std::move(sheet);
  EXPECT_EQ(&eng::share_sheet(*first), placed);  // what the game reaches is the test's
  EXPECT_EQ(eng::services(*second).share, nullptr);

  first.reset();
  EXPECT_EQ(alive, 0);  // gone with its engine, not kept for the next one
  // A new engine starts with none of them, wherever it is allocated.
  auto third = std::make_unique<eng::Runtime>(options());
  EXPECT_EQ(eng::services(*third).share, nullptr);
  EXPECT_EQ(eng::services(*third).ads, nullptr);
}

}  // namespace
