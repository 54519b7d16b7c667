#pragma once
// The dash tree's nodes: the dash itself, then three branches bought one level at a time. Rubies
// are spent; the best distance is only compared.
#include <array>
#include <string>
#include <string_view>

#include "engine/prefs/pref_key.hpp"

namespace eng {
class PrefStore;
}

namespace game::dash_tree {

enum class Branch { Unlock, Charges, Preservation, Regeneration };

struct Node {
  std::string_view name;   // "DashCharges2": the prefix of the node's fields and operations
  std::string_view title;  // what the player reads
  Branch branch;
  eng::IntKey key;       // the level key the purchase writes
  int level;             // the value written; the key must hold level − 1 before
  float price;           // rubies
  float distance;        // best distance needed, metres (0: none)
};

inline constexpr int NodeCount = 14;
extern const std::array<Node, NodeCount> Nodes;

// The highest level of a branch (1 for the dash itself).
int branch_top(Branch b);
// The nodes' names, in the order of Nodes.
const std::array<std::string_view, NodeCount>& node_names();
// The index of a node by name, or -1.
int node_index(std::string_view name);

// Whether the node can be bought now, from the store: the dash (for a branch), the level before
// it and the best distance. Rubies are not looked at; the purchase takes them.
bool node_open(const eng::PrefStore& p, const Node& n);

// What the node's read-out says: "Bought", or the price when it can be bought, or why it cannot
// yet ("Buy Dash first", "Run 500 m to unlock", "Needs 50 rubies").
std::string node_status(const eng::PrefStore& p, const Node& n);

}  // namespace game::dash_tree
