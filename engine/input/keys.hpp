#pragma once
#include <string_view>

namespace eng {

// Keyboard keys the game and scripts know by name ("space", "left_ctrl", ...).
enum class Key : int {
  unknown = 0, space, enter, escape, backspace, tab,
  up, down, left, right,
  a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
  num0, num1, num2, num3, num4, num5, num6, num7, num8, num9,
  left_shift, right_shift, left_ctrl, right_ctrl, left_alt, right_alt,
  f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
  count
};

Key key_from_name(std::string_view name);  // Key::unknown if not a key name
const char* key_name(Key k);

}  // namespace eng
