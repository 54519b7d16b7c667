#pragma once
// Lays the children of its object (the tier cells) out in a grid that fits the screen: five
// columns on a wide window, three on a tall one. Each cell keeps its designed shape and grows to
// fill its place, its texts growing with it, so they stay sharp and readable on both shapes.
// The cells' own parts are anchored by fractions of the cell.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace eng {
class Text;
}

namespace game {

class TierGrid : public eng::Component {
  ENG_COMPONENT(TierGrid)
 public:
  int columns_wide = 5;
  int columns_tall = 3;
  eng::Vec2 cell_size{60, 27};  // the cell as designed, in canvas units
  float gap = 2;                // between cells, at the designed size

  void start() override { layout(); }
  void update() override { layout(); }

  // Places the cells for the current screen; does nothing when the space has not changed.
  void layout();
  int columns() const { return columns_; }
  float cell_scale() const { return scale_; }

 private:
  struct DesignedText {
    eng::Ref<eng::Text> text;
    float font_size;
  };
  std::vector<DesignedText> texts_;
  bool texts_known_ = false;
  float last_w_ = -1, last_h_ = -1;
  int columns_ = 0;
  float scale_ = 1;
};

}  // namespace game
