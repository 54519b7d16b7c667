#include "engine/services/ad_video_overlay.hpp"

#include <cmath>
#include <string>

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/services/ad_video_state.hpp"
#include "engine/ui/text.hpp"

namespace eng {

ENG_DESCRIBE(AdVideoOverlay) {
  c.field("remaining", &AdVideoOverlay::remaining)
      .field("finished", &AdVideoOverlay::finished)
      .field("Countdown", &AdVideoOverlay::Countdown)
      .op("Close", &AdVideoOverlay::Close);
}

void AdVideoOverlay::play(std::shared_ptr<SimulatedAdProvider::Ad> ad, float seconds) {
  ad_ = std::move(ad);
  remaining = seconds;
  finished = false;
  show_remaining();
}

void AdVideoOverlay::show_remaining() {
  if (!Countdown) return;
  if (finished) {
    Countdown->set_text("Reward earned");
    return;
  }
  const int left = static_cast<int>(std::ceil(remaining - 1e-4f));
  Countdown->set_text("Reward in " + std::to_string(left < 0 ? 0 : left) + " s");
}

// Real time: a paused game still plays the video.
void AdVideoOverlay::update() {
  if (finished) return;
  remaining -= time().unscaled_delta;
  if (remaining <= 1e-4f) {
    remaining = 0;
    finished = true;
    start_routine(pay_at_end_of_frame());
  }
  show_remaining();
}

// The network reports the reward between frames, not from inside a behaviour's step.
Routine AdVideoOverlay::pay_at_end_of_frame() {
  co_await end_of_frame();
  if (auto ad = ad_.lock()) ad->finish(true);
  ad_.reset();
  scene().destroy(object());
}

void AdVideoOverlay::Close() {
  if (finished) return;                         // already paid at the end of this frame, and closing then
  if (auto ad = ad_.lock()) ad->finish(false);  // before the end: nothing is paid
  ad_.reset();
  scene().destroy(object());
}

void AdVideoOverlay::on_destroy() {
  if (auto ad = ad_.lock()) ad->finish(false);
  ad_.reset();
}

}  // namespace eng
