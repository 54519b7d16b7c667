// The rewarded-video flows on the simulated ad network: offers, the video overlay, rewards that
// come once however often the network reports them, and the older video buttons.
#include <gtest/gtest.h>

#include "engine/core/describe.hpp"
#include "engine/services/ad_video_overlay.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/services.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/AdNewTest.hpp"
#include "game/ads/Admanager.hpp"
#include "game/ads/REwardVIDEO.hpp"
#include "game/ads/RewardedVideo.hpp"
#include "game/ads/RewardedVideoOLD1.hpp"
#include "game/ads/RewardedVideoRevive.hpp"
#include "game/ads/RewardedVideoX2.hpp"
#include "game/progress/keys.hpp"
#include "game/run/pickups/DistanceCalculator1.hpp"
#include "tests/game/game_world.hpp"

namespace adtest {

// Stands in for the revive panel: counts the free revives it is asked for.
class ReviveScript : public eng::Component {
  ENG_COMPONENT(ReviveScript)
 public:
  int revives = 0;
  void ReviveAD() { ++revives; }
};
ENG_DESCRIBE(ReviveScript) { c.op("ReviveAD", &ReviveScript::ReviveAD); }

// A run scene's "Admob" with both flows, their buttons and a revive panel, on a network with the
// given settings.
class AdWorld : public gametest::GameWorld {
 public:
  // The settings and the provider are replaced before anything is spawned, so the components that
  // build() creates meet this network from their first frame.
  explicit AdWorld(eng::AdSettings s = quick()) {
    auto& sv = eng::services(*engine);
    sv.ad_settings = std::make_unique<eng::AdSettings>(s);
    auto p = std::make_unique<eng::SimulatedAdProvider>(*engine, s);
    // The raw pointer is taken before the move gives ownership to the services; it stays valid as
    // long as they keep this provider.
    provider = p.get();
    sv.ads = std::move(p);
  }
  // A simulated request fills after 1 s and a video lasts 2 s, which is why the tests run 1.1 s
  // for a loaded ad and about 3 s for a finished video.
  static eng::AdSettings quick() {
    eng::AdSettings s;
    s.load_delay = 1;
    s.video_seconds = 2;
    s.fill_rate = 1;
    return s;
  }
  void build() {
    spawn(R"([
      {"name": "DistanceStart", "position": [1400, 0]},
      {"name": "ReviveButton", "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "X2Button", "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Panel"},
      {"name": "Admob", "tag": "Admob", "components": [
        {"type": "DistanceCalculator1", "start": "DistanceStart"},
        {"type": "RewardedVideoRevive", "Revivebutton": "ReviveButton", "ReviveScript": "Panel"},
        {"type": "RewardedVideoX2", "x2rbutton": "X2Button"}]}
    ])");
    // The JSON names only the Panel object, so its component is added here, before the first frame
    // runs.
    panel = &find("Panel").add_component<ReviveScript>();
    frame();
  }
  game::RewardedVideoRevive& revive() { return get<game::RewardedVideoRevive>("Admob"); }
  game::RewardedVideoX2& x2() { return get<game::RewardedVideoX2>("Admob"); }
  game::DistanceCalculator1& counter() { return get<game::DistanceCalculator1>("Admob"); }
  eng::Button& button(const char* path) { return get<eng::Button>(path); }
  // Null while no video is on screen. Look it up afresh instead of keeping the pointer, because
  // the overlay is gone once its video ends or is closed.
  eng::AdVideoOverlay* overlay() { return scene().find_component<eng::AdVideoOverlay>(); }
  // Earned crystals as the run counter keeps them (it recomputes them every frame).
  void earn(float crystals) {
    // The start, the stored balance and the counter's own values are set to agree, so a recompute
    // in a later frame has no old numbers to bring back.
    counter().StartingCrystals = 0;
    prefs().set<float>(game::keys::Crystals, crystals);
    counter().Crystals = crystals;
    counter().EarnedCrystals = crystals;
  }

