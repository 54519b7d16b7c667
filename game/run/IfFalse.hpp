#pragma once
// Opens a passage once a group of flies is gone: while the watched object is inactive, the new
// flies and wall are shown and the old walls removed from view.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class GameObject;
}

namespace game {

class IfFalse : public eng::Component {
  ENG_COMPONENT(IfFalse)
 public:
  eng::Ref<eng::GameObject> flies;  // the watched object
  eng::Ref<eng::GameObject> FliesToSpawn;
  eng::Ref<eng::GameObject> Wall;
  eng::Ref<eng::GameObject> Wall1;
  eng::Ref<eng::GameObject> WalltoSpawn;

  void update() override;
};

}  // namespace game
