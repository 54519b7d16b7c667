#pragma once
// A screen's copies of save keys, read in one place: each row names a key and the field it fills,
// of the key's own kind. A key the save does not hold leaves its field as it was (the scene's
// value, or the last read).
#include <initializer_list>
#include <variant>

#include "engine/prefs/pref_store.hpp"

namespace game {

class SavedField {
 public:
  SavedField(const eng::IntKey& key, int* field) : field_(Row<int>{key, field}) {}
  SavedField(const eng::FloatKey& key, float* field) : field_(Row<float>{key, field}) {}

  void read(const eng::PrefStore& prefs) const {
    std::visit([&](const auto& row) { *row.field = prefs.get(row.key, *row.field); }, field_);
  }

 private:
  template <class T>
  struct Row {
    eng::PrefKey<T> key;
    T* field;
  };
  std::variant<Row<int>, Row<float>> field_;
};

inline void read_saved(const eng::PrefStore& prefs, std::initializer_list<SavedField> fields) {
  for (const SavedField& f : fields) f.read(prefs);
}

}  // namespace game
