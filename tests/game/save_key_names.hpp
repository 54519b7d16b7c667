#pragma once
// The declared save key of a name, for test tables that name keys as the save file does. A name
// that is not a declared key of that kind fails the test.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/progress/key_ranges.hpp"

namespace gametest {

template <class T>
eng::PrefKey<T> save_key(std::string_view name) {
  std::optional<eng::PrefKey<T>> found;
  game::for_each_save_key([&](const auto& key) {
    if constexpr (std::is_same_v<typename std::remove_cvref_t<decltype(key)>::value_type, T>)
      if (key.name() == name && !found) found = key;
  });
  if (found) return *found;
  throw std::invalid_argument("no save key '" + std::string(name) + "' of that kind");
}

inline eng::IntKey int_key(std::string_view name) { return save_key<int>(name); }
inline eng::FloatKey float_key(std::string_view name) { return save_key<float>(name); }

}  // namespace gametest
