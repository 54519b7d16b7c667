#pragma once
// Every save key of keys.hpp in one list: the table of ranges that tools, fuzzers and tests go
// through, and the keys the store is told of, so that a key named at run time (a script's pref
// line) is written with the kind the game reads.
#include <span>
#include <type_traits>
#include <variant>

#include "game/progress/keys.hpp"

namespace eng {
class PrefStore;
}

namespace game {

// One key, or one family of keys, of keys.hpp.
using SaveKey = std::variant<const eng::IntKey*, const eng::FloatKey*, const keys::TierFlags*>;

std::span<const SaveKey> save_keys();

// Calls f(key) for every key of `list`, each member of a family too; key is an eng::IntKey or an
// eng::FloatKey.
template <class F>
constexpr void for_each_key(std::span<const SaveKey> list, F&& f) {
  for (const SaveKey& k : list)
    std::visit(
        [&](const auto* key) {
          if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*key)>, keys::TierFlags>) {
            for (int n = 1; n <= keys::TierFlags::size(); ++n) f(key->key(n));
          } else {
            f(*key);
          }
        },
        k);
}

// The same, for every save key.
template <class F>
void for_each_save_key(F&& f) {
  for_each_key(save_keys(), f);
}

// Tells the store every key. Called once at start, before the first scene.
void declare_save_keys(eng::PrefStore& prefs);

}  // namespace game
