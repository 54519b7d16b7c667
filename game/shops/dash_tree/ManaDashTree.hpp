/*
 * Ties the fourteen nodes of dash_tree::Nodes to the widgets of one shop screen and declares the
 * per-node operations, the shared purchase and the reset. One index runs through it: i picks a
 * node's price, distance and level key in Nodes, and the pointers to that node's own fields in
 * NodeFields. The currency and level fields are shared by all nodes. A branch is held as a single
 * level number, so its nodes carry no owned flag of their own.
 */
#pragma once
// The dash tree: rubies unlock the hero's dash, then buy its three branches one level at a time
// (more charges, the escape dash on spikes, a faster refill). Every ruby spent is counted in
// WastedRubies, so the reset gives all of them back. The screen rebuilds its view from the save
// every frame: a node it can sell is tinted green, one it cannot yet is dark red.
#include <array>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "game/shops/dash_tree/dash_nodes.hpp"

namespace eng {
// Named here only as arguments of Ref, so declarations are enough; code that uses the widgets'
// members needs the full types.
class Button;
class Image;
class Text;
}  // namespace eng

namespace game {

class ManaDashTree : public eng::Component {
  ENG_COMPONENT(ManaDashTree)
 public:
  // Channels run red, green, blue, alpha from 0 to 1, so both tints are fully opaque and differ
  // only in hue and brightness.
  static constexpr eng::Color CanBuyTint{0, 0.75f, 0, 1};
  static constexpr eng::Color CannotBuyTint{0.6f, 0.1f, 0.1f, 1};