  eng::SimulatedAdProvider* provider = nullptr;
  ReviveScript* panel = nullptr;
};

TEST(RewardedVideo, AtZeroHealthTheButtonsAreOfferedFromFiftyEarnedCrystals) {
  struct Case {
    float earned;
    bool offered;
  };
  // 50 and 49 sit on either side of the limit, which itself counts as enough. Each case gets a
  // world of its own, so no button state carries over.
  for (const Case c : {Case{50, true}, Case{49, false}, Case{120, true}}) {
    SCOPED_TRACE(c.earned);
    AdWorld w;
    w.build();
    w.run(1.1);  // the ads have loaded
    ASSERT_TRUE(w.revive().ad_loaded());
    w.earn(c.earned);
    w.revive().CheckTheAdAndCrystals();
    w.x2().CheckTheAdAndCrystals();
    EXPECT_FLOAT_EQ(w.revive().EarnedCrystals, c.earned);
    EXPECT_EQ(w.button("ReviveButton").interactable(), c.offered);
    EXPECT_EQ(w.button("X2Button").interactable(), c.offered);
    const eng::Color tint = w.get<eng::Image>("ReviveButton").color;
    EXPECT_FLOAT_EQ(tint.a, c.offered ? 1.f : 0.5f) << "only the refused revive button is dimmed";
    EXPECT_FLOAT_EQ(w.get<eng::Image>("X2Button").color.a, 1.f);
  }
}

TEST(RewardedVideo, WithoutALoadedAdTheCheckRequestsOneAndDisablesTheButton) {
  AdWorld w;
  w.build();
  // 80 is above the limit of 50, so the refusal comes from the missing ad: build() ran a single
  // frame, far short of the 1 s load delay.
  w.earn(80);
  w.revive().CheckTheAdAndCrystals();  // still loading
  EXPECT_FALSE(w.button("ReviveButton").interactable());
  w.revive().ShowVideoAd();  // nothing to show: a request, the button stays off
  EXPECT_EQ(w.overlay(), nullptr);
  EXPECT_FALSE(w.button("ReviveButton").interactable());
}

TEST(RewardedVideo, AGreyedVideoButtonSaysWhy) {
  struct Case {
    eng::AdAvailability availability;
    float earned;
    const char* note;  // under both buttons
  };
  using A = eng::AdAvailability;
  for (const Case c : {Case{A::never, 120, "No video right now"}, Case{A::always, 10, "Collect 50 crystals first"},
                       Case{A::always, 60, ""}}) {
    SCOPED_TRACE(c.note);
    eng::AdSettings s = AdWorld::quick();
    s.availability = c.availability;
    AdWorld w(s);
    w.build();
    w.spawn(R"([{"name": "ReviveNote", "components": [{"type": "Text"}, {"type": "VideoNote", "Button": "ReviveButton"}]},
                {"name": "X2Note", "components": [{"type": "Text"}, {"type": "VideoNote", "Button": "X2Button"}]}])");
    w.run(1.1);
    w.earn(c.earned);
    w.revive().CheckTheAdAndCrystals();
    w.x2().CheckTheAdAndCrystals();
    // A frame runs between the checks and the reads so that the notes can follow the buttons' new
    // state.
    w.frame();
    EXPECT_EQ(w.get<eng::Text>("ReviveNote").text, c.note);
    EXPECT_EQ(w.get<eng::Text>("X2Note").text, c.note);
    // An empty note and a usable button go together; only the third case, with an ad and 60
    // crystals, expects both.
    EXPECT_EQ(w.button("ReviveButton").interactable(), std::string(c.note).empty());
  }
}

