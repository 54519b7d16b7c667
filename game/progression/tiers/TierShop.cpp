/*
 * Runs one tier shop screen on top of the save store. At awake the unset parts are looked up, the
 * tiles dressed for the family and the buttons bound; after that refresh redraws from the store,
 * at start and on each update. What is shown and what may be bought both come from tier_state, so
 * the two agree. The redraw goes one way: it hides a sold tier's button and overwrites its price,
 * and reset brings both back.
 */
#include "game/progression/tiers/TierShop.hpp"

#include <cmath>
#include <string>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/purchase.hpp"
#include "game/progress/tier.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/screen/screen_refs.hpp"
#include "game/screen/ConfirmPanel.hpp"
#include "game/progression/tiers/tier_prices.hpp"

namespace game {

using screen::put;

namespace {

constexpr std::string_view sold_text = "Sold";
constexpr std::string_view coin_sprite = "mn_coin";
constexpr std::string_view sold_sprite = "shp_tick";
// The price's colour says at a glance what the button would do.
constexpr eng::Color affordable_color{1, 0.86f, 0.35f, 1};
constexpr eng::Color too_dear_color{1, 0.58f, 0.52f, 1};
constexpr eng::Color sold_color{0.62f, 1, 0.62f, 1};
constexpr eng::Color unknown_color{0.7f, 0.7f, 0.7f, 1};

// Rounds down, so a balance of 49.9 reads 49 and not 50, a price it would not cover.
std::string whole(float v) { return std::to_string(static_cast<long long>(std::floor(v))); }

std::string cell(int n) { return "Tiers/Tier" + std::to_string(n) + "/"; }

// A reference set in the scene wins over the lookup. If the child is missing the reference stays
// empty, which is why buttons, icons and texts are tested before use further down.
template <class T>
void find_if_unset(eng::Ref<T>& ref, const eng::GameObject& root, const std::string& path) {
  if (ref) return;
  if (eng::GameObject* o = root.find_child(path)) ref = o->get_component<T>();
}

// A base the five classes share, so that a script or a binding can name "TierShop" on any of them.
const eng::ClassInfo& tier_shop_base_info() {
  static const eng::ClassInfo info = [] {
    eng::ClassInfo i;
    i.name = "TierShop";
    return i;
  }();
  return info;
}

}  // namespace

eng::ClassInfo tier_shop_class_info(const TierFamily& family, eng::Component* (*create)(eng::GameObject&)) {
  using S = TierShop;
  eng::ClassInfo info = eng::ClassBuilder<S>::build(std::string(family.class_name), [&](eng::ClassBuilder<S>& c) {
    c.base(tier_shop_base_info())
        .field("moneyAmount", &S::moneyAmount)
        .field_each(std::string(family.tiers->prefix()) + "{}", &S::flags)
        .field("money", &S::money)
        .field_each("price{}", &S::price)
        .field_each("buyButton{}", &S::buyButton)
        .field("Title", &S::Title)
        .field("BackButton", &S::BackButton)
        .field("ResetConfirm", &S::ResetConfirm)
        .op_each("buy{}", S::tiers, &S::buy)
        .op("exitShop", &S::exitShop)
        .op("reset", &S::reset);
  });
  // TierShop has no default constructor, so the caller supplies the function that adds its
  // concrete class to an object.
  info.create = create;
  return info;
}

// Keeps a pointer, not a copy, so the family must outlive the shop; those in tier_families are
// constants that last as long as the program.
TierShop::TierShop(const TierFamily& family) : family_(&family) {}

void TierShop::awake() {
  find_parts();
  bind_buttons();
}

void TierShop::find_parts() {
  const eng::GameObject& root = object();
  find_if_unset(money, root, "Wallet/Balance");
  find_if_unset(Title, root, "Title");
  find_if_unset(BackButton, root, "Back");
  find_if_unset(ResetConfirm, root, "ResetConfirm");
  for (int n = 1; n <= tiers; ++n) {
    const size_t i = static_cast<size_t>(n - 1);
    find_if_unset(price[i], root, cell(n) + "Price");
    find_if_unset(buyButton[i], root, cell(n) + "Buy");
    find_if_unset(icon_[i], root, cell(n) + "Coin");
    // The tier's number, what it gives and the shop's look are the same on every screen of a family.
    if (eng::GameObject* o = root.find_child("Tiers/Tier" + std::to_string(n)))
      if (auto* img = o->get_component<eng::Image>()) img->set_color(family().tile);
    if (eng::GameObject* o = root.find_child(cell(n) + "Icon"))
      if (auto* img = o->get_component<eng::Image>()) img->set_sprite(family().icon);
    if (eng::GameObject* o = root.find_child(cell(n) + "Number"))
      if (auto* t = o->get_component<eng::Text>()) t->set_text(std::to_string(n));
    if (eng::GameObject* o = root.find_child(cell(n) + "Effect"))
      if (auto* t = o->get_component<eng::Text>()) t->set_text(tier_effect(family(), n));
  }
  if (eng::Text* t = Title.get()) t->set_text(std::string(family().title) + " tiers");
  if (eng::GameObject* o = root.find_child("TitleIcon"))
    if (auto* img = o->get_component<eng::Image>()) img->set_sprite(family().icon);
}

void TierShop::bind_buttons() {
  // The concrete class's name, through the virtual class_info, so that a click on tier 7 in the
  // health shop is bound to HPShop and buy7.
  const std::string self(class_info().name);
  std::string error;
  for (int n = 1; n <= tiers; ++n) {
    eng::Button* b = buyButton[static_cast<size_t>(n - 1)].get();
    // A button that already has a binding is left alone; adding a second one would run two calls
    // for one press.
    if (b && b->on_click.empty()) b->add_on_click(object(), self, "buy" + std::to_string(n));
  }
  if (eng::Button* b = BackButton.get(); b && b->on_click.empty()) b->add_on_click(object(), self, "exitShop");
  if (ConfirmPanel* c = ResetConfirm.get(); c && c->on_confirm.empty()) {
    c->on_confirm.emplace_back();
    c->on_confirm.back().bind(&object(), self, "reset", error);
  }
}

void TierShop::start() {
  // The balance the screen opens with (absent: 0).
  moneyAmount = engine().prefs().get<float>(keys::Coins, 0.f);
  refresh();
}

void TierShop::update() { refresh(); }

// Reads the store and not the mirrored flags. An absent key or a stored 0 gives offered, 1 gives
// sold, and 0.5 fails both tests and ends as unknown.
TierShop::TierState TierShop::tier_state(int n) const {
  const eng::PrefStore& prefs = engine().prefs();
  const eng::FloatKey key = family_->tiers->key(n);
  if (tier_bought(prefs, key)) return TierState::sold;
  // The store reads a stray value as 0 (not bought); the raw value tells a tier for sale from one
  // holding something the shop never wrote, which is neither sold nor offered.
  const auto& entries = prefs.entries();
  const auto it = entries.find(key.name());
  if (it == entries.end()) return TierState::offered;
  const auto* f = std::get_if<float>(&it->second);
  return f && *f == 0.f ? TierState::offered : TierState::unknown;
}

void TierShop::refresh() {
  const eng::PrefStore& prefs = engine().prefs();
  moneyAmount = prefs.get<float>(keys::Coins, 0.f);
  put(money, whole(moneyAmount));
  for (int n = 1; n <= tiers; ++n) {
    const size_t i = static_cast<size_t>(n - 1);
    flags[i] = prefs.get(family_->tiers->key(n), 0.f);
    const TierState state = tier_state(n);
    // An exact match is enough: with 500 coins tiers 1 to 5 (25 to 500) can be pressed if unsold,
    // and tier 6 at 1000 cannot.
    if (eng::Button* b = buyButton[i].get())
      b->set_interactable(state == TierState::offered && moneyAmount >= static_cast<float>(tier_price(n)));
    if (state == TierState::sold)
      if (eng::Button* b = buyButton[i].get()) b->object().set_active(false);
    show_price(n, state);
  }
}

// Expects moneyAmount to be up to date. For a tier still for sale it sets the icon and colour but
// not the text, which stays as the scene or reset left it.
void TierShop::show_price(int n, TierState state) {
  const size_t i = static_cast<size_t>(n - 1);
  if (state == TierState::sold) put(price[i], sold_text);
  if (eng::Image* icon = icon_[i].get()) {
    const std::string_view want = state == TierState::sold ? sold_sprite : coin_sprite;
    if (icon->sprite_name() != want) icon->set_sprite(want);
  }
  if (eng::Text* t = price[i].get()) {
    const bool affordable = moneyAmount >= static_cast<float>(tier_price(n));
    t->set_color(state == TierState::sold      ? sold_color
                 : state == TierState::unknown ? unknown_color
                 : affordable                  ? affordable_color
                                               : too_dear_color);
  }
}

void TierShop::buy(int n) {
  if (n < 1 || n > tiers) return;
  const size_t i = static_cast<size_t>(n - 1);
  eng::PrefStore& prefs = engine().prefs();
  const eng::FloatKey key = family_->tiers->key(n);
  // The condition asks the store again at the moment of sale, so a stale button cannot sell a tier
  // that is sold or unknown. The game:: prefix is needed because plain buy would name this method.
  const PurchaseResult r = game::buy(
      prefs, {keys::Coins, static_cast<float>(tier_price(n))}, [&](eng::PrefStore& p) { p.set<float>(key, 1.f); },
      [&](const eng::PrefStore&) { return tier_state(n) == TierState::offered; });
  // Taken before the result is looked at, so the mirror is right after a refusal too. With 600
  // coins, tier 5 at 500 leaves 100.
  moneyAmount = prefs.get<float>(keys::Coins, 0.f);
  if (r != PurchaseResult::bought) return;
  flags[i] = 1.f;
  if (eng::Button* b = buyButton[i].get()) b->object().set_active(false);
  show_price(n, TierState::sold);
  put(money, whole(moneyAmount));
}

void TierShop::exitShop() {
  eng::PrefStore& prefs = engine().prefs();
  moneyAmount = prefs.get<float>(keys::Coins, 0.f);
  prefs.set<float>(keys::Coins, moneyAmount);
  engine().request_scene(std::string(scenes::MainShop));
}

void TierShop::reset() {
  // Zeroed first because show_price colours by it: even tier 1 at 25 then shows as too dear.
  moneyAmount = 0;
  for (int n = 1; n <= tiers; ++n) {
    const size_t i = static_cast<size_t>(n - 1);
    // Every flag is gone with the rest of the save, so every tier is for sale again at once.
    if (eng::Button* b = buyButton[i].get()) b->object().set_active(true);
    // The sale replaced this text with "Sold", and refresh does not restore it.
    put(price[i], tier_price_label(n));
    flags[i] = 0;
    show_price(n, TierState::offered);
  }
  eng::PrefStore& prefs = engine().prefs();
  // Done in the same call as the redraw above: flags left in the store would make the next refresh
  // mark their tiers sold and hide the buttons again.
  prefs.delete_all();
  prefs.flush();  // a full restart is kept even if the game is killed the next moment
  put(money, whole(moneyAmount));
}

}  // namespace game
