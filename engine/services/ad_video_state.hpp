#pragma once
// The simulated provider's ad, shared by the provider and its video overlay.
#include <memory>
#include <string>
#include <vector>

#include "engine/services/ads.hpp"

namespace eng {

class SimulatedAdProvider::Ad final : public RewardedAd, public std::enable_shared_from_this<Ad> {
 public:
  enum class State { idle, loading, loaded, failed, showing };
  Ad(SimulatedAdProvider& provider, std::string unit, bool pays);

  const std::string& unit_id() const override { return unit_; }
  void load() override;
  void load(std::string_view unit_id) override;
  bool is_loaded() override;
  bool is_showing() const override { return state_ == State::showing; }
  void show() override;
  void on_rewarded(AdRewardCallback callback) override { callbacks_.push_back(std::move(callback)); }

  // The overlay ends the video: watched to its end pays (if this kind of ad pays at all).
  void finish(bool watched);
  State state() const { return state_; }

 private:
  SimulatedAdProvider* provider_;
  std::string unit_;
  bool pays_;
  State state_ = State::idle;
  double ready_at_ = 0;
  bool fills_ = false;
  std::vector<AdRewardCallback> callbacks_;
};

}  // namespace eng
