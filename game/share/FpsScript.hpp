#pragma once
// Holds the game to 60 frames per second where frames come faster (a window without vsync).
// Headless runs are never held back.
#include <cstdint>

#include "engine/core/component.hpp"

namespace game {

class FpsScript : public eng::Component {
  ENG_COMPONENT(FpsScript)
 public:
  static constexpr int TargetFrameRate = 60;
  void awake() override;
  void update() override;

 private:
  bool pace_ = false;
  uint64_t last_ = 0;
};

}  // namespace game
