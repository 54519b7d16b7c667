#include "engine/physics/contact_table.hpp"

#include <utility>

namespace eng {

namespace {
constexpr size_t first_capacity = 64;

// splitmix64's finaliser: creation indices are small consecutive numbers, so they are spread
// over the whole word before being masked.
uint64_t mix(uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}
}  // namespace

size_t ContactTable::home(uint64_t a, uint64_t b) const {
  return static_cast<size_t>(mix(a * 0x9e3779b97f4a7c15ULL ^ mix(b))) & (slots_.size() - 1);
}

size_t ContactTable::slot_of(uint64_t a, uint64_t b) const {
  const size_t mask = slots_.size() - 1;
  size_t i = home(a, b);
  while (slots_[i].used && (slots_[i].a != a || slots_[i].b != b)) i = (i + 1) & mask;
  return i;
}

ContactPair* ContactTable::find(uint64_t a, uint64_t b) {
  if (size_ == 0) return nullptr;
  Slot& s = slots_[slot_of(a, b)];
  return s.used ? &s.pair : nullptr;
}

ContactPair& ContactTable::add(uint64_t a, uint64_t b, const ContactPair& pair) {
  if ((size_ + 1) * 2 > slots_.size()) grow();
  Slot& s = slots_[slot_of(a, b)];
  s.a = a;
  s.b = b;
  s.pair = pair;
  s.pair.order = next_order_++;
  s.used = true;
  ++size_;
  return s.pair;
}

void ContactTable::erase(uint64_t a, uint64_t b) {
  if (size_ == 0) return;
  const size_t mask = slots_.size() - 1;
  size_t hole = slot_of(a, b);
  if (!slots_[hole].used) return;
  slots_[hole].used = false;
  --size_;
  // Shift back every later entry of the run that may sit in the hole, so that no look-up stops
  // early at it.
  for (size_t j = (hole + 1) & mask; slots_[j].used; j = (j + 1) & mask) {
    const size_t want = home(slots_[j].a, slots_[j].b);
    // The entry stays when its home lies cyclically in (hole, j].
    const bool stays = hole <= j ? (want > hole && want <= j) : (want > hole || want <= j);
    if (stays) continue;
    slots_[hole] = slots_[j];
    slots_[j].used = false;
    hole = j;
  }
}

void ContactTable::clear() {
  for (Slot& s : slots_) s.used = false;
  size_ = 0;
}

void ContactTable::grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? first_capacity : old.size() * 2, Slot{});
  for (const Slot& s : old)
    if (s.used) slots_[slot_of(s.a, s.b)] = s;
}

}  // namespace eng
