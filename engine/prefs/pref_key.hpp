#pragma once
// Typed save keys. A key is declared once with its kind (the type of its value), the range its
// values must fall in and the value a read gets when the key is absent. The store's get and set
// take the key, so reading or writing a key with the other kind does not compile.
#include <array>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace eng {

// The two kinds of value the store holds.
enum class PrefKind { Int, Float };

// The range a key's values must fall in. The save file is outside input (hand-edited, damaged,
// written by an older or newer build), so every read of a key with a range is brought into it.
struct PrefRange {
  double min = 0.0;
  double max = 0.0;
  // Amounts and levels take the nearest bound. A flag or switch is only ever compared with a
  // value, and "1 = on, anything else = off": a value outside its range reads as min, so that a 2
  // stays off instead of being clamped on.
  bool outside_reads_min = false;
};

template <class T>
class PrefKey {
  static_assert(std::is_same_v<T, int> || std::is_same_v<T, float>, "a save key holds an int or a float");

 public:
  using value_type = T;
  static constexpr PrefKind kind = std::is_same_v<T, int> ? PrefKind::Int : PrefKind::Float;

  // A key without a range: its reads give what is stored (a NaN float too). For keys whose range
  // nobody knows (a tool's own keys, tests of the store itself).
  constexpr explicit PrefKey(std::string_view name) : name_(name) {}

  // An amount or a level: a value outside [min, max] reads as the nearest bound.
  constexpr PrefKey(std::string_view name, double min, double max, T def = T{})
      : PrefKey(name, PrefRange{min, max, false}, def) {}

  // Any range; an int key's bounds are taken inward to whole numbers within int. An empty range
  // does not compile where the key is constexpr, and throws std::invalid_argument where it is not.
  constexpr PrefKey(std::string_view name, PrefRange range, T def = T{})
      : name_(name), range_(range), def_(def), bounded_(true) {
    if (!(range.min <= range.max)) throw std::invalid_argument("a save key's range is empty or not a number");
    if constexpr (kind == PrefKind::Int) {
      int_min_ = whole(range.min, true);
      int_max_ = whole(range.max, false);
      if (int_min_ > int_max_) int_max_ = int_min_;  // a range between two integers reads as its ceiling
    } else {
      const double top = std::numeric_limits<float>::max();
      float_min_ = static_cast<float>(range.min < -top ? -top : range.min > top ? top : range.min);
      float_max_ = static_cast<float>(range.max < -top ? -top : range.max > top ? top : range.max);
    }
  }

  // A flag or switch that counts only at 1: a value outside 0 … 1 reads as 0, so that a stray 2
  // never turns it on.
  static constexpr PrefKey flag(std::string_view name) { return PrefKey(name, PrefRange{0, 1, true}); }

  constexpr std::string_view name() const { return name_; }
  constexpr bool bounded() const { return bounded_; }
  constexpr const PrefRange& range() const { return range_; }
  constexpr T def() const { return def_; }

  // A stored value as a read gives it: inside the range as it is, outside as the nearest bound (or
  // as min for a flag), and a NaN as `fallback`.
  constexpr T read(T stored, T fallback) const {
    if (!bounded_) return stored;
    if constexpr (kind == PrefKind::Int) {
      if (stored >= int_min_ && stored <= int_max_) return stored;
      if (range_.outside_reads_min) return int_min_;
      return stored < int_min_ ? int_min_ : int_max_;
    } else {
      if (stored != stored) return fallback;  // NaN
      if (stored >= float_min_ && stored <= float_max_) return stored;
      if (range_.outside_reads_min) return float_min_;
      return stored < float_min_ ? float_min_ : float_max_;
    }
  }

 private:
  // The nearest whole number inside the bound, within int (up: for a lower bound).
  static constexpr int whole(double d, bool up) {
    if (d <= -2147483648.0) return std::numeric_limits<int>::min();
    if (d >= 2147483647.0) return std::numeric_limits<int>::max();
    const auto t = static_cast<long long>(d);  // toward zero
    long long w = t;
    if (up && static_cast<double>(t) < d) ++w;
    if (!up && static_cast<double>(t) > d) --w;
    if (w < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (w > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(w);
  }

  std::string_view name_;
  PrefRange range_{};
  T def_{};
  bool bounded_ = false;
  int int_min_ = 0, int_max_ = 0;
  float float_min_ = 0, float_max_ = 0;
};

using IntKey = PrefKey<int>;
using FloatKey = PrefKey<float>;

// N keys of one kind and range, named PREFIX1 … PREFIXN (tiers, per-level flags). The names are
// built when the family is, so a member is a key like any other; a family is declared as a
// constexpr variable and its members' names live as long as it does (it cannot be copied).
template <class T, int N>
class PrefKeyFamily {
  static_assert(N > 0 && N < 1000, "a family has 1 to 999 keys");
  static constexpr std::size_t longest = 16;  // prefix and number

 public:
  constexpr PrefKeyFamily(std::string_view prefix, PrefRange range, T def = T{})
      : prefix_(prefix), range_(range), def_(def) {
    if (prefix.empty() || prefix.size() + 3 > longest) throw std::invalid_argument("a key family needs a prefix of 1 to 13 characters");
    (void)PrefKey<T>(prefix, range, def);  // the same checks as one key's
    for (int n = 1; n <= N; ++n) {
      auto& name = names_[static_cast<std::size_t>(n - 1)];
      std::size_t len = 0;
      for (const char c : prefix) name[len++] = c;
      if (n >= 100) name[len++] = static_cast<char>('0' + n / 100);
      if (n >= 10) name[len++] = static_cast<char>('0' + n / 10 % 10);
      name[len++] = static_cast<char>('0' + n % 10);
      lengths_[static_cast<std::size_t>(n - 1)] = len;
    }
  }
  // A family of flags that count only at 1 (see PrefKey::flag).
  static constexpr PrefKeyFamily flags(std::string_view prefix) { return PrefKeyFamily(prefix, PrefRange{0, 1, true}); }

  PrefKeyFamily(const PrefKeyFamily&) = delete;
  PrefKeyFamily& operator=(const PrefKeyFamily&) = delete;

  static constexpr int size() { return N; }
  constexpr std::string_view prefix() const { return prefix_; }
  constexpr const PrefRange& range() const { return range_; }

  // Key n, 1 … N. Throws std::out_of_range for any other n.
  constexpr PrefKey<T> key(int n) const {
    if (n < 1 || n > N) throw std::out_of_range("no such key in the family");
    const auto i = static_cast<std::size_t>(n - 1);
    return PrefKey<T>(std::string_view(names_[i].data(), lengths_[i]), range_, def_);
  }

 private:
  std::string_view prefix_;
  PrefRange range_;
  T def_;
  std::array<std::array<char, longest>, N> names_{};
  std::array<std::size_t, N> lengths_{};
};

}  // namespace eng
