#pragma once
// What a rewarded-video flow tells its button's note: which button it greys, and why that button
// is greyed now ("No video right now"), or nothing while it can be pressed or the video was used.
#include <string_view>

namespace eng {
class Button;
}

namespace game {

inline constexpr std::string_view NoVideoNow = "No video right now";
inline constexpr std::string_view TooFewCrystals = "Collect 50 crystals first";

class VideoFlow {
 public:
  virtual const eng::Button* video_button() const = 0;
  virtual std::string_view greyed_reason() const = 0;

 protected:
  ~VideoFlow() = default;
};

}  // namespace game
