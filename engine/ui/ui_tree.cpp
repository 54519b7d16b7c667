/*
 * Flattens the UI hierarchy into a draw list. collect_ui gathers and sorts the enabled canvases,
 * makes a root element for each and has visit walk down from it, working out each rectangle from
 * its parent's node.
 */
#include "engine/ui/ui_tree.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace eng {

namespace {

void visit(GameObject& o, const UiElement& parent, std::vector<UiElement>& out) {
  for (GameObject* ch : o.children()) {
    // Stops at a disabled canvas too, which collect_ui doesn't list, so what lies below it stays
    // hidden down to the next enabled canvas.
    if (!ch->active_in_hierarchy() || ch->removal_pending() || ch->get_component<Canvas>()) continue;
    if (RectTransform* rt = ch->get_component<RectTransform>()) {
      // The copy carries the canvas and frame down. The recursion gets this local, not a reference
      // into out, whose elements push_back may move.
      UiElement e = parent;
      e.object = ch;
      e.rect_transform = rt;
      e.node = rt->node_in(parent.node);
      out.push_back(e);
      visit(*ch, e, out);
    } else {
      visit(*ch, parent, out);
    }
  }
}

}  // namespace

void collect_ui(Scene& scene, int w, int h, std::vector<Canvas*>& canvases, std::vector<UiElement>& out) {
  canvases.clear();
  out.clear();
  for (const auto& o : scene.objects()) {
    if (!o->active_in_hierarchy() || o->removal_pending()) continue;
    if (Canvas* c = o->get_component<Canvas>(); c && c->enabled()) canvases.push_back(c);
  }
  // Insertion sort: stable, and no scratch allocation.
  for (size_t i = 1; i < canvases.size(); ++i)
    for (size_t j = i; j > 0 && canvases[j - 1]->sort_order > canvases[j]->sort_order; --j)
      std::swap(canvases[j - 1], canvases[j]);
  for (Canvas* c : canvases) {
    UiElement root;
    root.object = &c->object();
    root.canvas = c;
    root.frame = c->frame(w, h);
    root.node.layout = root.frame.full();
    out.push_back(root);
    visit(c->object(), root, out);
  }
}

}  // namespace eng
