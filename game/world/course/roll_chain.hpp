#pragma once
// The course's one way of choosing at random: candidates are tried in order, each with its own
// chance in percent and a fresh draw; the first that passes is taken, and when none does the last
// candidate is taken without a draw. Section spawners, platform looks, crystals, rubies and bonuses
// all choose this way, so a candidate k of a chain at chance c comes up with c × (1 − c)^(k−1).
#include <functional>
#include <span>

namespace eng {
class Random;
}

namespace game {

// chances[k] for the rolled candidates 0 … n−2; returns 0 … n−1 (n = chances.size() + 1).
// A candidate that `usable` refuses is passed over after its draw.
int roll_chain(eng::Random& random, std::span<const float> chances, const std::function<bool(int)>& usable = nullptr);

// The same with one chance for every rolled candidate: n candidates, n − 1 draws at most.
int roll_chain(eng::Random& random, int candidates, float chance, const std::function<bool(int)>& usable = nullptr);

}  // namespace game
