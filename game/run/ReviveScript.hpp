#pragma once
// The revive panel. When it opens it offers the one price for the revive about to be taken — the
// more revives taken in this run, the dearer — and dims the buttons the player cannot afford. A
// price is paid by lowering the run counter's starting totals, so the saved totals drop on its next
// frame. The balance is checked again at the moment of payment: a total that fell since the panel
// opened refuses the payment and dims the button instead of taking more than the player owns.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class Damage;
class DistanceCalculator1;

class ReviveScript : public eng::Component {
  ENG_COMPONENT(ReviveScript)
 public:
  eng::Ref<game::Damage> Damage;
  eng::Ref<game::DistanceCalculator1> DistanceCalculator1;  // found at creation on "Admob"
  float Crystals = 0;  // the owned totals, refreshed when the panel opens and every frame
  float Rubies = 0;
  eng::Ref<eng::Text> AllCrystalsT;
  eng::Ref<eng::Text> AllRubiesT;
  eng::Ref<eng::GameObject> CurrentCrystalsT;  // the run's read-outs, hidden while the panel is open
  eng::Ref<eng::GameObject> CurrentRubiesT;
  eng::Ref<eng::GameObject> GameOver;
  int revived = 0;                      // the revives taken when the panel opened
  eng::Ref<eng::GameObject> ButtonAdd;  // the revive-by-video button
  eng::Ref<eng::GameObject> Button3R;
  eng::Ref<eng::GameObject> Button500C;
  eng::Ref<eng::GameObject> Button5R;
  eng::Ref<eng::GameObject> Button1000C;
  eng::Ref<eng::GameObject> Button10R;
  eng::Ref<eng::GameObject> Button15R;
  eng::Ref<eng::GameObject> Button20R;
  eng::Ref<eng::GameObject> Button25R;

  void Revive3R();
  void Revive500C();
  void Revive5R();
  void Revive1000C();
  void Revive10R();
  void Revive15R();
  void Revive20R();
  void Revive25R();
  // The rewarded video was watched: a free revive.
  void ReviveAD();
  // No revive offered: the game-over panel instead.
  void Off();

  void awake() override;
  void on_enable() override;
  void update() override;

  struct Price;  // one row of the price table

 private:
  void pay(const Price& p);
  void refresh_totals();
  void revive();
  eng::Ref<eng::GameObject>& button_of(const Price& p);
};

}  // namespace game
