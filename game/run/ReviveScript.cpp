/*
 * Offers the hero's revive at a price that depends on how many were already taken, and hands over
 * to Damage once it is paid. Opening the panel copies the count from Damage and shows the buttons
 * of that row; a price button goes through pay, which checks the balance again, charges it and
 * calls revive. The run counter and the preferences both hold the balance, so a payment has to
 * change both. When no row fits the count, the panel gives way to game over.
 */
#include "game/run/ReviveScript.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/run/Damage.hpp"
#include "game/run/pickups/DistanceCalculator1.hpp"
#include "game/run/pickups/whole_number.hpp"

namespace game {

enum class Currency { crystals, rubies };

// One price button: the revives taken when it is offered, what it costs and its button field.
struct ReviveScript::Price {
  int row;
  Currency currency;
  float amount;
  // A pointer to member lets one constant table serve every instance; button_of applies it to the
  // current one.
  eng::Ref<eng::GameObject> ReviveScript::*button;
};

namespace {
using Price = ReviveScript::Price;
constexpr int first_row = 0;
constexpr int last_row = 5;  // six revives per run
constexpr eng::Color inert_tint{1, 1, 1, 0.5f};
constexpr eng::Color ready_tint{1, 1, 1, 1};

// Rows 1 and 2 can be paid in either currency, the others in rubies alone. Each pair of amount and
// currency must stay unique, because price looks entries up by that pair.
const Price prices[] = {
    {0, Currency::rubies, 3, &ReviveScript::Button3R},   {1, Currency::crystals, 500, &ReviveScript::Button500C},
    {1, Currency::rubies, 5, &ReviveScript::Button5R},   {2, Currency::crystals, 1000, &ReviveScript::Button1000C},
    {2, Currency::rubies, 10, &ReviveScript::Button10R}, {3, Currency::rubies, 15, &ReviveScript::Button15R},
    {4, Currency::rubies, 20, &ReviveScript::Button20R}, {5, Currency::rubies, 25, &ReviveScript::Button25R},
};
const Price& price(float amount, Currency c) {
  for (const Price& p : prices)
    if (p.amount == amount && p.currency == c) return p;
  // An unmatched pair falls back to the 3 ruby entry, so the amounts in the Revive methods below
  // have to agree with the table.
  return prices[0];
}

void show(const eng::Ref<eng::GameObject>& o, bool shown) {
  if (o) o->set_active(shown);
}

// A button the player can press, or inert and dimmed.
void set_ready(const eng::Ref<eng::GameObject>& o, bool ready) {
  if (!o) return;
  if (auto* b = o->get_component<eng::Button>()) b->set_interactable(ready);
  if (auto* image = o->get_component<eng::Image>()) image->set_color(ready ? ready_tint : inert_tint);
}
}  // namespace

ENG_DESCRIBE(ReviveScript) {
  using R = ReviveScript;
  c.field("Damage", &R::Damage)
      .field("DistanceCalculator1", &R::DistanceCalculator1)
      .field("Crystals", &R::Crystals)
      .field("Rubies", &R::Rubies)
      .field("AllCrystalsT", &R::AllCrystalsT)
      .field("AllRubiesT", &R::AllRubiesT)
      .field("CurrentCrystalsT", &R::CurrentCrystalsT)
      .field("CurrentRubiesT", &R::CurrentRubiesT)
      .field("GameOver", &R::GameOver)
      .field("revived", &R::revived)
      .field("ButtonAdd", &R::ButtonAdd)
      .field("Button3R", &R::Button3R)
      .field("Button500C", &R::Button500C)
      .field("Button5R", &R::Button5R)
      .field("Button1000C", &R::Button1000C)
      .field("Button10R", &R::Button10R)
      .field("Button15R", &R::Button15R)
      .field("Button20R", &R::Button20R)
      .field("Button25R", &R::Button25R)
      .op("Revive3R", &R::Revive3R)
      .op("Revive500C", &R::Revive500C)
      .op("Revive5R", &R::Revive5R)
      .op("Revive1000C", &R::Revive1000C)
      .op("Revive10R", &R::Revive10R)
      .op("Revive15R", &R::Revive15R)
      .op("Revive20R", &R::Revive20R)
      .op("Revive25R", &R::Revive25R)
      .op("ReviveAD", &R::ReviveAD)
      .op("Off", &R::Off);
}

void ReviveScript::awake() {
  if (!DistanceCalculator1) DistanceCalculator1 = find_run_counter(scene());
}

eng::Ref<eng::GameObject>& ReviveScript::button_of(const Price& p) { return this->*p.button; }

void ReviveScript::refresh_totals() {
  const eng::PrefStore& prefs = engine().prefs();
  // The present total is passed as the fallback, so it stays as it is when nothing is stored under
  // the key.
  Crystals = prefs.get<float>(keys::Crystals, Crystals);
  Rubies = prefs.get<float>(keys::Rubies, Rubies);
}

void ReviveScript::on_enable() {
  // Read anew at each opening because Damage::Revive raises the count. Without a Damage the field
  // keeps its own value.
  if (Damage) revived = Damage->revived;
  show(CurrentCrystalsT, false);
  show(CurrentRubiesT, false);
  refresh_totals();
  // Six revives taken gives revived 6, which has no price row, so game over is shown instead of an
  // empty panel.
  if (revived < first_row || revived > last_row) {
    Off();
    return;
  }
  // Only this row's buttons; each one dimmed when the player cannot pay it.
  show(ButtonAdd, revived == 0);
  for (const Price& p : prices) {
    eng::Ref<eng::GameObject>& b = button_of(p);
    show(b, p.row == revived);
    // With revived 1, 600 crystals and 4 rubies, the 500 crystal button is ready and the 5 ruby
    // one is dimmed.
    if (p.row == revived) set_ready(b, (p.currency == Currency::rubies ? Rubies : Crystals) >= p.amount);
  }
}

void ReviveScript::update() {
  // Read every frame, so the totals on the panel follow balance changes made elsewhere while it is
  // open.
  refresh_totals();
  if (AllCrystalsT) AllCrystalsT->set_text(whole_number(Crystals));
  if (AllRubiesT) AllRubiesT->set_text(whole_number(Rubies));
}

void ReviveScript::pay(const Price& p) {
  game::DistanceCalculator1* counter = DistanceCalculator1.get();
  // Without a counter the payment cannot be booked, so nothing is charged and no revive happens.
  if (!counter) return;
  // The button was set when the panel opened; the balance may have fallen since (a payment
  // elsewhere, a second click in the same frame). Never take more than is owned now.
  refresh_totals();
  const float owned = p.currency == Currency::rubies ? Rubies : Crystals;
  if (owned < p.amount) {
    set_ready(button_of(p), false);
    return;
  }
  if (p.currency == Currency::rubies) {
    // The price comes off the starting amount, which leaves the run's earnings untouched, and the
    // sum is stored. Starting 20, earned 4 and a price of 5 give 15 and a stored 19. The starting
    // amount may drop below zero when earnings cover the rest: 2 and 4 become -3 and a stored 1.
    counter->StartingRubies -= p.amount;
    Rubies -= p.amount;
    engine().prefs().set<float>(keys::Rubies, counter->StartingRubies + counter->EarnedRubies);
  } else {
    counter->StartingCrystals -= p.amount;
    Crystals -= p.amount;
    engine().prefs().set<float>(keys::Crystals, counter->StartingCrystals + counter->EarnedCrystals);
  }
  // Reached only after the new balance has been set; the early returns above leave the hero dead.
  revive();
}

// Shared by paid and video revives, and checks no balance itself. It brings back the run's
// currency read-outs that on_enable hid; Damage::Revive closes the revive panel.
void ReviveScript::revive() {
  show(CurrentCrystalsT, true);
  show(CurrentRubiesT, true);
  if (Damage) Damage->Revive();
}

void ReviveScript::Revive3R() { pay(price(3, Currency::rubies)); }
void ReviveScript::Revive500C() { pay(price(500, Currency::crystals)); }
void ReviveScript::Revive5R() { pay(price(5, Currency::rubies)); }
void ReviveScript::Revive1000C() { pay(price(1000, Currency::crystals)); }
void ReviveScript::Revive10R() { pay(price(10, Currency::rubies)); }
void ReviveScript::Revive15R() { pay(price(15, Currency::rubies)); }
void ReviveScript::Revive20R() { pay(price(20, Currency::rubies)); }
void ReviveScript::Revive25R() { pay(price(25, Currency::rubies)); }

// Skips pay, so neither the counter nor the balance is touched.
void ReviveScript::ReviveAD() { revive(); }

// Serves both as the way to decline and as the exit from on_enable when no price row fits.
void ReviveScript::Off() {
  show(GameOver, true);
  object().set_active(false);
}

}  // namespace game
