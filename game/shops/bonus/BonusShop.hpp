#pragma once
// The bonus shop: crystals buy the six levels of the magnet, the leaf and the double score, one at
// a time and in order; each level also needs a best distance. Every crystal spent is counted in
// WastedCrystals, so the reset gives all of them back. The screen rebuilds its view from the save
// every frame.
#include <array>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/prefs/pref_key.hpp"

namespace eng {
class Button;
class Slider;
class Text;
}  // namespace eng

namespace game {

class BonusShop : public eng::Component {
  ENG_COMPONENT(BonusShop)
 public:
  static constexpr int Levels = 6;
  struct Level {
    float price;     // crystals, spent
    float distance;  // best distance needed, metres; only compared
  };
  static constexpr std::array<Level, Levels> LevelTable{
      {{50, 50}, {200, 100}, {500, 200}, {2000, 500}, {5000, 750}, {10000, 1000}}};
  enum class Bonus { Magnet, Leaf, X2 };
  static constexpr int Bonuses = 3;
  // The bonuses in the order of Bonus: the names their fields and operations are built from.
  static constexpr std::array<std::string_view, Bonuses> BonusNames{"Magnet", "Leaf", "X2"};
  static const eng::IntKey& level_key(Bonus b);
  // The player's description of a bonus at level 0 … 6; empty outside.
  static std::string_view info_text(Bonus b, int level);

  float Score = 0;
  float Crystals = 0;
  float WastedCrystals = 0;
  // Per bonus (the fields MagnetUpgrades, LeafBar, X2OpenPUWButton, ...).
  std::array<int, Bonuses> Upgrades{};  // its level, as last read
  std::array<eng::Ref<eng::Slider>, Bonuses> Bar;
  std::array<eng::Ref<eng::Button>, Bonuses> OpenPUWButton;
  struct Windows {
    std::array<eng::Ref<eng::GameObject>, Levels> PUW;  // level n's purchase window (MagnetPUW1 …)
    eng::Ref<eng::GameObject> PUWInfo;                  // what the bonus does at its level
    eng::Ref<eng::Text> PUWInfoText;
  };
  std::array<Windows, Bonuses> windows;
  std::array<std::array<eng::Ref<eng::Button>, Levels>, Bonuses> Purchase;  // the windows' buy buttons

  void update() override;

  // What the bonus rows' buttons do (the operations OpenPUWMagnet, OpenPUWMagnetInfo, ...).
  void open_purchase_window(int bonus);
  void open_info_window(int bonus);
  void Resset();
  void AddCrystalsAndScore();

  // Buys level n (1 … 6) of a bonus: only the next level, only with its best distance reached and
  // its price owned. False when refused.
  bool buy_level(Bonus b, int n);

 private:
  void read_save();
  eng::GameObject* purchase_window(Bonus b, int n) const;
};

}  // namespace game
