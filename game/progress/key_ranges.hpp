#pragma once
// The documented range of every save key. The save file is outside input: the store brings every
// read of these keys into its range, so a hand-edited or damaged value can never overflow a sum or
// a counter. key_ranges.cpp holds the table and says why each range is what it is.
#include <span>
#include <string_view>

namespace eng {
class PrefStore;
}

namespace game {

enum class KeyKind { Int, Float };

struct KeyRange {
  std::string_view key;  // the key, or a tier family's prefix when tiers > 0
  KeyKind kind;
  double min;
  double max;
  // A flag or switch, only ever compared with a value ("1 = on"): a value outside reads as min
  // (off). Anything else is an amount or a level and is clamped to the nearest bound.
  bool flag = false;
  int tiers = 0;  // a tier family: keys prefix1 … prefix<tiers>
};

std::span<const KeyRange> key_ranges();

// Hands every range to the store. Called once at start, before the first scene.
void declare_key_ranges(eng::PrefStore& prefs);

}  // namespace game
