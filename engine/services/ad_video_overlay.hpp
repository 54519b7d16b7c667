#pragma once
// The simulated network's video: a full-screen overlay that counts the video down. Its template
// ("VideoOverlay") names a text "Countdown" and a button bound to Close.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/services/ads.hpp"

namespace eng {

class Text;

class AdVideoOverlay : public Component {
  ENG_COMPONENT(AdVideoOverlay)
 public:
  float remaining = 0;  // seconds of real time left in the video
  bool finished = false;
  Ref<Text> Countdown;

  // The provider hands over the ad it plays.
  void play(std::shared_ptr<SimulatedAdProvider::Ad> ad, float seconds);
  // Closes the video; before its end this forfeits the reward.
  void Close();

  void update() override;
  void on_destroy() override;

 private:
  void show_remaining();
  Routine pay_at_end_of_frame();
  std::weak_ptr<SimulatedAdProvider::Ad> ad_;
};

}  // namespace eng
