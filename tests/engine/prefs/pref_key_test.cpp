// Typed keys: a key is read and written only with its own kind (checked by the compiler), key
// families name their members, and keys named at run time take the kind they were declared with.
#include "engine/prefs/pref_key.hpp"

#include <gtest/gtest.h>

#include <concepts>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/prefs/pref_store.hpp"

namespace eng {
namespace {

template <class Key, class T>
concept readable_as = requires(const PrefStore& s, const Key& k) { s.template get<T>(k); };
template <class Key, class T>
concept writable_as = requires(PrefStore& s, const Key& k, T v) { s.template set<T>(k, v); };
template <class Name>
concept readable_by_name = requires(const PrefStore& s, const Name& n) { s.get(n); };

// A key of the other kind does not compile, in either direction, for reads and for writes.
static_assert(readable_as<IntKey, int> && readable_as<FloatKey, float>);
static_assert(!readable_as<FloatKey, int>, "a float key passed to an int read does not compile");
static_assert(!readable_as<IntKey, float>, "an int key passed to a float read does not compile");
static_assert(writable_as<IntKey, int> && writable_as<FloatKey, float>);
static_assert(!writable_as<FloatKey, int> && !writable_as<IntKey, float>);
// A bare name is not a key: the kind always comes from a declaration.
static_assert(!readable_by_name<std::string_view> && !readable_by_name<const char*>);
// A read gives the key's kind.
static_assert(std::same_as<decltype(std::declval<const PrefStore&>().get(std::declval<const IntKey&>())), int>);
static_assert(std::same_as<decltype(std::declval<const PrefStore&>().get(std::declval<const FloatKey&>())), float>);

// Families build their members' names at compile time.
constexpr PrefKeyFamily<float, 12> tiers = PrefKeyFamily<float, 12>::flags("hp");
static_assert(tiers.key(1).name() == "hp1" && tiers.key(9).name() == "hp9" && tiers.key(12).name() == "hp12");
static_assert(tiers.key(3).range().outside_reads_min);
constexpr PrefKeyFamily<int, 120> levels{"lvl", PrefRange{0, 6}};
static_assert(levels.key(100).name() == "lvl100" && levels.key(120).name() == "lvl120");

TEST(PrefKey, AFamilyMemberIsAKeyLikeAnyOther) {
  PrefStore s;
  s.set(tiers.key(12), 1.f);
  EXPECT_EQ(s.get(FloatKey::flag("hp12")), 1.f);
  s.set(tiers.key(2), 2.f);
  EXPECT_EQ(s.get(tiers.key(2), -1.f), 0.f) << "a stray 2 reads as off, as for any flag";
  EXPECT_EQ(s.entries().size(), 2u);
  EXPECT_THROW((void)tiers.key(0), std::out_of_range);
  EXPECT_THROW((void)tiers.key(13), std::out_of_range);
}

TEST(PrefKey, NamesReadAtRunTimeTakeTheDeclaredKind) {
  PrefStore s;
  const IntKey level{"Level", 0, 4};
  const FloatKey coins{"Coins", 0, 1e9};
  s.declare(level);
  s.declare(coins);
  EXPECT_EQ(s.declared_kind("Level"), PrefKind::Int);
  EXPECT_EQ(s.declared_kind("Coins"), PrefKind::Float);
  EXPECT_EQ(s.declared_kind("coins"), std::nullopt) << "names are case-sensitive";

  struct Case {
    const char* what;
    std::string_view name;
    PrefStore::Value value;
    bool taken;
  };
  const Case cases[] = {
      {"an int for an int key", "Level", PrefStore::Value(3), true},
      {"a float for a float key", "Coins", PrefStore::Value(2.5f), true},
      {"an int for a float key", "Coins", PrefStore::Value(7), false},
      {"a float for an int key", "Level", PrefStore::Value(1.f), false},
      {"either kind for a key nobody declared", "Tool", PrefStore::Value(1.f), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(s.set_named(c.name, c.value), c.taken);
  }
  EXPECT_EQ(s.get(level), 3);
  EXPECT_EQ(s.get(coins), 2.5f) << "a refused write leaves the value as it was";
  EXPECT_EQ(std::get<float>(s.entries().at("Tool")), 1.f);

  s.declare(level);  // again, the same kind: nothing changes
  EXPECT_THROW(s.declare(FloatKey{"Level"}), std::invalid_argument);
  EXPECT_EQ(s.declared_kind("Level"), PrefKind::Int);
}

}  // namespace
}  // namespace eng
