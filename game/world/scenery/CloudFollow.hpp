#pragma once
// Clouds that gather round the hero: within `distance` the six clouds show and the group closes
// in on the hero; farther away they are hidden.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class GameObject;
}

namespace game {

class CloudFollow : public eng::Component {
  ENG_COMPONENT(CloudFollow)
 public:
  eng::Ref<eng::GameObject> target;
  float speed = 37.5f;   // units/s: 3 m/s at 12.5 units a metre
  float distance = 375;  // units: 30 m
  eng::Ref<eng::GameObject> Cloud1, Cloud2, Cloud3, Cloud4, Cloud5, Cloud6;

  void start() override;
  void update() override;

 private:
  void show_clouds(bool on);
};

}  // namespace game