  float Crystals = 0;
  // A float holds whole rubies exactly up to 16,777,216; above that, adding or taking a single
  // ruby can be lost to rounding.
  float Rubies = 0;
  float WastedRubies = 0;
  // Best distance in metres, compared with Node::distance and not spent: 200 meets the distance
  // for the second level of all three branches at once.
  float Score = 0;
  eng::Ref<eng::Text> CrystalsT;
  eng::Ref<eng::Text> RubiesT;
  eng::Ref<eng::Text> ScoreT;
  // 0 or 1. The store checks in dash_tree compare the saved value with exactly 1, so another value
  // would not count as owning the dash.
  int DashUnlock = 0;
  int DashCharges = 0;
  int SelfPreservation = 0;
  int ChargeRegeneration = 0;
  // From here each node has five fields, named by its Node::name plus a fixed suffix and typed
  // like the first five members of NodeRefs. The sixth, with a leading B, sits in the group after
  // the branches.
  eng::Ref<eng::Image> DashUnlockEnableTreeSprite;
  eng::Ref<eng::GameObject> DashUnlockBoughtTree;
  eng::Ref<eng::GameObject> DashUnlockPUW;
  eng::Ref<eng::Button> DashUnlockPUWCall;
  eng::Ref<eng::Button> DashUnlockBuy;
  eng::Ref<eng::Image> DashCharges1EnableTreeSprite;
  eng::Ref<eng::GameObject> DashCharges1BoughtTree;
  eng::Ref<eng::GameObject> DashCharges1PUW;
  eng::Ref<eng::Button> DashCharges1PUWCall;
  eng::Ref<eng::Button> DashCharges1Buy;
  eng::Ref<eng::Image> DashCharges2EnableTreeSprite;
  eng::Ref<eng::GameObject> DashCharges2BoughtTree;
  eng::Ref<eng::GameObject> DashCharges2PUW;
  eng::Ref<eng::Button> DashCharges2PUWCall;
  eng::Ref<eng::Button> DashCharges2Buy;
  eng::Ref<eng::Image> DashCharges3EnableTreeSprite;
  eng::Ref<eng::GameObject> DashCharges3BoughtTree;
  eng::Ref<eng::GameObject> DashCharges3PUW;
  eng::Ref<eng::Button> DashCharges3PUWCall;
  eng::Ref<eng::Button> DashCharges3Buy;
  eng::Ref<eng::Image> DashCharges4EnableTreeSprite;
  eng::Ref<eng::GameObject> DashCharges4BoughtTree;
  eng::Ref<eng::GameObject> DashCharges4PUW;
  eng::Ref<eng::Button> DashCharges4PUWCall;
  eng::Ref<eng::Button> DashCharges4Buy;
  // Belongs to the branch and not to one node, so NodeRefs has no slot for it and a loop over
  // NodeFields does not reach it. The same holds for ChargeRegenerationStick.
  eng::Ref<eng::Image> SelfPreservationStick;
  eng::Ref<eng::Image> SelfPreservation1EnableTreeSprite;
  eng::Ref<eng::GameObject> SelfPreservation1BoughtTree;
  eng::Ref<eng::GameObject> SelfPreservation1PUW;
  eng::Ref<eng::Button> SelfPreservation1PUWCall;
  eng::Ref<eng::Button> SelfPreservation1Buy;
  eng::Ref<eng::Image> SelfPreservation2EnableTreeSprite;
  eng::Ref<eng::GameObject> SelfPreservation2BoughtTree;
  eng::Ref<eng::GameObject> SelfPreservation2PUW;
  eng::Ref<eng::Button> SelfPreservation2PUWCall;
  eng::Ref<eng::Button> SelfPreservation2Buy;
  eng::Ref<eng::Image> SelfPreservation3EnableTreeSprite;
  eng::Ref<eng::GameObject> SelfPreservation3BoughtTree;
  eng::Ref<eng::GameObject> SelfPreservation3PUW;
  eng::Ref<eng::Button> SelfPreservation3PUWCall;
  eng::Ref<eng::Button> SelfPreservation3Buy;
  eng::Ref<eng::Image> SelfPreservation4EnableTreeSprite;
  eng::Ref<eng::GameObject> SelfPreservation4BoughtTree;
  eng::Ref<eng::GameObject> SelfPreservation4PUW;
  eng::Ref<eng::Button> SelfPreservation4PUWCall;
  eng::Ref<eng::Button> SelfPreservation4Buy;
  eng::Ref<eng::Image> SelfPreservation5EnableTreeSprite;
  eng::Ref<eng::GameObject> SelfPreservation5BoughtTree;
  eng::Ref<eng::GameObject> SelfPreservation5PUW;
  eng::Ref<eng::Button> SelfPreservation5PUWCall;
  eng::Ref<eng::Button> SelfPreservation5Buy;
  eng::Ref<eng::Image> ChargeRegenerationStick;
  eng::Ref<eng::Image> ChargeRegeneration1EnableTreeSprite;
  eng::Ref<eng::GameObject> ChargeRegeneration1BoughtTree;
  eng::Ref<eng::GameObject> ChargeRegeneration1PUW;
  eng::Ref<eng::Button> ChargeRegeneration1PUWCall;
  eng::Ref<eng::Button> ChargeRegeneration1Buy;
  eng::Ref<eng::Image> ChargeRegeneration2EnableTreeSprite;
  eng::Ref<eng::GameObject> ChargeRegeneration2BoughtTree;
  eng::Ref<eng::GameObject> ChargeRegeneration2PUW;
  eng::Ref<eng::Button> ChargeRegeneration2PUWCall;
  eng::Ref<eng::Button> ChargeRegeneration2Buy;
  eng::Ref<eng::Image> ChargeRegeneration3EnableTreeSprite;
  eng::Ref<eng::GameObject> ChargeRegeneration3BoughtTree;
  eng::Ref<eng::GameObject> ChargeRegeneration3PUW;
  eng::Ref<eng::Button> ChargeRegeneration3PUWCall;
  eng::Ref<eng::Button> ChargeRegeneration3Buy;
  eng::Ref<eng::Image> ChargeRegeneration4EnableTreeSprite;
  eng::Ref<eng::GameObject> ChargeRegeneration4BoughtTree;
  eng::Ref<eng::GameObject> ChargeRegeneration4PUW;
  eng::Ref<eng::Button> ChargeRegeneration4PUWCall;
  eng::Ref<eng::Button> ChargeRegeneration4Buy;
  // One for each node, in the order of dash_tree::Nodes, matching the type of NodeRefs::BoughtPUW.
  eng::Ref<eng::GameObject> BDashUnlockPUW;
  eng::Ref<eng::GameObject> BDashCharges1PUW;
  eng::Ref<eng::GameObject> BDashCharges2PUW;
  eng::Ref<eng::GameObject> BDashCharges3PUW;
  eng::Ref<eng::GameObject> BDashCharges4PUW;
  eng::Ref<eng::GameObject> BSelfPreservation1PUW;
  eng::Ref<eng::GameObject> BSelfPreservation2PUW;
  eng::Ref<eng::GameObject> BSelfPreservation3PUW;
  eng::Ref<eng::GameObject> BSelfPreservation4PUW;
  eng::Ref<eng::GameObject> BSelfPreservation5PUW;
  eng::Ref<eng::GameObject> BChargeRegeneration1PUW;
  eng::Ref<eng::GameObject> BChargeRegeneration2PUW;
  eng::Ref<eng::GameObject> BChargeRegeneration3PUW;
  eng::Ref<eng::GameObject> BChargeRegeneration4PUW;