TEST(RewardedVideo, AWatchedVideoRevivesOnceThoughTheNetworkReportsItTwice) {
  eng::AdSettings s = AdWorld::quick();
  s.reward_callbacks = 2;
  AdWorld w(s);
  w.build();
  w.run(1.1);
  w.earn(60);
  w.revive().CheckTheAdAndCrystals();
  w.button("ReviveButton").click();  // the flow's own action on a button the scene left without one
  eng::AdVideoOverlay* overlay = w.overlay();
  ASSERT_NE(overlay, nullptr) << "the video plays on screen";
  ASSERT_TRUE(overlay->Countdown);
  EXPECT_EQ(overlay->Countdown->text, "Reward in 2 s");
  w.run(1.0);
  EXPECT_FALSE(w.revive().revive) << "no reward before the video's end";
  // The grant takes two steps: the network's report sets the revive flag, and a later frame calls
  // the panel. Stopping as soon as the flag is set lets the next lines see the state between the
  // two.
  w.run_until([&] { return w.revive().revive; }, 2);
  EXPECT_TRUE(w.revive().revive);
  EXPECT_EQ(w.panel->revives, 0) << "the grant waits for the next frame";
  w.frame();
  EXPECT_EQ(w.panel->revives, 1);
  EXPECT_TRUE(w.revive().used);
  EXPECT_EQ(w.overlay(), nullptr) << "the overlay is gone";

  // A second video in the same run grants nothing, and the offer check leaves the button alone.
  w.run(30);
  // 10 crystals would grey the button before a grant, so a button that stays interactable shows
  // that the check left it alone.
  w.earn(10);
  w.button("ReviveButton").set_interactable(true);
  w.revive().CheckTheAdAndCrystals();
  EXPECT_TRUE(w.button("ReviveButton").interactable()) << "the granted flow no longer offers or refuses";
  w.revive().ShowVideoAd();
  w.run(3);
  EXPECT_EQ(w.panel->revives, 1);
}

TEST(RewardedVideo, DoubleRewardDoublesTheRunsEarningsOnce) {
  eng::AdSettings s = AdWorld::quick();
  s.reward_callbacks = 3;
  AdWorld w(s);
  w.build();
  w.run(1.1);
  w.x2().ShowVideoAd();
  ASSERT_NE(w.overlay(), nullptr);
  // This stops between the report and the grant: reward is set, used is not yet.
  w.run_until([&] { return w.x2().reward; }, 3);
  ASSERT_TRUE(w.x2().reward);
  ASSERT_FALSE(w.x2().used);
  // The earnings the run holds when the grant runs (the counter recomputes them every frame).
  w.counter().EarnedCrystals = 40;
  w.counter().EarnedRubies = 3;
  // Calling update() directly, without a frame, keeps the counter from recomputing the amounts
  // just set, so 40 becomes 80 and 3 becomes 6.
  w.x2().update();
  EXPECT_FLOAT_EQ(w.counter().EarnedCrystals, 80);
  EXPECT_FLOAT_EQ(w.counter().EarnedRubies, 6);
  EXPECT_FALSE(w.button("X2Button").interactable());
  // The handler is called by hand, as a network repeating itself after the grant would do. A
  // second doubling would give 160 and 12.
  w.x2().HandleOnAdRewarded(*w.x2().extraCoinsRewardedAd, {"Reward", 1});  // a late repeat
  w.x2().update();
  EXPECT_FLOAT_EQ(w.counter().EarnedCrystals, 80) << "granted once";
  EXPECT_FLOAT_EQ(w.counter().EarnedRubies, 6);
}

TEST(RewardedVideo, ClosingTheVideoEarlyPaysNothing) {
  AdWorld w;
  w.build();
  w.run(1.1);
  w.revive().ShowVideoAd();
  ASSERT_NE(w.overlay(), nullptr);
  // 1.5 s is short of the 2 s video, so no reward is due yet when it is closed. The 5 s afterwards
  // leave time for a stray late one to show up.
  w.run(1.5);
  w.overlay()->Close();
  w.run(5);
  EXPECT_FALSE(w.revive().revive);
  EXPECT_EQ(w.panel->revives, 0);
  EXPECT_EQ(w.overlay(), nullptr);
  // The 5 s also exceed the 1 s load delay, so no replacement ad has been requested and filled by
  // now.
  EXPECT_FALSE(w.revive().ad_loaded()) << "the shown ad is used up";
}

