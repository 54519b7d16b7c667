// The main menu: its world-space sprite buttons through real pointer events, its read-outs, and the
// screens still to be filled in with their way back.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui.hpp"
#include "game/progress/keys.hpp"
#include "game/scenes/MenuButtons.hpp"
#include "tests/game/game_world.hpp"

namespace {

using eng::PointerEvent;

class Menu : public ::testing::Test {
 protected:
  void SetUp() override {
    w.prefs().set<int>(game::keys::TutorialIsFinished, 1);  // play goes to the run, not the tutorial
    w.engine->load_scene("Menu");
    w.frame();
  }
  // Screen point of a button. The offset is in world units and is added before the camera projects
  // the sum, so {0, 200} means 200 units along y in the scene, not 200 pixels.
  eng::Vec2 on(const std::string& name, eng::Vec2 offset = {}) {
    const eng::Camera* cam = eng::Camera::main(w.scene());
    return cam->world_to_screen(w.find(button_path(name)).position() + offset, w.engine->ui().screen_width(),
                                w.engine->ui().screen_height());
  }
  // Sends one event and runs a frame, so that the event has been handled when the caller checks.
  void pointer(PointerEvent::Kind k, eng::Vec2 at) {
    w.engine->input().pointer_event({k, 0, at});
    w.frame();
  }
  std::string sprite(const std::string& name) { return w.get<eng::SpriteRenderer>(button_path(name)).sprite_name(); }
  // Play, shop, stats and quit stand together, so that the settings panel can put them aside.
  static std::string button_path(const std::string& name) { return "MenuButtons/" + name; }
  gametest::GameWorld w;
};

TEST_F(Menu, PressAndReleaseOverAButtonChangesScene) {
  for (const auto& [button, scene] :
       std::vector<std::pair<std::string, std::string>>{{"Play", "Game"}, {"Shop", "MainShop"}, {"Stats", "Stats"}}) {
    // SetUp leaves the first round in the menu; later rounds start in the scene that the button
    // before them opened, so the menu is loaded again.
    if (w.scene().name() != "Menu") w.engine->load_scene("Menu");
    w.frame();
    // Taken before the press, as the pressed sprite is expected to be this name with a suffix,
    // such as mn_play and mn_play_pressed.
    const std::string normal = sprite(button);
    pointer(PointerEvent::Kind::down, on(button));
    EXPECT_EQ(sprite(button), normal + "_pressed") << button << ": the pressed look while held";
    EXPECT_EQ(w.scene().name(), "Menu") << button << ": nothing on press";
    // Let go 3 units off in x and y from the point of the press: still over the button, so a small
    // slip counts as a click.
    pointer(PointerEvent::Kind::up, on(button, {3, -3}));
    EXPECT_EQ(w.scene().name(), scene) << button;
  }
}

TEST_F(Menu, SlidingOffBeforeTheReleaseCancels) {
  pointer(PointerEvent::Kind::down, on("Play"));
  pointer(PointerEvent::Kind::move, on("Play", {0, 200}));
  pointer(PointerEvent::Kind::up, on("Play", {0, 200}));
  // The extra 0.2 seconds would show a scene change that comes late.
  w.run(0.2);
  EXPECT_EQ(w.scene().name(), "Menu");
  EXPECT_EQ(sprite("Play"), "mn_play") << "the normal look again";
  // Pressed elsewhere and released over it: not a click either.
  pointer(PointerEvent::Kind::down, on("Play", {0, 200}));
  pointer(PointerEvent::Kind::up, on("Play"));
  EXPECT_EQ(w.scene().name(), "Menu");
}

TEST_F(Menu, QuitPlaysTheClickThenAsksTheProgramToClose) {
  pointer(PointerEvent::Kind::down, on("Quit"));
  EXPECT_FALSE(w.engine->quit_requested());
  pointer(PointerEvent::Kind::up, on("Quit"));
  EXPECT_TRUE(w.get<eng::AudioSource>("HitSound").is_playing());
  EXPECT_EQ(w.scene().name(), "Menu");
  // The request may come some time after the click sound has begun, so the game is run for half a
  // second before looking for it.
  w.run(0.5);
  EXPECT_TRUE(w.engine->quit_requested());
}

TEST_F(Menu, QuitWithoutTheClickSoundStillCloses) {
  w.get<game::ButtonQUIT>("MenuButtons/Quit").LeavesSource = {};
  // No frame is run between the click and the check: with no sound to play, the request has to be
  // made within the click itself.
  ASSERT_TRUE(w.engine->ui().click(w.find("MenuButtons/Quit")));
  EXPECT_TRUE(w.engine->quit_requested());
}

// A quit request sets a flag on the engine and frames go on running here, so one test can try
// Escape and then Enter in the same menu.
TEST_F(Menu, EnterPlaysAndEscapeQuits) {
  w.engine->input().key_event(eng::Key::escape, true);
  w.frame();
  w.engine->input().key_event(eng::Key::escape, false);
  w.run(0.5);
  EXPECT_TRUE(w.engine->quit_requested());
  EXPECT_EQ(w.scene().name(), "Menu");
  w.engine->input().key_event(eng::Key::enter, true);
  w.frame();
  EXPECT_EQ(w.scene().name(), "Menu") << "as a tap: on release";
  w.engine->input().key_event(eng::Key::enter, false);
  w.frame();
  EXPECT_EQ(w.scene().name(), "Game");
}

// The values are stored after the menu is loaded, and one frame is enough for the read-outs to
// follow. Fractions are cut off, not rounded: 851.7 shows 851 and 3.5 shows 3.
TEST_F(Menu, ShowsTheBestDistanceAndTheCurrenciesOwned) {
  w.prefs().set<float>(game::keys::Score, 851.7f);
  w.prefs().set<float>(game::keys::Crystals, 120);
  w.prefs().set<float>(game::keys::Rubies, 7);
  w.prefs().set<float>(game::keys::Coins, 3.5f);
  w.frame();
  EXPECT_EQ(w.get<eng::Text>("MenuCanvas/Totals/Best/Value").text, "Best: 851 m");
  EXPECT_EQ(w.get<eng::Text>("MenuCanvas/Totals/Crystals/Value").text, "120");
  EXPECT_EQ(w.get<eng::Text>("MenuCanvas/Totals/Rubies/Value").text, "7");
  EXPECT_EQ(w.get<eng::Text>("MenuCanvas/Totals/Coins/Value").text, "3");
}

// The shop hub and the dash tree, reached from the menu: each loads with its title and has a
// button straight back to the menu.
TEST(ShopScreens, EachLoadsAndHasAButtonBackToTheMenu) {
  // The dash tree's Back leads to the hub; its menu button is the way to the menu.
  for (const auto& [name, button] :
       std::vector<std::pair<const char*, const char*>>{{"MainShop", "Canvas/Back"}, {"dShop", "Canvas/Menu"}}) {
    gametest::GameWorld w;
    w.engine->load_scene(name);
    w.frame();
    EXPECT_FALSE(w.get<eng::Text>("Canvas/Title").text.empty()) << name;
    ASSERT_TRUE(w.engine->ui().click(w.find(button))) << name;
    w.frame();
    EXPECT_EQ(w.scene().name(), "Menu") << name;
  }
}

TEST(ShopScreens, TheHubsPlayButtonLoadsTheRunBehindTheLoadingScreen) {
  gametest::GameWorld w;
  w.prefs().set<int>(game::keys::TutorialIsFinished, 1);
  w.engine->load_scene("MainShop");
  w.frame();
  ASSERT_TRUE(w.engine->ui().click(w.find("Canvas/Play")));
  // The panel is up as soon as the click returns; the scene change follows in later frames, and
  // the loop allows up to 600 of them.
  EXPECT_TRUE(w.find("Canvas/LoadingScreen").active_self());
  for (int i = 0; i < 600 && w.scene().name() == "MainShop"; ++i) w.frame();
  EXPECT_EQ(w.scene().name(), "Game");
}

TEST(Game1, IsTheRunThatStartsByItself) {
  gametest::GameWorld w;
  w.engine->load_scene("Game1");
  w.run(0.1);
  EXPECT_FALSE(w.find("Canvas/Menu").active_self()) << "no opening menu: the run is under way";
  // The same panel in the plain Game scene is open after the same 0.1 seconds, which shows that
  // the closed one above is due to Game1 and not to a panel that starts closed in both.
  gametest::GameWorld fresh;
  fresh.engine->load_scene("Game");
  fresh.run(0.1);
  EXPECT_TRUE(fresh.find("Canvas/Menu").active_self());
}

}  // namespace
