/*
 * Shows the state of one dash-tree node as text. awake looks the name up once and keeps the index;
 * update asks node_status for the line and sets it only when it differs.
 */
#include "game/shops/dash_tree/DashNodeStatus.hpp"

#include <iostream>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/shops/dash_tree/dash_nodes.hpp"

namespace game {

ENG_DESCRIBE(DashNodeStatus) { c.field("node", &DashNodeStatus::node).field("StatusT", &DashNodeStatus::StatusT); }

void DashNodeStatus::awake() {
  index_ = dash_tree::node_index(node);
  if (index_ >= 0) return;
  std::string names;
  // The list comes from the node table itself, so it stays right when nodes are added.
  for (const auto& n : dash_tree::Nodes) names += (names.empty() ? "" : ", ") + std::string(n.name);
  std::cerr << "voskari: '" << object().path() << "': no dash-tree node named '" << node << "' (there are " << names
            << ")\n";
}

void DashNodeStatus::update() {
  eng::Text* t = StatusT.get();
  // An unknown name leaves the index negative, which must not reach the table.
  if (!t || index_ < 0) return;
  std::string s = dash_tree::node_status(engine().prefs(), dash_tree::Nodes[static_cast<size_t>(index_)]);
  if (t->text != s) t->set_text(std::move(s));
}

}  // namespace game