TEST(RewardedVideo, AvailabilityAndFillRateDecideWhetherAnAdLoads) {
  struct Case {
    eng::AdAvailability availability;
    float fill_rate;
    float load_delay;
    bool loaded_at_once, loaded_later;
  };
  using A = eng::AdAvailability;
  // The first two cases show that always and never override the other settings: always loads at
  // once despite a fill rate of 0 and a 5 s delay, never stays empty at a fill rate of 1. The
  // simulated cases obey both values.
  for (const Case c : {Case{A::always, 0, 5, true, true}, Case{A::never, 1, 0, false, false},
                       Case{A::simulated, 1, 2, false, true}, Case{A::simulated, 0, 2, false, false}}) {
    // Packs both settings into one number for the failure message: the availability's enum value
    // in the tens, the fill rate of 0 or 1 in the units.
    SCOPED_TRACE(static_cast<int>(c.availability) * 10 + static_cast<int>(c.fill_rate));
    eng::AdSettings s;
    s.availability = c.availability;
    s.fill_rate = c.fill_rate;
    s.load_delay = c.load_delay;
    AdWorld w(s);
    w.build();
    EXPECT_EQ(w.revive().ad_loaded(), c.loaded_at_once);
    w.run(c.load_delay + 0.1);
    EXPECT_EQ(w.revive().ad_loaded(), c.loaded_later);
  }
}

TEST(RewardedVideo, AFillRateBetweenFillsAboutThatShareOfRequests) {
  eng::AdSettings s;
  s.fill_rate = 0.3f;
  // Without a delay each ad can be asked right after load(), with no frame in between.
  s.load_delay = 0;
  AdWorld w(s);
  int filled = 0;
  constexpr int requests = 400;
  for (int i = 0; i < requests; ++i) {
    auto ad = w.provider->create_rewarded_ad("unit");
    ad->load();
    filled += ad->is_loaded() ? 1 : 0;
  }
  // At 0.3, about 120 of the 400 requests should fill. The bounds of 80 and 160 lie more than four
  // standard deviations (about 9 each) away, so chance alone should hardly ever break them.
  EXPECT_GT(filled, requests * 0.2);
  EXPECT_LT(filled, requests * 0.4);
}

TEST(RewardedVideo, ThePeriodicCheckReloadsAFailedAd) {
  eng::AdSettings s = AdWorld::quick();
  s.fill_rate = 0;
  AdWorld w(s);
  w.build();
  w.run(2);
  EXPECT_FALSE(w.revive().ad_loaded());
  const int before = w.provider->load_requests();
  // Changes the live provider, so the next request fills while the one that already failed stays
  // failed.
  w.provider->settings().fill_rate = 1;
  // With the 2 s before, about 19 s have passed: one 18 s check has come and the second, at 36 s,
  // has not. The further 1.5 s below cover the new request's 1 s load delay.
  w.run(17);
  EXPECT_EQ(w.provider->load_requests(), before + 1) << "the revive flow checks every 18 s";
  w.run(1.5);
  EXPECT_TRUE(w.revive().ad_loaded());
}

TEST(RewardedVideo, SettingsFileValuesAreCheckedWithTheFieldNamed) {
  const auto good = nlohmann::json::parse(
      R"({"app_id": "app", "ad_units": {"revive": "r"}, "availability": "never", "fill_rate": 0.5})");
  const eng::AdSettings s = eng::read_ad_settings(good, "ads.json");
  EXPECT_EQ(s.app_id, "app");
  EXPECT_EQ(s.revive_unit, "r");
  // A unit that the file leaves out keeps its default.
  EXPECT_EQ(s.double_reward_unit, eng::AdSettings{}.double_reward_unit);
  EXPECT_EQ(s.availability, eng::AdAvailability::never);
  // Each sample breaks one rule: a number above its range, an unknown word, a string where a
  // number belongs, and an empty unit identifier.
  for (const char* bad : {R"({"fill_rate": 1.5})", R"({"availability": "sometimes"})", R"({"load_delay": "3"})",
                          R"({"ad_units": {"revive": ""}})"}) {
    SCOPED_TRACE(bad);
    try {
      eng::read_ad_settings(nlohmann::json::parse(bad), "ads.json");
      // Reached only when nothing was thrown. ADD_FAILURE does not return, so the remaining
      // samples are still tried; an exception of another type would leave the loop and fail the
      // test.
      ADD_FAILURE() << "accepted";
    } catch (const eng::DataError& e) {
      EXPECT_EQ(e.file, "ads.json");
      EXPECT_FALSE(e.field.empty());
    }
  }
}

