#pragma once
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace eng {

// A line (or a few wrapped lines) of text inside a UI element's rect, centred vertically.
// `font_size` is in canvas units, so text grows with the window like everything else.
// Fonts: DejaVu Sans and DejaVu Sans Bold from the content folder. Text is not a pointer target.
class Text : public Component {
  ENG_COMPONENT(Text)
 public:
  enum class Alignment { left, center, right };

  std::string text;
  float font_size = 10;
  Color color;
  Alignment alignment = Alignment::center;
  bool bold = false;
  // A rounded plate drawn behind the text, sized to the text as drawn (plus a margin of about half
  // a letter), so a line stays readable over any background. Alpha 0 (the default): none.
  Color backing{0, 0, 0, 0};

  void set_text(std::string t) { text = std::move(t); }
  void set_color(Color c) { color = c; }
};

}  // namespace eng
