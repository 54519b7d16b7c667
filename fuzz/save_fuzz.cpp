// The save store opened on any bytes: the input is save.db in a fresh folder. The store opens it
// (moving a damaged file aside), every key is read, progress is written and flushed, and a second
// store opened on the same folder must read back what the first one saved.
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>

#include "engine/prefs/pref_store.hpp"
#include "fuzz/fuzz_support.hpp"
#include "game/progress/key_ranges.hpp"

namespace voskari_fuzz {

namespace {

// Every declared key read from the store is inside its documented range.
void check_ranges(const eng::PrefStore& store) {
  game::for_each_save_key([&](const auto& key) {
    using T = typename std::decay_t<decltype(key)>::value_type;
    const eng::PrefRange& r = key.range();
    const T v = store.get(key, static_cast<T>(r.min));
    if (!(v >= static_cast<T>(r.min) && v <= static_cast<T>(r.max)))
      fault("save", "'" + std::string(key.name()) + "' read as " + std::to_string(v) + ", out of range");
  });
}

// Whether the store says that this session's progress is not being saved.
bool not_saving(const eng::PrefStore& store) {
  const std::string& w = store.warning();
  for (const char* phrase : {"not saved", "saves nothing", "could not write", "could not be moved",
                             "could not be created", "could not be opened", "could not be prepared"})
    if (w.find(phrase) != std::string::npos) return true;
  return false;
}

}  // namespace

int save_one_input(const uint8_t* data, size_t size) {
  static int round = 0;
  const fs::path dir = scratch_dir() / ("save" + std::to_string(++round));
  std::error_code ec;
  fs::create_directories(dir, ec);
  write_file(dir / "save.db", as_text(data, size));
  bool saving = false;
  std::map<std::string, eng::PrefStore::Value, std::less<>> written;
  {
    eng::PrefStore store(dir / "save.db");
    game::declare_save_keys(store);
    check_ranges(store);
    // Every key written anew (an update of a row the file holds, not only new rows), with the
    // kind the game declared for it (a row of the other kind is a hand-edited save), and two keys
    // of its own.
    for (const auto& [key, value] : store.entries()) {
      const std::optional<eng::PrefKind> declared = store.declared_kind(key);
      const bool as_int = declared ? *declared == eng::PrefKind::Int : value.index() == 0;
      if (as_int)
        written[key] = value.index() == 0 && std::get<0>(value) == 7 ? 8 : 7;
      else
        written[key] = value.index() == 1 && std::get<1>(value) == 0.25f ? 0.5f : 0.25f;
    }
    written["FuzzRound"] = round;
    written["FuzzHalf"] = 0.5f;
    for (const auto& [key, value] : written)
      if (!store.set_named(key, value)) fault("save", "'" + key + "' refused a value of its declared kind");
    store.flush();
    saving = !not_saving(store);
  }
  {
    eng::PrefStore again(dir / "save.db");
    game::declare_save_keys(again);
    check_ranges(again);
    if (saving)
      for (const auto& [key, value] : written) {
        const auto it = again.entries().find(key);
        if (it == again.entries().end() || it->second != value)
          fault("save", "'" + key + "', flushed without a warning, was not read back" +
                            (again.warning().empty() ? "" : ": " + again.warning()));
      }
  }
  fs::remove_all(dir, ec);
  return 0;
}

}  // namespace voskari_fuzz

#ifdef VOSKARI_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return voskari_fuzz::save_one_input(data, size);
}
#endif
