/*
 * Converts between keys and their names through one table indexed by the enum's value.
 */
#include "engine/input/keys.hpp"

#include <array>
#include <string>

namespace eng {

namespace {
// The order must match Key exactly: a name out of place shifts the keys after it, and a missing
// one leaves a null pointer at the end.
constexpr std::array<const char*, static_cast<size_t>(Key::count)> names = {
    "unknown", "space", "enter", "escape", "backspace", "tab", "up", "down", "left", "right",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v",
    "w", "x", "y", "z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "left_shift", "right_shift", "left_ctrl", "right_ctrl", "left_alt", "right_alt",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12"};
}  // namespace

Key key_from_name(std::string_view name) {
  for (size_t i = 1; i < names.size(); ++i)
    if (name == names[i]) return static_cast<Key>(i);
  // These aliases work for lookup only; key_name gives back "enter" for a key found as "return".
  if (name == "return") return Key::enter;
  if (name == "shift") return Key::left_shift;
  if (name == "ctrl") return Key::left_ctrl;
  return Key::unknown;
}

const char* key_name(Key k) {
  const size_t i = static_cast<size_t>(k);
  return i < names.size() ? names[i] : "unknown";
}

}  // namespace eng
