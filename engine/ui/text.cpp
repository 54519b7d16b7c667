/*
 * Registers the text element's fields under their data names; the alignment names follow the order
 * of the enum's values.
 */
#include "engine/ui/text.hpp"

#include "engine/core/describe.hpp"

namespace eng {

ENG_DESCRIBE(Text) {
  c.field("text", &Text::text)
      .field("font_size", &Text::font_size)
      .field("color", &Text::color)
      .field_enum("alignment", &Text::alignment, {"left", "center", "right"})
      .field("bold", &Text::bold)
      .field("backing", &Text::backing);
}

}  // namespace eng
