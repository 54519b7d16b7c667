#pragma once
// The coins owned, shown whole in the text on this object.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Text;
}

namespace game {

class MMoney : public eng::Component {
  ENG_COMPONENT(MMoney)
 public:
  void start() override;
  void update() override;  // read again each frame, as the other balances of a shop screen

 private:
  eng::Ref<eng::Text> text_;
};

}  // namespace game
