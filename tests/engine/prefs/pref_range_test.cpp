// Key ranges: every read of a key with a range lands in it, whatever the file holds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/prefs/pref_store.hpp"
#include "tests/engine/prefs/pref_test_support.hpp"

namespace eng {
namespace {

using test::RawDb;
using test::TempDir;

constexpr int int_max = std::numeric_limits<int>::max();
constexpr int int_min = std::numeric_limits<int>::min();
constexpr float inf = std::numeric_limits<float>::infinity();
// Serves two purposes below: a value to store, and a mark in the float table for cases that want
// the default.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

constexpr PrefRange level{0, 4};
// With the third member true, a value outside the bounds reads as the lower bound, not the nearest
// one. A stored 2 gives 0; plain clamping would give 1 and turn the flag on.
constexpr PrefRange flag{0, 1, true};
constexpr PrefRange amount{0, 1e9};
constexpr PrefRange decibels{-80, 20};

TEST(PrefRange, IntReadsLandInTheRange) {
  struct Case {
    const char* what;
    PrefRange range;
    int stored;
    int want;
  };
  // The bounds of the range wider than int do not fit in an int, so they cannot be cast to int
  // before the comparison; int_min has to come back unchanged.
  const Case cases[] = {
      {"a level at the top of int", level, int_max, 4},
      {"a level at the bottom of int", level, int_min, 0},
      {"a level one past its top", level, 5, 4},
      {"a level at its top", level, 4, 4},
      {"a level at its bottom", level, 0, 0},
      {"a level inside", level, 3, 3},
      {"a flag of 2 stays off", flag, 2, 0},
      {"a flag of -1 stays off", flag, -1, 0},
      {"a flag of int max stays off", flag, int_max, 0},
      {"a flag that is on", flag, 1, 1},
      {"a range wider than int", PrefRange{-1e12, 1e12}, int_min, int_min},
      {"negative bounds", PrefRange{-10, -5}, 0, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PrefStore s;
    const IntKey k{"k", c.range};
    // The write keeps the raw number; the range is applied by the read.
    s.set(k, c.stored);
    // No case wants 77, so a read that wrongly falls back to the default fails.
    EXPECT_EQ(s.get(k, 77), c.want);
  }
}

TEST(PrefRange, FloatReadsLandInTheRange) {
  struct Case {
    const char* what;
    PrefRange range;
    float stored;
    float want;  // NaN: the default
  };
  // An infinity has a nearest bound and reads as it, but NaN has none, so it gives the default.
  const Case cases[] = {
      {"an amount past its top", amount, 3e38f, 1e9f},
      {"an amount below 0", amount, -5.f, 0.f},
      {"an infinite amount", amount, inf, 1e9f},
      {"a minus infinite amount", amount, -inf, 0.f},
      {"a NaN amount reads as the default", amount, nan, nan},
      {"an amount inside", amount, 1250.5f, 1250.5f},
      {"an amount at its top", amount, 1e9f, 1e9f},
      {"a volume far below silence", decibels, -1000.f, -80.f},
      {"a volume far above", decibels, 1e6f, 20.f},
      {"a volume inside", decibels, -12.5f, -12.5f},
      {"a flag of 2 stays off", flag, 2.f, 0.f},
      {"a flag of -1 stays off", flag, -1.f, 0.f},
      {"a flag of 0.5 is kept (it is not 1, so off)", flag, 0.5f, 0.5f},
      {"a flag that is on", flag, 1.f, 1.f},
      {"a NaN flag reads as the default", flag, nan, nan},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PrefStore s;
    const FloatKey k{"k", c.range};
    s.set(k, c.stored);
    const float got = s.get(k, 7.f);
    // NaN equals nothing, itself included, so it needs its own branch. For the flag, the default 7
    // lies outside 0 to 1 and still comes back as given.
    if (std::isnan(c.want))
      EXPECT_EQ(got, 7.f);
    else
      EXPECT_EQ(got, c.want);
  }
}

TEST(PrefRange, DefaultsKindsAndOtherKeysAreLeftAlone) {
  PrefStore s;
  const IntKey level_key{"Level", level};
  const FloatKey level_as_float{"Level", level};
  EXPECT_EQ(s.get(level_key, 99), 99) << "an absent key gives the reader's own default";
  EXPECT_EQ(s.get(level_key), 0) << "or the key's own default";
  // This key has the same name but no range. The range belongs to the key used for reading, so the
  // stored 100 later reads as 4 through level_as_float.
  s.set(FloatKey{"Level"}, 100.f);
  EXPECT_EQ(s.get(level_key, 3), 3) << "a key stored with the other kind still reads as the default";
  EXPECT_EQ(s.get(level_as_float, 0.f), 4.f) << "and read with its stored kind, it is in range too";
  s.set(IntKey{"Other"}, int_max);
  EXPECT_EQ(s.get(IntKey{"Other"}, 0), int_max) << "a key without a range is read as stored";
  // Only a range turns NaN into the default; without one it is returned as stored.
  s.set(FloatKey{"OtherNaN"}, nan);
  EXPECT_TRUE(std::isnan(s.get(FloatKey{"OtherNaN"}, 0.f)));
}

// Reads are brought into range; the stored value is not touched, so a later, wider range (or a
// newer build) still finds what was saved.
TEST(PrefRange, TheStoredValueIsKept) {
  TempDir dir;
  const auto file = dir / "save.db";
  const IntKey charges{"DashCharges", level};
  {
    PrefStore s(file);
    s.set(charges, int_max);
    s.flush();
  }
  PrefStore s(file);
  EXPECT_EQ(s.get(charges, 0), 4);
  EXPECT_EQ(std::get<0>(s.entries().at("DashCharges")), int_max);
  // A flush with no changes writes nothing, so another key is changed to force a write.
  // DashCharges must still be int_max on disk, not the 4 that the read returned.
  s.set(IntKey{"Sta"}, 1);
  s.flush();
  EXPECT_EQ(RawDb(file).value("DashCharges"), std::to_string(int_max));
}

TEST(PrefRange, AnEmptyRangeIsRefused) {
  EXPECT_THROW(IntKey("k", PrefRange{5, 4}), std::invalid_argument);
  // Each ordered comparison with NaN is false, so a check for only min > max would let this range
  // through.
  EXPECT_THROW(FloatKey("k", PrefRange{std::nan(""), 4}), std::invalid_argument);
  EXPECT_NO_THROW(IntKey("k", PrefRange{-1e12, 1e12})) << "an int range may be wider than int";
}

}  // namespace
}  // namespace eng
