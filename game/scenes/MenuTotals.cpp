/*
 * Shows four saved totals on the menu's texts. Both the first frame and each later one go through
 * the same refresh, which reads the save anew and keeps no copy, so a changed total shows on the
 * next update.
 */
#include "game/scenes/MenuTotals.hpp"

#include <cmath>
#include <string>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"

namespace game {

ENG_DESCRIBE(MenuTotals) {
  c.field("ScoreText", &MenuTotals::ScoreText)
      .field("CrystalsText", &MenuTotals::CrystalsText)
      .field("RubiesText", &MenuTotals::RubiesText)
      .field("CoinsText", &MenuTotals::CoinsText);
}

namespace {
// Amounts are floats in the save; they are shown whole, as the run screen shows them.
std::string whole(float v) { return std::to_string(static_cast<long long>(std::floor(v))); }

// An empty reference is skipped, and an unchanged string is not set again, which matters because
// this runs every frame.
void put(const eng::Ref<eng::Text>& t, const std::string& s) {
  if (eng::Text* text = t.get(); text && text->text != s) text->set_text(s);
}
}  // namespace

void MenuTotals::start() { Refresh(); }
void MenuTotals::update() { Refresh(); }

// A key missing from the save reads as 0. A saved score of 1234.9 shows as "Best: 1234 m", since
// the fraction is floored and not rounded.
void MenuTotals::Refresh() {
  eng::PrefStore& p = engine().prefs();
  put(ScoreText, "Best: " + whole(p.get<float>(keys::Score, 0)) + " m");
  put(CrystalsText, whole(p.get<float>(keys::Crystals, 0)));
  put(RubiesText, whole(p.get<float>(keys::Rubies, 0)));
  put(CoinsText, whole(p.get<float>(keys::Coins, 0)));
}

}  // namespace game
