/*
 * Writes a shop line for one bonus: either how many levels are owned or what stands between the
 * player and one level. The bonus name is turned into a save key once in awake, and each update
 * reads the save through that key.
 */
#include "game/shops/bonus/BonusLevelStatus.hpp"

#include <iostream>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/run/pickups/whole_number.hpp"
#include "game/shops/bonus/BonusShop.hpp"

namespace game {

ENG_DESCRIBE(BonusLevelStatus) {
  c.field("bonus", &BonusLevelStatus::bonus)
      .field("level", &BonusLevelStatus::level, {1, BonusShop::Levels})
      .field("owned", &BonusLevelStatus::owned)
      .field("StatusT", &BonusLevelStatus::StatusT);
}

// An unknown name is reported once here and sets no key; update does nothing while the key is
// null.
void BonusLevelStatus::awake() {
  if (bonus == "Magnet")
    key_ = &keys::MagnetUpgrades;
  else if (bonus == "Leaf")
    key_ = &keys::LeafUpgrades;
  else if (bonus == "X2")
    key_ = &keys::X2Upgrades;
  else
    std::cerr << "voskari: '" << object().path() << "': no bonus named '" << bonus
              << "' (there are Magnet, Leaf, X2)\n";
}

// The first obstacle found is the one shown: earlier level, then distance, then crystals. For
// level 3, owning 3 gives "Bought", owning 1 gives "Buy level 2 first", and owning 2 goes on to
// the distance and price.
std::string BonusLevelStatus::status(const eng::PrefStore& p, const eng::IntKey& key, int level) {
  const int owned = p.get(key, 0);
  if (owned >= level) return "Bought";
  if (owned < level - 1) return "Buy level " + std::to_string(level - 1) + " first";
  // Levels count from 1 and the table from 0, so level must be at least 1 and within the table.
  const BonusShop::Level& l = BonusShop::LevelTable[static_cast<size_t>(level - 1)];
  if (p.get<float>(keys::Score, 0) < l.distance) return "Run " + whole_number(l.distance) + " m to unlock";
  if (p.get<float>(keys::Crystals, 0) < l.price) return "Needs " + whole_number(l.price) + " crystals";
  return whole_number(l.price) + " crystals";
}

void BonusLevelStatus::update() {
  eng::Text* t = StatusT.get();
  if (!t || key_ == nullptr) return;
  std::string s = owned ? std::to_string(engine().prefs().get(*key_, 0)) + " of " + std::to_string(BonusShop::Levels)
                        : status(engine().prefs(), *key_, level);
  if (t->text != s) t->set_text(std::move(s));
}

}  // namespace game
