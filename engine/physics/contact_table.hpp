#pragma once
// The pairs of colliders touching now, found by the pair in constant time whatever the crowd.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Collider2D;

// Two colliders touch while at least one Box2D contact between their fixtures touches.
struct ContactPair {
  Collider2D* a;  // lower creation index first
  Collider2D* b;
  int count = 0;
  bool trigger = false;
  bool held = false;   // every contact ended during a rebuild; the next step decides
  uint64_t order = 0;  // when the pair began: pairs are walked in this order, so callbacks stay the same run to run
};

// An open-addressing table keyed by the two colliders' creation indices (unique for the program's
// life, so a freed collider's address taken by a new one never finds an old pair). Linear probing,
// deletion by shifting back, at most half full: a look-up touches a few slots, and no memory is
// allocated while the table does not have to grow.
class ContactTable {
 public:
  // The pair of these creation indices (a < b), or null.
  ContactPair* find(uint64_t a, uint64_t b);
  // A new pair (none of these indices may be there); its order follows every earlier one. The
  // reference holds until the next add or erase.
  ContactPair& add(uint64_t a, uint64_t b, const ContactPair& pair);
  void erase(uint64_t a, uint64_t b);  // no-op when absent
  size_t size() const { return size_; }
  void clear();

  // Every pair in turn (no order); for the rare walks that need all of them.
  template <class F>
  void for_each(F&& f) {
    for (Slot& s : slots_)
      if (s.used) f(s.pair);
  }

 private:
  struct Slot {
    uint64_t a = 0, b = 0;
    ContactPair pair{};
    bool used = false;
  };
  size_t home(uint64_t a, uint64_t b) const;
  size_t slot_of(uint64_t a, uint64_t b) const;  // where it is, or the empty slot that ends its run
  void grow();

  std::vector<Slot> slots_;  // a power of two in size, or empty
  size_t size_ = 0;
  uint64_t next_order_ = 0;
};

}  // namespace eng