TEST(RewardedVideo, TheShippedSettingsReadAndTheFlowsUseTheirIdentifiers) {
  // A plain GameWorld, since AdWorld would put its own settings in place of the shipped ones.
  gametest::GameWorld w;
  const eng::AdSettings& s = eng::ad_settings(*w.engine);
  EXPECT_FALSE(s.app_id.empty());
  w.spawn(
      R"({"name": "Admob", "tag": "Admob", "components": [{"type": "RewardedVideoRevive"}, {"type": "RewardedVideoX2"}]})");
  w.frame();
  auto& r = w.get<game::RewardedVideoRevive>("Admob");
  EXPECT_EQ(r.appID, s.app_id);
  EXPECT_EQ(r.VideoAdID, s.revive_unit);
  EXPECT_EQ(r.reviveRewardedAd->unit_id(), s.revive_unit);
  EXPECT_EQ(w.get<game::RewardedVideoX2>("Admob").VideoAdID, s.double_reward_unit);
}

// ---- The older video buttons --------------------------------------------------------------------

class OlderWorld : public AdWorld {
 public:
  // settings() has to be static: it runs to build the base class's argument, before this object's
  // base exists.
  OlderWorld() : AdWorld(settings()) {}
  static eng::AdSettings settings() {
    eng::AdSettings s = quick();
    s.reward_callbacks = 2;
    return s;
  }
  void build_with(const std::string& type) {
    spawn(R"([{"name": "X2", "components": []}, {"name": "X2Stand", "components": []},
              {"name": "Old", "components": [{"type": ")" +
          type + R"(", "x2button": "X2", "x2button2": "X2Stand"}]}])");
    frame();
  }
  bool shown(const char* path) { return find(path).active_self(); }
  // Shows the shared video and lets it play to its end.
  void watch(const std::function<void()>& show) {
    // The wait comes first because an ad needs its 1 s load delay before it can be shown; the 3 s
    // afterwards outlast the 2 s video and its reports.
    run(1.1);
    show();
    run(3);
  }
};

TEST(OlderVideos, RewardedVideoPaysNothing) {
  OlderWorld w;
  w.spawn(R"({"name": "Old", "components": [{"type": "RewardedVideo"}]})");
  auto& v = w.get<game::RewardedVideo>("Old");
  // The load is asked for before watch(), whose first 1.1 s give it time to finish.
  v.Request();
  w.watch([&] { v.Show(); });
  EXPECT_EQ(v.rewards_heard, 2) << "the network reported the video";
  EXPECT_FALSE(w.prefs().has("Coins"));
}

TEST(OlderVideos, RewardedVideoOLD1CountsOneRewardPerShownVideo) {
  OlderWorld w;
  w.build_with("RewardedVideoOLD1");
  auto& v = w.get<game::RewardedVideoOLD1>("Old");
  EXPECT_FALSE(w.shown("X2")) << "no video yet: the stand-in shows";
  EXPECT_TRUE(w.shown("X2Stand"));
  w.run(1.1);
  EXPECT_TRUE(w.shown("X2"));
  EXPECT_FALSE(w.shown("X2Stand"));
  v.ShowVideoAd();
  EXPECT_EQ(v.watched, 1);
  w.run(1);
  EXPECT_EQ(v.reward, 1) << "half a second after the show";
  EXPECT_FALSE(w.shown("X2"));
  EXPECT_TRUE(w.shown("X2Stand"));
  v.ShowVideoAd();  // the video still plays: nothing is loaded
  // By now the video has ended and the network has reported it twice, yet the count stays at the 1
  // it reached half a second after the show.
  w.run(4);
  EXPECT_EQ(v.reward, 1);
  EXPECT_FALSE(w.shown("X2")) << "a watched video keeps the button away";
  EXPECT_FALSE(w.prefs().has("Coins"));
}

