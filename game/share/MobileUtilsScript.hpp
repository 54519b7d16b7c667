#pragma once
// The frames-per-second read-out in the top right corner, shown and hidden with F3.
#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class MobileUtilsScript : public eng::Component {
  ENG_COMPONENT(MobileUtilsScript)
 public:
  float frequency = 1;  // seconds between readings
  std::string fps;
  bool shown = false;

  void Toggle();
  void awake() override;
  void start() override;
  void update() override;
  void on_destroy() override;

 private:
  eng::Routine measure();
  eng::Ref<eng::GameObject> readout_;
  eng::Ref<eng::Text> label_;
};

}  // namespace game
