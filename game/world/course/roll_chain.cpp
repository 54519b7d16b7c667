/*
 * Runs both overloads through one loop that differs only in where the chance for k comes from.
 */
#include "game/world/course/roll_chain.hpp"

#include "engine/core/random.hpp"

namespace game {

namespace {
template <class ChanceOf>
int chain(eng::Random& random, int candidates, ChanceOf chance_of, const std::function<bool(int)>& usable) {
  for (int k = 0; k + 1 < candidates; ++k) {
    const float r = random.unit();
    // The comparison is strict, so a chance of 0 fails even on a draw of 0.
    if (100 * r < chance_of(k) && (!usable || usable(k))) return k;
  }
  // The last candidate is returned without asking `usable`; with no candidates the result is 0,
  // which is no valid index.
  return candidates > 0 ? candidates - 1 : 0;
}
}  // namespace

int roll_chain(eng::Random& random, std::span<const float> chances, const std::function<bool(int)>& usable) {
  return chain(
      random, static_cast<int>(chances.size()) + 1, [&](int k) { return chances[k]; }, usable);
}

int roll_chain(eng::Random& random, int candidates, float chance, const std::function<bool(int)>& usable) {
  return chain(
      random, candidates, [chance](int) { return chance; }, usable);
}

}  // namespace game
