// The headless program with the run scene's share button and video flows: the share writes its
// picture to the cache folder and opens nothing; ads can be switched off for the whole game.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/headless_run.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testsupport::find_component;

// Two seconds of the run scene on a fresh store in memory, with a cache folder of its own.
struct ServicesRun : testsupport::HeadlessRun {
  // The base constructor has already made the run's folder, so the cache can be created inside it
  // and is removed along with it. With save off no --save-dir is passed, and nothing carries over
  // between runs.
  explicit ServicesRun(const std::string& label) : HeadlessRun("services-" + label) {
    fs::create_directories(dir() / "cache");
    seconds = 2;
    save = false;
    env = {{"XDG_CACHE_HOME", path("cache")}};
  }
};

TEST(ServicesScenario, HeadlessShareWritesTheWindowSizedPictureAndOpensNothing) {
  ServicesRun r("share");
  ASSERT_EQ(r.run("1 call Share ShareManager ClickShare\n"), 0) << r.log();
  const fs::path file = r.dir() / "cache" / "Voskari" / "shared img.png";
  ASSERT_TRUE(fs::exists(file)) << r.log();
  // The loaded surface belongs to the test and is freed once its size and format are checked.
  // Three bytes a pixel means colour without an alpha channel.
  SDL_Surface* png = IMG_Load(file.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 1280);
  EXPECT_EQ(png->h, 720);
  EXPECT_EQ(png->format->BytesPerPixel, 3);
  SDL_FreeSurface(png);
  const json d = r.dump();
  for (const json& o : d["objects"]) EXPECT_NE(o["path"], "SharePanel") << "no share sheet without a display";
  // The pointer leads into d, which has to outlive it.
  const json* share = find_component(d, "Share", "ShareManager");
  ASSERT_NE(share, nullptr);
  EXPECT_EQ((*share)["shares"], 1);
}

TEST(ServicesScenario, AdsSwitchedOffNeverLoadAndSwitchedOnAreReadyAtOnce) {
  struct Case {
    const char* mode;
    bool loaded;
  };
  // Each mode gets a run object and folder of its own, so the second case starts without the first
  // one's files.
  for (const Case c : {Case{"never", false}, Case{"always", true}}) {
    SCOPED_TRACE(c.mode);
    ServicesRun r(c.mode);
    r.env["VOSKARI_ADS"] = c.mode;
    // Only the revive flow is asked to load, yet both flows are checked below: with "always" the
    // other one has to be loaded without a call from the script.
    ASSERT_EQ(r.run("0.5 call Admob RewardedVideoRevive LoadVideoAd\n"), 0) << r.log();
    const json d = r.dump();
    for (const char* type : {"RewardedVideoRevive", "RewardedVideoX2"}) {
      const json* flow = find_component(d, "Admob", type);
      ASSERT_NE(flow, nullptr) << type;
      EXPECT_EQ((*flow)["loaded"], c.loaded) << type;
    }
  }
}

// The hero dies at 2, so the panel is open for the dump at 4.3 and the click at 4.4. The video
// still plays at 6 and must be gone by the end. The 11 passed to run() replaces the fixture's two
// seconds.
TEST(ServicesScenario, TheRevivePanelsVideoButtonRevivesTheHeroOnceTheVideoHasRun) {
  ServicesRun r("revive");
  r.env["VOSKARI_ADS"] = "always";
  ASSERT_EQ(r.run(R"(0.5 call Canvas CanvasButtons StartRun
1 set Admob DistanceCalculator1 EarnedCrystals 60
2 set Character Damage currenthealth 0
4.3 dump {DIR}/offer.json
4.4 click Canvas/RevivePanel/Frame/ButtonAdd
6 dump {DIR}/video.json
)",
                  11),
            0)
      << r.log();
  const json offer = r.dump("offer.json");
  EXPECT_EQ((*find_component(offer, "Admob", "RewardedVideoRevive"))["loaded"], true);
  const json video = r.dump("video.json");
  const json* overlay = find_component(video, "VideoOverlay", "AdVideoOverlay");
  ASSERT_NE(overlay, nullptr) << "the video plays";
  const json end = r.dump();
  const json* flow = find_component(end, "Admob", "RewardedVideoRevive");
  EXPECT_EQ((*flow)["revive"], true);
  EXPECT_EQ((*flow)["used"], true);
  const json* health = find_component(end, "Character", "Damage");
  EXPECT_EQ((*health)["revived"], 1);
  // A dying hero is left with 0.01 health, so 0.5 tells a real revive from that remainder.
  EXPECT_GT((*health)["currenthealth"].get<float>(), 0.5f);
  // Here null is the wanted answer: no object at that path carries the component any more.
  EXPECT_EQ(find_component(end, "VideoOverlay", "AdVideoOverlay"), nullptr) << "the video has closed";
}

}  // namespace
