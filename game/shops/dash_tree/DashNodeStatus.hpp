#pragma once
// One node's read-out on the dash tree: "Bought", its price, or why it cannot be bought yet.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Text;
}

namespace game {

class DashNodeStatus : public eng::Component {
  ENG_COMPONENT(DashNodeStatus)
 public:
  std::string node;  // a node's name: "DashUnlock", "DashCharges2", ...
  eng::Ref<eng::Text> StatusT;

  void awake() override;  // an unknown node name is refused with the names there are
  void update() override;

 private:
  int index_ = -1;
};

}  // namespace game
