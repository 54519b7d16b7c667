// The headless program with the run scene's share button and video flows: the share writes its
// picture to the cache folder and opens nothing; ads can be switched off for the whole game.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Each test runs the program headless in the Game scene with a timed script and checks what it
// leaves in a scratch folder: the shared picture, or JSON dumps of the components' state. The
// cache folder is redirected into that scratch folder, and the ads mode is passed through the
// environment. run() must come first, as it produces the log and dump that the readers open, and
// the results must be read before the ServicesRun is destroyed.
struct ServicesRun {
  fs::path dir;
  explicit ServicesRun(const std::string& label) {
    dir = fs::temp_directory_path() / ("voskari-services-" + label + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "cache");
  }
  ~ServicesRun() { fs::remove_all(dir); }
  int run(const std::string& script, const std::string& env = "", double seconds = 2) {
    std::string text = script;  // {DIR} stands for the run's folder
    for (size_t at; (at = text.find("{DIR}")) != std::string::npos;) text.replace(at, 5, dir.string());
    std::ofstream(dir / "run.script") << text;
    std::ostringstream cmd;
    // The assignments stand before the binary's name, so the shell sets them for this one command
    // only. `env` must therefore be in NAME=value form, as in VOSKARI_ADS=never; when empty it
    // adds nothing.
    cmd << "SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null XDG_CACHE_HOME='" << (dir / "cache").string() << "' " << env
        << " '" << VOSKARI_BINARY << "' --headless --scene Game --seconds " << seconds << " --script '"
        << (dir / "run.script").string() << "' --dump '" << (dir / "end.json").string() << "' >'"
        << (dir / "log.txt").string() << "' 2>&1";
    const int status = std::system(cmd.str().c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string log() const {
    std::ifstream in(dir / "log.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  json dump() const {
    std::ifstream in(dir / "end.json");
    return json::parse(in);
  }
};

// Finds a component by its object's path and its type. An object with the right path but without
// the component is passed over and the search goes on; null means none matched. The pointer
// reaches into the dump, which must outlive it.
const json* component(const json& dump, const std::string& path, const std::string& type) {
  for (const json& o : dump["objects"])
    if (o["path"] == path && o["components"].contains(type)) return &o["components"][type];
  return nullptr;
}

TEST(ServicesScenario, HeadlessShareWritesTheWindowSizedPictureAndOpensNothing) {
  ServicesRun r("share");
  ASSERT_EQ(r.run("1 call Share ShareManager ClickShare\n"), 0) << r.log();
  const fs::path file = r.dir / "cache" / "Voskari" / "shared img.png";
  ASSERT_TRUE(fs::exists(file)) << r.log();
  SDL_Surface* png = IMG_Load(file.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  // These checks are EXPECT, not ASSERT, so a wrong size does not return from the test before the
  // surface is freed.
  EXPECT_EQ(png->w, 1280);
  EXPECT_EQ(png->h, 720);
  EXPECT_EQ(png->format->BytesPerPixel, 3);
  SDL_FreeSurface(png);
  const json d = r.dump();
  for (const json& o : d["objects"]) EXPECT_NE(o["path"], "SharePanel") << "no share sheet without a display";
  const json* share = component(d, "Share", "ShareManager");
  ASSERT_NE(share, nullptr);
  EXPECT_EQ((*share)["shares"], 1);
}

TEST(ServicesScenario, AdsSwitchedOffNeverLoadAndSwitchedOnAreReadyAtOnce) {
  struct Case {
    const char* mode;
    bool loaded;
  };
  // The mode serves as both the folder label and the VOSKARI_ADS value, so each case runs in a
  // folder of its own.
  for (const Case c : {Case{"never", false}, Case{"always", true}}) {
    SCOPED_TRACE(c.mode);
    ServicesRun r(c.mode);
    ASSERT_EQ(r.run("0.5 call Admob RewardedVideoRevive LoadVideoAd\n", std::string("VOSKARI_ADS=") + c.mode), 0)
        << r.log();
    const json d = r.dump();
    for (const char* type : {"RewardedVideoRevive", "RewardedVideoX2"}) {
      const json* flow = component(d, "Admob", type);
      ASSERT_NE(flow, nullptr) << type;
      EXPECT_EQ((*flow)["loaded"], c.loaded) << type;
    }
  }
}

// The steps depend on their order: health is emptied at 2 s, the offer is dumped at 4.3 s, the
// button is clicked at 4.4 s, and the video must be playing at 6 s and gone by the end at 11 s.
TEST(ServicesScenario, TheRevivePanelsVideoButtonRevivesTheHeroOnceTheVideoHasRun) {
  ServicesRun r("revive");
  ASSERT_EQ(r.run(R"(0.5 call Canvas CanvasButtons StartRun
1 set Admob DistanceCalculator1 EarnedCrystals 60
2 set Character Damage currenthealth 0
4.3 dump {DIR}/offer.json
4.4 click Canvas/RevivePanel/Frame/ButtonAdd
6 dump {DIR}/video.json
)",
                  "VOSKARI_ADS=always", 11),
            0)
      << r.log();
  // Reads the dumps taken during the run, since dump() opens only end.json.
  auto read = [&](const char* name) {
    std::ifstream in(r.dir / name);
    return json::parse(in);
  };
  const json offer = read("offer.json");
  EXPECT_EQ((*component(offer, "Admob", "RewardedVideoRevive"))["loaded"], true);
  const json video = read("video.json");
  // Finding the overlay here gives the later null check its meaning: the video was open at 6 s and
  // has closed since.
  const json* overlay = component(video, "VideoOverlay", "AdVideoOverlay");
  ASSERT_NE(overlay, nullptr) << "the video plays";
  const json end = r.dump();
  const json* flow = component(end, "Admob", "RewardedVideoRevive");
  EXPECT_EQ((*flow)["revive"], true);
  EXPECT_EQ((*flow)["used"], true);
  const json* health = component(end, "Character", "Damage");
  EXPECT_EQ((*health)["revived"], 1);
  EXPECT_GT((*health)["currenthealth"].get<float>(), 0.5f);
  EXPECT_EQ(component(end, "VideoOverlay", "AdVideoOverlay"), nullptr) << "the video has closed";
}

}  // namespace
