#pragma once
#include <cstdint>
#include <random>

namespace eng {

// The engine's one random source, seeded from the command line so runs repeat exactly.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void seed(uint64_t s) { gen_.seed(s); }
  float range(float lo, float hi) { return lo + (hi - lo) * unit(); }           // [lo, hi]
  int range_int(int lo, int hi_exclusive) {                                      // [lo, hi)
    if (hi_exclusive <= lo) return lo;
    return lo + static_cast<int>(gen_() % static_cast<uint64_t>(hi_exclusive - lo));
  }
  float unit() { return static_cast<float>(gen_() >> 40) / static_cast<float>(1ull << 24); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace eng
