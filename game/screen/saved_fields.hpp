#pragma once
// A screen's copies of save keys, read in one place: each row names a key and the field it fills.
// A key the save does not hold leaves its field as it was (the scene's value, or the last read).
#include <initializer_list>
#include <string_view>
#include <variant>

#include "engine/prefs/pref_store.hpp"

namespace game {

struct SavedField {
  std::string_view key;
  std::variant<int*, float*> field;
};

inline void read_saved(const eng::PrefStore& prefs, std::initializer_list<SavedField> fields) {
  for (const SavedField& f : fields) {
    if (int* const* i = std::get_if<int*>(&f.field))
      **i = prefs.get_int(f.key, **i);
    else if (float* const* v = std::get_if<float*>(&f.field))
      **v = prefs.get_float(f.key, **v);
  }
}

}  // namespace game
