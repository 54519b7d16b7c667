// The screenshot share: the cache folder, the picture written (24-bit RGB at the screen's size),
// the share sheet's request, and the frame-rate read-out.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/input/input.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/camera.hpp"
#include "engine/services/cache_folder.hpp"
#include "engine/services/services.hpp"
#include "engine/services/share_panel.hpp"
#include "engine/services/share_sheet.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui.hpp"
#include "game/share/MobileUtilsScript.hpp"
#include "game/share/ShareManager.hpp"
#include "tests/game/game_world.hpp"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the test's length and puts the old value back.
class EnvVar {
 public:
  // Keeps only the pointer to the name, so the name must outlive the object, as the string
  // literals used here do. A null value removes the variable for the test's length instead of
  // setting it.
  EnvVar(const char* name, const char* value) : name_(name) {
    // The old value is copied before anything changes, because the pointer from getenv may no
    // longer be valid after setenv or unsetenv.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // A variable that did not exist before is removed again rather than left behind as an empty
  // string.
  ~EnvVar() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  // Empty when the variable was not set at all, which is different from being set to "".
  std::optional<std::string> old_;
};

// A folder of the test's own, removed at the end. The process id keeps test programs running side
// by side apart. Within one process the name is the same each time, so only one may be alive at
// once.
struct TempDir {
  fs::path dir = fs::temp_directory_path() / ("voskari-share-" + std::to_string(::getpid()));
  TempDir() {
    // Clears what an earlier process with the same id may have left, so that a test counting files
    // starts from none.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~TempDir() { fs::remove_all(dir); }
};

TEST(CacheFolder, XdgCacheHomeWhenAbsoluteElseHomesCache) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // An empty or relative XDG_CACHE_HOME counts as unset and falls back to .cache under HOME. With
  // neither variable there is no folder, and the path is empty.
  for (const Case c :
       {Case{"/x/cache", "/home/p", "/x/cache/Voskari"}, Case{nullptr, "/home/p", "/home/p/.cache/Voskari"},
        Case{"", "/home/p", "/home/p/.cache/Voskari"}, Case{"rel/cache", "/home/p", "/home/p/.cache/Voskari"},
        Case{nullptr, nullptr, ""}}) {
    SCOPED_TRACE(c.expected);
    // Both are restored at the end of each round, so no case sees the environment of the one
    // before.
    EnvVar xdg("XDG_CACHE_HOME", c.xdg), home("HOME", c.home);
    EXPECT_EQ(eng::cache_folder(), fs::path(c.expected));
  }
}

TEST(FileUrl, EncodesEverythingButPlainPathCharacters) {
  EXPECT_EQ(eng::file_url("/tmp/Voskari"), "file:///tmp/Voskari");
  // The space becomes %20 and the shell's characters ; $ ( ) become %3B %24 %28 %29, while slash,
  // dash and tilde stay as they are.
  EXPECT_EQ(eng::file_url("/home/a b/x;$(rm -rf ~)"), "file:///home/a%20b/x%3B%24%28rm%20-rf%20~%29");
  // Characters outside ASCII are encoded byte by byte: the two UTF-8 bytes C3 A9 give %C3%A9.
  EXPECT_EQ(eng::file_url("/t/\xc3\xa9"), "file:///t/%C3%A9");
}

// The share routine on a phone-sized screen, with a share sheet that keeps what it is asked.
TEST(ShareManager, WritesTheScreenAsRgbPngOfTheScreenSizeAndSharesIt) {
  // Declared before the variable and the world, so it is destroyed last: the folder goes only
  // after the world that writes into it.
  TempDir tmp;
  EnvVar xdg("XDG_CACHE_HOME", tmp.dir.c_str());
  gametest::GameWorld w;
  auto sheet = std::make_unique<eng::RecordingShareSheet>();
  // Taken before the sheet is moved into the services, which own it from then on. The pointer is
  // good only while they keep that sheet.
  eng::RecordingShareSheet* recorded = sheet.get();
  eng::services(*w.engine).share = std::move(sheet);
  w.engine->ui().set_screen_size(1080, 1920);
  w.spawn(R"([{"name": "Main Camera", "components": [{"type": "Camera", "background": [1, 0, 0, 1]}]},
              {"name": "Share", "components": [{"type": "ShareManager", "ShareText": "my run"}]}])");
  w.frame();
  auto& share = w.get<game::ShareManager>("Share");
  share.ClickShare();
  EXPECT_EQ(share.shares, 0) << "the capture waits for the end of the frame";
  w.frame();
  ASSERT_EQ(share.shares, 1);
  const fs::path file = tmp.dir / "Voskari" / "shared img.png";
  ASSERT_EQ(recorded->requests.size(), 1u);
  EXPECT_EQ(recorded->requests[0].file, file);
  EXPECT_EQ(recorded->requests[0].subject, "Voskari");
  EXPECT_EQ(recorded->requests[0].text, "my run");

