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
  float speed = 75;      // units/s: 3 m/s at 25 units a metre
  float distance = 750;  // units: 30 m
  eng::Ref<eng::GameObject> Cloud1, Cloud2, Cloud3, Cloud4, Cloud5, Cloud6;

  void start() override;
  void update() override;

 private:
  void show_clouds(bool on);
};

}  // namespace game
