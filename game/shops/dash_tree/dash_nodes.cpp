/*
 * Holds the table of dash nodes and judges them against a save without changing it. node_open
 * decides whether a node's turn has come, and node_status puts the same conditions, and the price,
 * into words for the player.
 */
#include "game/shops/dash_tree/dash_nodes.hpp"

#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"
#include "game/run/pickups/whole_number.hpp"

namespace game::dash_tree {

using B = Branch;
// The order of rows matters: the dash must be row 0, and each branch must follow in one block with
// levels rising from 1. Each row ends with level, price in rubies and distance.
const std::array<Node, NodeCount> Nodes{{
    {"DashUnlock", "Dash", B::Unlock, keys::DashUnlock, 1, 1, 0},
    {"DashCharges1", "Charges I", B::Charges, keys::DashCharges, 1, 5, 50},
    {"DashCharges2", "Charges II", B::Charges, keys::DashCharges, 2, 15, 200},
    {"DashCharges3", "Charges III", B::Charges, keys::DashCharges, 3, 50, 500},
    {"DashCharges4", "Charges IV", B::Charges, keys::DashCharges, 4, 100, 1000},
    {"SelfPreservation1", "Escape I", B::Preservation, keys::SelfPreservation, 1, 5, 50},
    {"SelfPreservation2", "Escape II", B::Preservation, keys::SelfPreservation, 2, 15, 200},
    {"SelfPreservation3", "Escape III", B::Preservation, keys::SelfPreservation, 3, 50, 500},
    {"SelfPreservation4", "Escape IV", B::Preservation, keys::SelfPreservation, 4, 100, 1000},
    {"SelfPreservation5", "Escape V", B::Preservation, keys::SelfPreservation, 5, 200, 1500},
    {"ChargeRegeneration1", "Refill I", B::Regeneration, keys::ChargeRegeneration, 1, 5, 50},
    {"ChargeRegeneration2", "Refill II", B::Regeneration, keys::ChargeRegeneration, 2, 15, 200},
    {"ChargeRegeneration3", "Refill III", B::Regeneration, keys::ChargeRegeneration, 3, 50, 500},
    {"ChargeRegeneration4", "Refill IV", B::Regeneration, keys::ChargeRegeneration, 4, 100, 1000},
}};

int branch_top(Branch b) {
  // These must equal the number of rows each branch has in Nodes.
  switch (b) {
    case B::Unlock:
      return 1;
    case B::Charges:
      return 4;
    case B::Preservation:
      return 5;
    case B::Regeneration:
      break;
  }
  return 4;
}

const std::array<std::string_view, NodeCount>& node_names() {
  // Filled on the first call and shared by later ones.
  static const std::array<std::string_view, NodeCount> names = [] {
    std::array<std::string_view, NodeCount> n{};
    for (size_t i = 0; i < NodeCount; ++i) n[i] = Nodes[i].name;
    return n;
  }();
  return names;
}

int node_index(std::string_view name) {
  for (int i = 0; i < NodeCount; ++i)
    if (Nodes[static_cast<size_t>(i)].name == name) return i;
  return -1;
}

namespace {
// The node that must be owned first: the level before in the branch, or the dash for a first level.
const Node* before(const Node& n) {
  if (n.branch == B::Unlock) return nullptr;
  // DashCharges1 leads to the dash, DashCharges3 to DashCharges2.
  if (n.level == 1) return &Nodes[0];
  for (const Node& m : Nodes)
    if (m.branch == n.branch && m.level == n.level - 1) return &m;
  return nullptr;
}
}  // namespace

bool node_open(const eng::PrefStore& p, const Node& n) {
  // Exactly one level below, so an owned node and one further ahead are both refused. The price is
  // not looked at here.
  if (p.get<int>(n.key, 0) != n.level - 1) return false;
  if (n.branch != B::Unlock && p.get<int>(keys::DashUnlock, 0) != 1) return false;
  return p.get<float>(keys::Score, 0) >= n.distance;
}

std::string node_status(const eng::PrefStore& p, const Node& n) {
  const int level = p.get<int>(n.key, 0);
  // A higher level includes the lower ones: Charges at 3 makes I, II and III read "Bought".
  if (level >= n.level && (n.branch == B::Unlock || p.get<int>(keys::DashUnlock, 0) == 1)) return "Bought";
  const Node* first = before(n);
  if (first &&
      (p.get<int>(first->key, 0) < first->level || (first->branch != B::Unlock && p.get<int>(keys::DashUnlock, 0) != 1)))
    return "Buy " + std::string(first->title) + " first";
  // Reached once the node before is owned; distance is told before price. Charges III at 300 m
  // reads "Run 500 m to unlock", and at 500 m with 20 rubies "Needs 50 rubies".
  if (p.get<float>(keys::Score, 0) < n.distance) return "Run " + whole_number(n.distance) + " m to unlock";
  const std::string rubies = whole_number(n.price) + (n.price == 1 ? " ruby" : " rubies");
  if (p.get<float>(keys::Rubies, 0) < n.price) return "Needs " + rubies;
  return rubies;
}

}  // namespace game::dash_tree