  // Loads the written file back and checks its size, its format and the first byte of the top left
  // pixel, which is red in RGB order. A red background gives 255 and a blue one 0, so the byte
  // tells which share wrote the file and that the channels are not swapped.
  auto check_picture = [&](uint8_t red) {
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 1080);
    EXPECT_EQ(png->h, 1920);
    EXPECT_EQ(png->format->BytesPerPixel, 3) << "24-bit RGB, no alpha";
    EXPECT_EQ(static_cast<uint8_t*>(png->pixels)[0], red);
    SDL_FreeSurface(png);
  };
  check_picture(255);

  // A second share replaces the first picture.
  w.get<eng::Camera>("Main Camera").background = {0, 0, 1, 1};
  share.ClickShare();
  w.frame();
  EXPECT_EQ(recorded->requests.size(), 2u);
  check_picture(0);
  // One file after two shares shows that the second wrote over the first instead of adding a
  // numbered copy.
  size_t files = 0;
  for ([[maybe_unused]] const auto& f : fs::directory_iterator(tmp.dir / "Voskari")) ++files;
  EXPECT_EQ(files, 1u);
}

TEST(ShareManager, WithoutADisplayTheDesktopSheetOpensNothing) {
  TempDir tmp;
  EnvVar xdg("XDG_CACHE_HOME", tmp.dir.c_str());
  gametest::GameWorld w;
  // With a display the sheet has somewhere to open, so the check for no panel holds only without
  // one.
  if (eng::desktop_has_display()) GTEST_SKIP() << "a display is up in this process (SDL_VIDEODRIVER is not dummy)";
  w.spawn(R"({"name": "Share", "components": [{"type": "ShareManager"}]})");
  w.get<game::ShareManager>("Share").ClickShare();
  w.frame();
  // The picture is written even when no sheet can be shown.
  EXPECT_TRUE(fs::exists(tmp.dir / "Voskari" / "shared img.png"));
  EXPECT_EQ(w.scene().find_any("SharePanel"), nullptr);
}

TEST(MobileUtilsScript, ReadsSixtyFramesPerSecondAndF3ShowsIt) {
  gametest::GameWorld w;
  w.spawn(R"({"name": "Fps", "components": [{"type": "MobileUtilsScript"}]})");
  auto& fps = w.get<game::MobileUtilsScript>("Fps");
  // Slightly more than a second of frames, so that a whole second has been counted before the
  // figure is read.
  w.run(1.05);
  EXPECT_EQ(fps.fps, "FPS: 60");
  eng::GameObject* readout = w.scene().find_any("FpsReadout");
  ASSERT_NE(readout, nullptr);
  EXPECT_FALSE(readout->active_self()) << "hidden until asked for";
  w.engine->input().key_event(eng::Key::f3, true);
  w.frame();
  // The key is released and a frame passes before the next press, so that F3 counts as pressed
  // anew and hides the read-out again.
  w.engine->input().key_event(eng::Key::f3, false);
  w.frame();
  EXPECT_TRUE(readout->active_self());
  EXPECT_EQ(w.get<eng::Text>("FpsReadout/Label").text, "FPS: 60");
  w.engine->input().key_event(eng::Key::f3, true);
  w.frame();
  EXPECT_FALSE(readout->active_self());
}

}  // namespace

namespace {

// Writes a w × h RGB PNG.
void write_png(const fs::path& file, int w, int h) {
  // Three bytes a pixel without alpha, the same format the share writes.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

TEST(SharePanel, ShowsTheSharedPictureAndAShareAgainShowsTheNewOne) {
  TempDir tmp;
  gametest::GameWorld w;
  const fs::path file = tmp.dir / "shared img.png";
  write_png(file, 64, 36);
  eng::GameObject& o = w.spawn_template("SharePanel");
  auto& panel = *o.get_component<eng::SharePanel>();
  panel.show(file, "Voskari", "my run");
  ASSERT_TRUE(panel.Picture);
  // Kept to compare after the next show: the panel must refill this sprite rather than make
  // another.
  const eng::Sprite* first = panel.Picture->sprite.sprite;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->width, 64);
  EXPECT_EQ(panel.file(), file);
  EXPECT_FALSE(panel.PathText) << "the path goes to the clipboard, it is not shown";
  EXPECT_EQ(panel.Message->text, "my run");
  EXPECT_EQ(panel.Status->text, "");
  // Same path, other size: a picture remembered by its path would still be 64 wide.
  write_png(file, 32, 48);
  panel.show(file, "Voskari", "");
  EXPECT_EQ(panel.Message->text, "Voskari") << "no text: the subject";
  EXPECT_EQ(panel.Picture->sprite.sprite, first) << "the same sprite, read anew";
  EXPECT_EQ(first->width, 32);
  EXPECT_EQ(first->height, 48);
  // With the file gone, show must still return and give the reason in the status line.
  fs::remove(file);
  panel.show(file, "Voskari", "");
  EXPECT_NE(panel.Status->text.find("cannot show the picture"), std::string::npos) << panel.Status->text;
  // The panel object is gone after the next frame, so neither o nor panel may be used from here
  // on.
  panel.Close();
  w.frame();
  EXPECT_EQ(w.scene().find_any("SharePanel"), nullptr);
}

}  // namespace