TEST(OlderVideos, AdNewTestPaysTenCoinsPerWatchedVideoThoughReportedTwice) {
  OlderWorld w;
  // Stored before the component is built, because its counter is expected to start from the coins
  // already owned.
  w.prefs().set<float>(game::keys::Coins, 100);
  w.build_with("AdNewTest");
  auto& v = w.get<game::AdNewTest>("Old");
  EXPECT_FLOAT_EQ(v.counter, 100);
  w.watch([&] { v.ShowVideoAd(); });
  EXPECT_FLOAT_EQ(w.prefs().get<float>(game::keys::Coins, 0), 110);
  EXPECT_FALSE(w.shown("X2"));
  // The video has been paid for by now, so another report must leave the balance at 110.
  v.Reward();  // a late repeat of the report
  EXPECT_FLOAT_EQ(w.prefs().get<float>(game::keys::Coins, 0), 110);
  w.watch([&] { v.ShowVideoAd(); });
  EXPECT_FLOAT_EQ(w.prefs().get<float>(game::keys::Coins, 0), 120) << "a second video adds its 10, not the owned coins again";
}

TEST(OlderVideos, OfflineTheStandInButtonShows) {
  eng::AdSettings s = OlderWorld::settings();
  s.network_reachable = false;
  // With ads always available, the missing video can be put down to the unreachable network alone.
  s.availability = eng::AdAvailability::always;
  AdWorld w(s);
  w.spawn(R"([{"name": "X2", "components": []}, {"name": "X2Stand", "active": false, "components": []},
              {"name": "Old", "components": [{"type": "AdNewTest", "x2button": "X2", "x2button2": "X2Stand"}]}])");
  w.run(1);
  EXPECT_FALSE(w.find("X2").active_self());
  EXPECT_TRUE(w.find("X2Stand").active_self());
}

TEST(OlderVideos, REwardVIDEORequestsAnInterstitialThatPaysNothing) {
  OlderWorld w;
  w.spawn(R"({"name": "Old", "components": [{"type": "REwardVIDEO"}]})");
  auto& v = w.get<game::REwardVIDEO>("Old");
  EXPECT_FALSE(v.requested());
  v.ShowVideoAd();
  ASSERT_TRUE(v.requested());
  // quick() leaves this unit alone, so the default identifier is the one expected.
  EXPECT_EQ(v.interstitial->unit_id(), eng::AdSettings{}.interstitial_unit);
  // 2 s outlast the 1 s load delay, so the interstitial is ready and still no overlay appears.
  w.run(2);
  EXPECT_TRUE(v.interstitial->is_loaded());
  EXPECT_EQ(w.overlay(), nullptr) << "never shown";
}

TEST(OlderVideos, AdmanagerKeepsOneInstanceAcrossScenes) {
  OlderWorld w;
  w.spawn(R"({"name": "Manager", "components": [{"type": "Admanager"}]})");
  game::Admanager* first = game::Admanager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(w.find("Manager").persistent());
  // The first manager is persistent, so it has to survive this change of scene and then meet the
  // second one spawned below.
  w.engine->set_scene(std::make_unique<eng::Scene>(*w.engine, "Next"));
  w.spawn(R"({"name": "Manager", "components": [{"type": "Admanager"}]})");
  // The frame gives the duplicate time to be removed before the managers are counted.
  w.frame();
  EXPECT_EQ(game::Admanager::Instance(), first);
  int managers = 0;
  // The surviving manager must be among the new scene's own objects, or the count would be 0.
  for (const auto& o : w.scene().objects()) managers += o->get_component<game::Admanager>() ? 1 : 0;
  EXPECT_EQ(managers, 1);
}

}  // namespace adtest
