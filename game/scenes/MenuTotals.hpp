#pragma once
// The menu's read-outs: the best distance and the crystals, rubies and coins owned, as saved.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Text;
}

namespace game {

class MenuTotals : public eng::Component {
  ENG_COMPONENT(MenuTotals)
 public:
  eng::Ref<eng::Text> ScoreText;
  eng::Ref<eng::Text> CrystalsText;
  eng::Ref<eng::Text> RubiesText;
  eng::Ref<eng::Text> CoinsText;

  void start() override;
  void update() override;  // a test aid or another screen may change the totals meanwhile

 private:
  void Refresh();
};

}  // namespace game
