#pragma once
// A stat tier shop: 25 tiers of one stat family for coins, one screen. The five shops (HPShop,
// SpeedShop, DamageShop, ResistShop, HPregenShop) are this one behaviour with another family.
//
// Every frame the screen re-reads the flags and the coin balance: a tier's button is enabled
// exactly when its flag is 0 (or absent) and the balance covers its price; a bought tier (flag
// exactly 1) shows "Sold" and its button goes. Any other value under a tier key leaves the button
// shown but disabled and the price as it is: the tier is neither for sale nor bought.
//
// A purchase takes the coins and writes the flag in one save flush. The stored balance is the
// truth: `moneyAmount` mirrors it after each purchase and every frame, and `exitShop` writes it
// back (which changes nothing), so leaving by any way keeps what was bought and what was paid.
//
// The screen's parts are set in the scene; any left unset are found by their place in the tier
// screen template: Wallet/Balance, Title, Back, ResetConfirm and Tiers/TierN/{Number, Effect,
// Price, Buy, Coin}. Buttons with nothing bound are bound to this shop: TierN/Buy to buyN, Back to
// exitShop; the reset dialog's confirm calls `reset`.
#include <array>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/progress/keys.hpp"
#include "game/progression/tiers/tier_family.hpp"

namespace eng {
class Button;
class Image;
class Text;
struct ClassInfo;
}  // namespace eng

namespace game {

class ConfirmPanel;

class TierShop : public eng::Component {
 public:
  static constexpr int tiers = keys::TiersPerFamily;
  enum class TierState { offered, sold, unknown };

  explicit TierShop(const TierFamily& family);

  float moneyAmount = 0;
  std::array<float, tiers> flags{};  // the family's flags as last read (dumped as hp1 …, sp1 …)
  eng::Ref<eng::Text> money;
  std::array<eng::Ref<eng::Text>, tiers> price;
  std::array<eng::Ref<eng::Button>, tiers> buyButton;
  eng::Ref<eng::Text> Title;
  eng::Ref<eng::Button> BackButton;
  eng::Ref<ConfirmPanel> ResetConfirm;

  const TierFamily& family() const { return *family_; }

  void awake() override;
  void start() override;
  void update() override;

  void buy(int n);  // buy1 … buy25
  void exitShop();
  // Deletes every saved key, this shop's and all others: a full restart. The reset button asks
  // first, through ResetConfirm; this is what its confirm calls.
  void reset();

  // The state of tier n (1 … 25) in the store now.
  TierState tier_state(int n) const;

 private:
  void refresh();
  void show_price(int n, TierState state);
  void find_parts();
  void bind_buttons();
  const TierFamily* family_;
  std::array<eng::Ref<eng::Image>, tiers> icon_;  // a coin beside the price, a tick once sold
};

// The field and operation table of a tier shop class: moneyAmount, PREFIX1 … PREFIX25, money,
// price1 … price25, buyButton1 … buyButton25, then the screen's own parts; buy1 … buy25,
// exitShop, reset. `create` adds a new instance of the class to an object.
eng::ClassInfo tier_shop_class_info(const TierFamily& family, eng::Component* (*create)(eng::GameObject&));

}  // namespace game
