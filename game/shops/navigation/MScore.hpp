#pragma once
// The best distance run, shown whole in the text on this object.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Text;
}

namespace game {

class MScore : public eng::Component {
  ENG_COMPONENT(MScore)
 public:
  void start() override;
  void update() override;  // read again each frame, as the other balances of a shop screen

 private:
  eng::Ref<eng::Text> text_;
};

}  // namespace game
