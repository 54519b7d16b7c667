#pragma once
// A read-out of the bonus shop. For a purchase window: "Bought", the price, or why the level cannot
// be bought yet ("Run 500 m to unlock", "Needs 2000 crystals"). For a bonus's row (`owned`): the
// level it has, "2 of 6".
#include <string>

#include "engine/prefs/pref_key.hpp"

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class PrefStore;
class Text;
}  // namespace eng

namespace game {

class BonusLevelStatus : public eng::Component {
  ENG_COMPONENT(BonusLevelStatus)
 public:
  std::string bonus = "Magnet";  // Magnet, Leaf or X2
  int level = 1;                 // 1 … 6
  bool owned = false;            // show the level owned instead of one level's gate
  eng::Ref<eng::Text> StatusT;

  void awake() override;  // an unknown bonus is refused, saying which there are
  void update() override;

  // The read-out for level `level` of the bonus whose level key is `key`.
  static std::string status(const eng::PrefStore& p, const eng::IntKey& key, int level);

 private:
  const eng::IntKey* key_ = nullptr;
};

}  // namespace game
