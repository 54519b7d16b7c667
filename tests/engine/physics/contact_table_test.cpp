#include "engine/physics/contact_table.hpp"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>

namespace {

using Key = std::pair<uint64_t, uint64_t>;

// Random adds, look-ups and erases against a std::map, through several growths and many
// deletions in the middle of probe runs (the case a careless shift-back gets wrong: an entry
// becomes unreachable, or a stale one is found).
TEST(ContactTable, KeepsEveryPairFindableThroughAddsAndErases) {
  eng::ContactTable t;
  std::map<Key, int> model;
  std::mt19937_64 rng(15);
  // Few distinct indices, so the same pairs come and go and runs of probes form.
  std::uniform_int_distribution<uint64_t> index(1, 60);
  bool any_added = false;
  uint64_t last_order = 0;
  for (int step = 0; step < 200000; ++step) {
    uint64_t a = index(rng), b = index(rng);
    if (a == b) continue;
    if (a > b) std::swap(a, b);
    eng::ContactPair* p = t.find(a, b);
    auto it = model.find({a, b});
    ASSERT_EQ(p != nullptr, it != model.end()) << "step " << step << " pair " << a << "," << b;
    if (p) {
      ASSERT_EQ(p->count, it->second);
      if (rng() % 3 == 0) {
        ++p->count;
        ++it->second;
      } else {
        t.erase(a, b);
        model.erase(it);
      }
    } else {
      const int count = static_cast<int>(step % 7) + 1;
      eng::ContactPair& added = t.add(a, b, eng::ContactPair{nullptr, nullptr, count});
      ASSERT_TRUE(!any_added || added.order > last_order) << "each pair's order comes after every earlier one";
      any_added = true;
      last_order = added.order;
      model[{a, b}] = count;
    }
    ASSERT_EQ(t.size(), model.size());
  }
  size_t walked = 0;
  t.for_each([&](const eng::ContactPair&) { ++walked; });
  EXPECT_EQ(walked, model.size());
  t.clear();
  EXPECT_EQ(t.size(), 0u);
  EXPECT_EQ(t.find(model.begin()->first.first, model.begin()->first.second), nullptr);
  t.erase(1, 2);  // absent: nothing happens
  EXPECT_EQ(t.size(), 0u);
}

}  // namespace
