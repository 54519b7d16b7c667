#pragma once
// The bonus shop: crystals buy the six levels of the magnet, the leaf and the double score, one at
// a time and in order; each level also needs a best distance. Every crystal spent is counted in
// WastedCrystals, so the reset gives all of them back. The screen rebuilds its view from the save
// every frame.
#include <array>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/prefs/pref_key.hpp"
#include "engine/core/handle.hpp"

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
  static const eng::IntKey& level_key(Bonus b);
  // The player's description of a bonus at level 0 … 6; empty outside.
  static std::string_view info_text(Bonus b, int level);

  float Score = 0;
  float Crystals = 0;
  float WastedCrystals = 0;
  int MagnetUpgrades = 0;
  int LeafUpgrades = 0;
  int X2Upgrades = 0;
  eng::Ref<eng::Slider> MagnetBar;
  eng::Ref<eng::Slider> LeafBar;
  eng::Ref<eng::Slider> X2Bar;
  eng::Ref<eng::Button> MagnetOpenPUWButton;
  eng::Ref<eng::Button> LeafOpenPUWButton;
  eng::Ref<eng::Button> X2OpenPUWButton;
  eng::Ref<eng::GameObject> MagnetPUW1;
  eng::Ref<eng::GameObject> MagnetPUW2;
  eng::Ref<eng::GameObject> MagnetPUW3;
  eng::Ref<eng::GameObject> MagnetPUW4;
  eng::Ref<eng::GameObject> MagnetPUW5;
  eng::Ref<eng::GameObject> MagnetPUW6;
  eng::Ref<eng::GameObject> MagnetPUWInfo;
  eng::Ref<eng::Text> MagnetPUWInfoText;
  eng::Ref<eng::GameObject> LeafPUW1;
  eng::Ref<eng::GameObject> LeafPUW2;
  eng::Ref<eng::GameObject> LeafPUW3;
  eng::Ref<eng::GameObject> LeafPUW4;
  eng::Ref<eng::GameObject> LeafPUW5;
  eng::Ref<eng::GameObject> LeafPUW6;
  eng::Ref<eng::GameObject> LeafPUWInfo;
  eng::Ref<eng::Text> LeafPUWInfoText;
  eng::Ref<eng::GameObject> X2PUW1;
  eng::Ref<eng::GameObject> X2PUW2;
  eng::Ref<eng::GameObject> X2PUW3;
  eng::Ref<eng::GameObject> X2PUW4;
  eng::Ref<eng::GameObject> X2PUW5;
  eng::Ref<eng::GameObject> X2PUW6;
  eng::Ref<eng::GameObject> X2PUWInfo;
  eng::Ref<eng::Text> X2PUWInfoText;
  eng::Ref<eng::Button> PurchaseMagnet1;
  eng::Ref<eng::Button> PurchaseMagnet2;
  eng::Ref<eng::Button> PurchaseMagnet3;
  eng::Ref<eng::Button> PurchaseMagnet4;
  eng::Ref<eng::Button> PurchaseMagnet5;
  eng::Ref<eng::Button> PurchaseMagnet6;
  eng::Ref<eng::Button> PurchaseLeaf1;
  eng::Ref<eng::Button> PurchaseLeaf2;
  eng::Ref<eng::Button> PurchaseLeaf3;
  eng::Ref<eng::Button> PurchaseLeaf4;
  eng::Ref<eng::Button> PurchaseLeaf5;
  eng::Ref<eng::Button> PurchaseLeaf6;
  eng::Ref<eng::Button> PurchaseX2_1;
  eng::Ref<eng::Button> PurchaseX2_2;
  eng::Ref<eng::Button> PurchaseX2_3;
  eng::Ref<eng::Button> PurchaseX2_4;
  eng::Ref<eng::Button> PurchaseX2_5;
  eng::Ref<eng::Button> PurchaseX2_6;

  void update() override;

  void OpenPUWMagnet();
  void OpenPUWLeaf();
  void OpenPUWX2();
  void OpenPUWMagnetInfo();
  void OpenPUWLeafInfo();
  void OpenPUWX2Info();
  void PurchaseMagnet1V();
  void PurchaseMagnet2V();
  void PurchaseMagnet3V();
  void PurchaseMagnet4V();
  void PurchaseMagnet5V();
  void PurchaseMagnet6V();
  void PurchaseLeaf1V();
  void PurchaseLeaf2V();
  void PurchaseLeaf3V();
  void PurchaseLeaf4V();
  void PurchaseLeaf5V();
  void PurchaseLeaf6V();
  void PurchaseX2_1V();
  void PurchaseX2_2V();
  void PurchaseX2_3V();
  void PurchaseX2_4V();
  void PurchaseX2_5V();
  void PurchaseX2_6V();
  void Resset();
  void AddCrystalsAndScore();

  // Buys level n (1 … 6) of a bonus: only the next level, only with its best distance reached and
  // its price owned. False when refused.
  bool buy_level(Bonus b, int n);

 private:
  void read_save();
  int& level_of(Bonus b);
  void open_purchase_window(Bonus b);
  void open_info_window(Bonus b);
  eng::GameObject* purchase_window(Bonus b, int n) const;
};

}  // namespace game
