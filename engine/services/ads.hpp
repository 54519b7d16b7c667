#pragma once
// Rewarded video advertising as the game asks it of an SDK: initialise with an application id,
// create a rewarded ad per ad unit, load it, ask whether it is loaded, show it, and hear the
// reward through a callback. A real SDK plugs in behind AdProvider; the desktop build uses the
// simulated provider below.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Engine;

// What a watched video earns, as the SDK reports it.
struct AdReward {
  std::string type;
  double amount = 0;
};

class RewardedAd;
// May be called at any moment relative to the frame loop, and more than once for one video:
// receivers only note that the reward was earned.
using AdRewardCallback = std::function<void(RewardedAd& sender, const AdReward& reward)>;

// One ad unit's video. load() requests a fresh ad (a request with no options); it is ready some
// time later, or never when the network has none to give. A request made while one is on its way
// or while the video plays changes nothing.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual const std::string& unit_id() const = 0;
  virtual void load() = 0;
  // The shared reward-based video loads for the unit named at each request.
  virtual void load(std::string_view unit_id) = 0;
  virtual bool is_loaded() = 0;
  virtual bool is_showing() const = 0;
  // Plays the loaded video; does nothing when none is loaded. The ad is used up by showing it.
  virtual void show() = 0;
  virtual void on_rewarded(AdRewardCallback callback) = 0;
};

class AdProvider {
 public:
  virtual ~AdProvider() = default;
  virtual void initialize(const std::string& app_id) = 0;
  virtual std::shared_ptr<RewardedAd> create_rewarded_ad(const std::string& unit_id) = 0;
  // The SDK's one shared reward-based video.
  virtual RewardedAd& reward_based_video() = 0;
  // A full-screen ad that pays nothing; the reward callback is never called.
  virtual std::shared_ptr<RewardedAd> create_interstitial(const std::string& unit_id) = 0;
};

// Whether ads can be had: as the simulated network decides, always (at once), or never.
enum class AdAvailability { simulated, always, never };

// content/settings/ads.json.
struct AdSettings {
  std::string app_id = "voskari-desktop";
  std::string revive_unit = "voskari-revive-video";
  std::string double_reward_unit = "voskari-double-reward-video";
  std::string reward_based_unit = "voskari-reward-based-video";
  std::string interstitial_unit = "voskari-interstitial";
  float load_delay = 3;      // seconds of real time from a request to a ready ad
  float fill_rate = 1;       // chance that a request gets an ad, 0 … 1
  float video_seconds = 5;   // the video's length: the reward comes only when it has run out
  int reward_callbacks = 1;  // how many times the network reports one reward (networks repeat)
  AdAvailability availability = AdAvailability::simulated;
  bool network_reachable = true;  // what the older video behaviours see of the network
  std::string reward_type = "Reward";
  double reward_amount = 1;
};

// Reads the settings; throws DataError naming `file` and the field on a bad value. Fields left
// out keep their defaults.
AdSettings read_ad_settings(const nlohmann::json& j, const std::string& file);
// "simulated", "always", "never"; false for anything else.
bool ad_availability_from_name(std::string_view name, AdAvailability& out);

// The desktop's network: a request is ready after `load_delay` seconds of real time (at once when
// ads are always available) or fails by the fill rate; showing plays the in-game video overlay
// (the template "VideoOverlay", on its own canvas) that counts the video down. Only a video that
// runs to its end pays, and the reward is reported at the end of the frame, outside the frame's
// updates, `reward_callbacks` times. Closing the overlay early pays nothing.
class SimulatedAdProvider final : public AdProvider {
 public:
  SimulatedAdProvider(Engine& engine, AdSettings settings);
  ~SimulatedAdProvider() override;

  void initialize(const std::string& app_id) override;
  std::shared_ptr<RewardedAd> create_rewarded_ad(const std::string& unit_id) override;
  RewardedAd& reward_based_video() override;
  std::shared_ptr<RewardedAd> create_interstitial(const std::string& unit_id) override;

  AdSettings& settings() { return settings_; }
  const std::string& app_id() const { return app_id_; }
  bool initialized() const { return initialized_; }
  int load_requests() const { return load_requests_; }

  class Ad;

 private:
  friend class Ad;
  std::shared_ptr<Ad> make(const std::string& unit_id, bool pays);
  bool roll_fill();
  double now() const;
  void start_video(const std::shared_ptr<Ad>& ad);

  Engine* engine_;
  AdSettings settings_;
  std::string app_id_;
  bool initialized_ = false;
  int load_requests_ = 0;
  std::mt19937 fill_random_;
  std::shared_ptr<Ad> shared_;
};

}  // namespace eng