  // Since the view is rebuilt from the save on each frame, a purchase or reset has to reach the
  // save to stay visible.
  void update() override;

  // The same three operations repeat for each node. They take no argument and return nothing, so
  // the node is fixed by the name and a refusal can be told only from buy_node's result.
  void DashUnlockPUWCallV();
  void DashUnlockBuyV();
  void BoughtDescriptionDashUnlockPUW();
  void DashCharges1PUWCallV();
  void DashCharges1BuyV();
  void BoughtDescriptionDashCharges1PUW();
  void DashCharges2PUWCallV();
  void DashCharges2BuyV();
  void BoughtDescriptionDashCharges2PUW();
  void DashCharges3PUWCallV();
  void DashCharges3BuyV();
  void BoughtDescriptionDashCharges3PUW();
  void DashCharges4PUWCallV();
  void DashCharges4BuyV();
  void BoughtDescriptionDashCharges4PUW();
  void SelfPreservation1PUWCallV();
  void SelfPreservation1BuyV();
  void BoughtDescriptionSelfPreservation1PUW();
  void SelfPreservation2PUWCallV();
  void SelfPreservation2BuyV();
  void BoughtDescriptionSelfPreservation2PUW();
  void SelfPreservation3PUWCallV();
  void SelfPreservation3BuyV();
  void BoughtDescriptionSelfPreservation3PUW();
  void SelfPreservation4PUWCallV();
  void SelfPreservation4BuyV();
  void BoughtDescriptionSelfPreservation4PUW();
  void SelfPreservation5PUWCallV();
  void SelfPreservation5BuyV();
  void BoughtDescriptionSelfPreservation5PUW();
  void ChargeRegeneration1PUWCallV();
  void ChargeRegeneration1BuyV();
  void BoughtDescriptionChargeRegeneration1PUW();
  void ChargeRegeneration2PUWCallV();
  void ChargeRegeneration2BuyV();
  void BoughtDescriptionChargeRegeneration2PUW();
  void ChargeRegeneration3PUWCallV();
  void ChargeRegeneration3BuyV();
  void BoughtDescriptionChargeRegeneration3PUW();
  void ChargeRegeneration4PUWCallV();
  void ChargeRegeneration4BuyV();
  void BoughtDescriptionChargeRegeneration4PUW();
  void Resset();
  void AddRubiesAndScore();

  // Buys node i of dash_tree::Nodes: only the next level of its branch, with the dash owned, the
  // best distance reached and the rubies held. False when refused.
  bool buy_node(int i);

  // One node's widgets as pointers to members. They hold no object, so one table serves every
  // instance and is applied to one: this->*NodeFields[2].Buy is the DashCharges2Buy of this
  // screen.
  struct NodeRefs {
    eng::Ref<eng::Image> ManaDashTree::*EnableTreeSprite;
    eng::Ref<eng::GameObject> ManaDashTree::*BoughtTree;
    eng::Ref<eng::GameObject> ManaDashTree::*PUW;
    eng::Ref<eng::Button> ManaDashTree::*PUWCall;
    eng::Ref<eng::Button> ManaDashTree::*Buy;
    eng::Ref<eng::GameObject> ManaDashTree::*BoughtPUW;
  };
  // Must keep the row order of dash_tree::Nodes, since one index is used for both: 0 the dash, 1
  // to 4 Charges, 5 to 9 Preservation, 10 to 13 Regeneration. A row left out at the end still
  // compiles and leaves null member pointers.
  static const std::array<NodeRefs, dash_tree::NodeCount> NodeFields;

 private:
  void read_save();
  // Here and in show_bought, i is a node index from 0 to NodeCount − 1; the -1 of node_index must
  // be filtered out first.
  void offer(int i, bool call_too);
  void show_bought(int i);
};

}  // namespace game
