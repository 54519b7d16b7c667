/*
 * Reads the ad settings from JSON with a check on each field, and plays the part of an ad network
 * on the engine's unscaled clock. No timer drives the loading: load() fixes the outcome, and
 * is_loaded() brings it to light once the delay has passed. show() then passes the ad to an
 * overlay, whose call to finish() ends the video, returns the ad to idle and may pay. Ads reach
 * the provider's settings, clock and random generator through a plain pointer, so the provider
 * must outlive their use.
 */
#include "engine/services/ads.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/content.hpp"
#include "engine/services/ad_video_overlay.hpp"
#include "engine/services/ad_video_state.hpp"

namespace eng {

// Writes out only on a match, so the caller's earlier value survives an unknown name.
bool ad_availability_from_name(std::string_view name, AdAvailability& out) {
  if (name == "simulated")
    out = AdAvailability::simulated;
  else if (name == "always")
    out = AdAvailability::always;
  else if (name == "never")
    out = AdAvailability::never;
  else
    return false;
  return true;
}

namespace {
[[noreturn]] void bad(const std::string& file, const std::string& field, const std::string& message) {
  throw DataError{file, "", field, message};
}
std::string read_string(const nlohmann::json& j, const char* key, const std::string& file, const std::string& def) {
  if (!j.contains(key)) return def;
  const auto& v = j.at(key);
  // A missing key falls back to the default, but a key that is present with null or an empty
  // string is an error.
  if (!v.is_string() || v.get<std::string>().empty()) bad(file, key, "expected a non-empty string");
  return v.get<std::string>();
}
double read_number(const nlohmann::json& j, const char* key, const std::string& file, double def, double lo,
                   double hi) {
  if (!j.contains(key)) return def;
  const auto& v = j.at(key);
  if (!v.is_number()) bad(file, key, "expected a number");
  const double d = v.get<double>();
  // Both bounds are allowed. NaN compares false with either bound, so it needs the finite check.
  if (!std::isfinite(d) || d < lo || d > hi)
    bad(file, key, "expected a number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", got " + v.dump());
  return d;
}
}  // namespace

AdSettings read_ad_settings(const nlohmann::json& j, const std::string& file) {
  if (!j.is_object()) bad(file, "", "expected an object");
  AdSettings s;
  s.app_id = read_string(j, "app_id", file, s.app_id);
  if (j.contains("ad_units")) {
    const auto& u = j.at("ad_units");
    if (!u.is_object()) bad(file, "ad_units", "expected an object");
    s.revive_unit = read_string(u, "revive", file, s.revive_unit);
    s.double_reward_unit = read_string(u, "double_reward", file, s.double_reward_unit);
    s.reward_based_unit = read_string(u, "reward_based", file, s.reward_based_unit);
    s.interstitial_unit = read_string(u, "interstitial", file, s.interstitial_unit);
  }
  s.load_delay = static_cast<float>(read_number(j, "load_delay", file, s.load_delay, 0, 600));
  s.fill_rate = static_cast<float>(read_number(j, "fill_rate", file, s.fill_rate, 0, 1));
  s.video_seconds = static_cast<float>(read_number(j, "video_seconds", file, s.video_seconds, 0, 600));
  // The range is checked before the cast, which drops the fraction: 2.9 becomes 2, and 0.5 is
  // refused rather than becoming 0.
  s.reward_callbacks = static_cast<int>(read_number(j, "reward_callbacks", file, s.reward_callbacks, 1, 10));
  if (j.contains("availability")) {
    const auto& a = j.at("availability");
    if (!a.is_string() || !ad_availability_from_name(a.get<std::string>(), s.availability))
      bad(file, "availability", "expected \"simulated\", \"always\" or \"never\", got " + a.dump());
  }
  if (j.contains("network_reachable")) {
    if (!j.at("network_reachable").is_boolean()) bad(file, "network_reachable", "expected true or false");
    s.network_reachable = j.at("network_reachable").get<bool>();
  }
  s.reward_type = read_string(j, "reward_type", file, s.reward_type);
  s.reward_amount = read_number(j, "reward_amount", file, s.reward_amount, 0, 1e9);
  return s;
}

// ---------------------------------------------------------------------------------------------

SimulatedAdProvider::Ad::Ad(SimulatedAdProvider& provider, std::string unit, bool pays)
    : provider_(&provider), unit_(std::move(unit)), pays_(pays) {}

void SimulatedAdProvider::Ad::load() {
  // The video on screen finishes first; a request on its way is not started over.
  if (state_ == State::showing || state_ == State::loading) return;
  ++provider_->load_requests_;
  const AdAvailability a = provider_->settings_.availability;
  if (a == AdAvailability::never) {
    state_ = State::failed;
    return;
  }
  state_ = State::loading;
  // With a load_delay of 3, a request made at 10 s is ready at 13 s; with ads always available it
  // is ready at 10 s, so the next is_loaded() finds it.
  ready_at_ = provider_->now() + (a == AdAvailability::always ? 0.0 : provider_->settings_.load_delay);
  // Drawn once per request and kept until ready_at_, so asking is_loaded() often does not change
  // the odds.
  fills_ = a == AdAvailability::always || provider_->roll_fill();
}

void SimulatedAdProvider::Ad::load(std::string_view unit_id) {
  if (!unit_id.empty()) unit_ = std::string(unit_id);
  load();
}

bool SimulatedAdProvider::Ad::is_loaded() {
  // Settles a request whose time has come; the small margin absorbs rounding in the clock sums.
  if (state_ == State::loading && provider_->now() + 1e-9 >= ready_at_) state_ = fills_ ? State::loaded : State::failed;
  return state_ == State::loaded;
}

void SimulatedAdProvider::Ad::show() {
  if (!is_loaded()) return;
  // Set before start_video(), which may call finish(false) at once: finish() ignores an ad that is
  // not showing, and the ad would then be left in showing with no video.
  state_ = State::showing;
  provider_->start_video(shared_from_this());
}

void SimulatedAdProvider::Ad::finish(bool watched) {
  // Ends a showing only once: a second call finds the ad no longer showing and neither pays nor
  // changes anything.
  if (state_ != State::showing) return;
  state_ = State::idle;  // used up: the next show needs a new load
  if (!watched || !pays_) return;
  const AdReward reward{provider_->settings_.reward_type, provider_->settings_.reward_amount};
  // Copies: a receiver may register again or drop this ad while it is told.
  const auto receivers = callbacks_;
  auto keep = shared_from_this();
  // With reward_callbacks at 2 and receivers A and B, the calls run A, B, A, B.
  for (int i = 0; i < provider_->settings_.reward_callbacks; ++i)
    for (const auto& cb : receivers)
      if (cb) cb(*this, reward);
}

// ---------------------------------------------------------------------------------------------

SimulatedAdProvider::SimulatedAdProvider(Engine& engine, AdSettings settings)
    : engine_(&engine),
      settings_(std::move(settings)),
      fill_random_(static_cast<std::mt19937::result_type>(engine.options().seed * 2654435761u + 17)) {}

SimulatedAdProvider::~SimulatedAdProvider() = default;

void SimulatedAdProvider::initialize(const std::string& app_id) {
  app_id_ = app_id;
  initialized_ = true;
}

// Ads must live in a shared_ptr, since show() and finish() call shared_from_this().
std::shared_ptr<SimulatedAdProvider::Ad> SimulatedAdProvider::make(const std::string& unit_id, bool pays) {
  return std::make_shared<Ad>(*this, unit_id, pays);
}

std::shared_ptr<RewardedAd> SimulatedAdProvider::create_rewarded_ad(const std::string& unit_id) {
  return make(unit_id, true);
}

RewardedAd& SimulatedAdProvider::reward_based_video() {
  if (!shared_) shared_ = make(settings_.reward_based_unit, true);
  return *shared_;
}

std::shared_ptr<RewardedAd> SimulatedAdProvider::create_interstitial(const std::string& unit_id) {
  return make(unit_id, false);
}

// Rates of 0 and 1 are settled without using the generator. Between them, a rate of 0.25 fills on
// a draw of 0.2 and fails on 0.7.
bool SimulatedAdProvider::roll_fill() {
  if (settings_.fill_rate >= 1) return true;
  if (settings_.fill_rate <= 0) return false;
  return std::uniform_real_distribution<float>(0, 1)(fill_random_) < settings_.fill_rate;
}

double SimulatedAdProvider::now() const { return engine_->time().unscaled_time; }

void SimulatedAdProvider::start_video(const std::shared_ptr<Ad>& ad) {
  Scene* scene = engine_->scene();
  if (!scene) {
    ad->finish(false);
    return;
  }
  constexpr const char* overlay_template = "VideoOverlay";
  GameObject* o = nullptr;
  // Without the template file a bare object is made, and it gets its overlay component below.
  if (std::filesystem::exists(engine_->content().path("templates/VideoOverlay.json")))
    o = scene->try_instantiate(engine_->content().template_named(overlay_template), {0, 0});
  else
    o = &scene->create_object(overlay_template);
  if (!o) {
    ad->finish(false);  // a full scene: no video, so no reward
    return;
  }
  AdVideoOverlay* overlay = o->get_component_in_children<AdVideoOverlay>();
  if (!overlay) overlay = &o->add_component<AdVideoOverlay>();
  // The overlay keeps only a weak reference, so the ad's owner has to hold it until the video
  // ends, or no reward is reported.
  overlay->play(ad, settings_.video_seconds);
}

}  // namespace eng
