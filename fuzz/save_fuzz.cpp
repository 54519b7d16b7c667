// The save store opened on any bytes: the input is save.db in a fresh folder. The store opens it
// (moving a damaged file aside), every key is read, progress is written and flushed, and a second
// store opened on the same folder must read back what the first one saved.
#include <cmath>
#include <string>
#include <system_error>

#include "engine/prefs/pref_store.hpp"
#include "fuzz/fuzz_support.hpp"
#include "game/progress/key_ranges.hpp"
#include "game/progress/tier.hpp"

namespace voskari_fuzz {

namespace {

// Every declared key read from the store is inside its documented range.
void check_ranges(const eng::PrefStore& store) {
  auto check = [&](std::string_view key, const game::KeyRange& r) {
    if (r.kind == game::KeyKind::Int) {
      const int v = store.get_int(key, static_cast<int>(r.min));
      if (v < r.min || v > r.max)
        fault("save", "'" + std::string(key) + "' read as " + std::to_string(v) + ", out of range");
    } else {
      const float v = store.get_float(key, static_cast<float>(r.min));
      if (!(v >= static_cast<float>(r.min) && v <= static_cast<float>(r.max)))
        fault("save", "'" + std::string(key) + "' read as " + std::to_string(v) + ", out of range");
    }
  };
  for (const game::KeyRange& r : game::key_ranges()) {
    if (r.tiers == 0)
      check(r.key, r);
    else
      for (int n = 1; n <= r.tiers; ++n) check(game::tier_key(r.key, n), r);
  }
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
  {
    eng::PrefStore store(dir / "save.db");
    game::declare_key_ranges(store);
    check_ranges(store);
    for (const auto& [key, value] : store.entries()) {
      (void)store.get_int(key, 0);
      (void)store.get_float(key, 0.0f);
    }
    store.set_int("FuzzRound", round);
    store.set_float("FuzzHalf", 0.5f);
    store.flush();
    saving = !not_saving(store);
  }
  {
    eng::PrefStore again(dir / "save.db");
    game::declare_key_ranges(again);
    check_ranges(again);
    if (saving && (again.get_int("FuzzRound", -1) != round || again.get_float("FuzzHalf", -1.0f) != 0.5f))
      fault("save", "the progress flushed without a warning was not read back: " + again.warning());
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
