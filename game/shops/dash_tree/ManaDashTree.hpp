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
  float Rubies = 0;
  float WastedRubies = 0;
  float Score = 0;
  eng::Ref<eng::Text> CrystalsT;
  eng::Ref<eng::Text> RubiesT;
  eng::Ref<eng::Text> ScoreT;
  int DashUnlock = 0;
  int DashCharges = 0;
  int SelfPreservation = 0;
  int ChargeRegeneration = 0;
  // The parts of each node of dash_tree::Nodes on the screen; a node's fields are named after it
  // (DashCharges2EnableTreeSprite, DashCharges2Buy, BDashCharges2PUW, ...). Parts left unset are
  // found by their place under the tree's object: Tree/NODE (its sprite and button), Tree/NODE/Bought,
  // Windows/NODEPUW, Windows/NODEPUW/Frame/Buy, Windows/BNODEPUW; and Tree/SelfPreservationStick,
  // Tree/ChargeRegenerationStick.
  struct NodeParts {
    eng::Ref<eng::Image> EnableTreeSprite;  // tinted for whether it can be bought now
    eng::Ref<eng::GameObject> BoughtTree;   // the overlay shown once it is owned
    eng::Ref<eng::GameObject> PUW;          // its purchase window
    eng::Ref<eng::Button> PUWCall;          // opens the purchase window
    eng::Ref<eng::Button> Buy;              // the purchase window's buy button
    eng::Ref<eng::GameObject> BoughtPUW;    // the window that tells what it gave, once owned
  };
  std::array<NodeParts, dash_tree::NodeCount> nodes;
  // The links into the two side branches, tinted with their first node.
  eng::Ref<eng::Image> SelfPreservationStick;
  eng::Ref<eng::Image> ChargeRegenerationStick;

  void awake() override;
  void update() override;

  // What a node's buttons do (the operations {node}PUWCallV, BoughtDescription{node}PUW): open
  // its purchase window, or its window for a node owned.
  void open_window(int i);
  void open_bought_window(int i);
  void Resset();
  void AddRubiesAndScore();

  // Buys node i of dash_tree::Nodes: only the next level of its branch, with the dash owned, the
  // best distance reached and the rubies held. False when refused.
  bool buy_node(int i);

 private:
  void read_save();
  // Here and in show_bought, i is a node index from 0 to NodeCount − 1; the -1 of node_index must
  // be filtered out first.
  void offer(int i, bool call_too);
  void show_bought(int i);
};

}  // namespace game
