// A player who buys a tier and has the game killed the next moment keeps both the tier and its
// payment: the save file, opened afresh, holds both.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/ui.hpp"
#include "game/progress/keys.hpp"
#include "tests/support/scene_world.hpp"

namespace {

namespace fs = std::filesystem;

// In a child process: open the shop on the save in `dir`, tap tier 1's buy button, and die at
// once, without any exit-time save.
[[noreturn]] void buy_then_die(const fs::path& dir, bool buy) {
  auto* world =
      new testsupport::SceneWorld(testsupport::WorldOptions().saved_in(dir));  // never destroyed: the process is killed
  eng::Engine* engine = world->engine.get();
  engine->prefs().set<float>(game::keys::Coins, 30);
  engine->prefs().flush();
  engine->load_scene("ResistShop");
  engine->frame(1.0 / 60);
  if (buy) engine->ui().click(*engine->scene()->find_path("Canvas/Tiers/Tier1/Buy"));
  ::_exit(0);
}

TEST(TierPurchase, AKillRightAfterABuyKeepsTheTierAndItsPayment) {
  struct Case {
    bool buy;
    float coins;
  };
  for (const Case c : {Case{true, 5}, Case{false, 30}}) {
    const fs::path dir = fs::temp_directory_path() / ("voskari-tier-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) buy_then_die(dir, c.buy);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    {
      eng::PrefStore saved(dir / "save.db");
      EXPECT_EQ(saved.get<float>(game::keys::Coins, -1), c.coins) << "bought: " << c.buy;
      EXPECT_EQ(saved.get<float>(game::keys::ResistTiers.key(1), -1), c.buy ? 1.f : -1.f) << "bought: " << c.buy;
    }
    fs::remove_all(dir);
  }
}

}  // namespace
