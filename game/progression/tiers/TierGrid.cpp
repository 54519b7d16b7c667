/*
 * Spreads the object's direct children, in their order, over a grid that fills its RectTransform,
 * and scales the cells and their texts to fit. A layout is worked out only when the area's size
 * differs from the last one seen. The column count follows the area's shape, and the scale comes
 * from the tighter of the two directions.
 */
#include "game/progression/tiers/TierGrid.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/describe.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace game {

ENG_DESCRIBE(TierGrid) {
  c.field("columns_wide", &TierGrid::columns_wide, eng::Range{1, 25})
      .field("columns_tall", &TierGrid::columns_tall, eng::Range{1, 25})
      .field("cell_size", &TierGrid::cell_size, eng::Range{1, 1000})
      .field("gap", &TierGrid::gap, eng::Range{0, 100});
}

namespace {
void collect_texts(eng::GameObject& o, std::vector<eng::Text*>& out) {
  if (auto* t = o.get_component<eng::Text>()) out.push_back(t);
  for (eng::GameObject* ch : o.children()) collect_texts(*ch, out);
}
}  // namespace

void TierGrid::layout() {
  auto* area = object().get_component<eng::RectTransform>();
  if (!area) return;
  const eng::UiRect r = area->rect();
  if (r.w == last_w_ && r.h == last_h_) return;
  last_w_ = r.w;
  last_h_ = r.h;
  if (!texts_known_) {
    // Font sizes as designed, taken once: every layout scales from them, never from its own last.
    std::vector<eng::Text*> found;
    for (eng::GameObject* cell : object().children()) collect_texts(*cell, found);
    for (eng::Text* t : found) texts_.push_back({eng::Ref<eng::Text>(t), t->font_size});
    texts_known_ = true;
  }
  const auto& cells = object().children();
  const int n = static_cast<int>(cells.size());
  // An empty grid would make columns_ 0, and the row count divides by it.
  if (n == 0 || r.w <= 0 || r.h <= 0) return;
  columns_ = std::min(n, r.w >= r.h ? columns_wide : columns_tall);
  // Rounds up: 25 cells in 10 columns take 3 rows.
  const int rows = (n + columns_ - 1) / columns_;
  const float pitch_w = r.w / static_cast<float>(columns_);
  const float pitch_h = r.h / static_cast<float>(rows);
  // Cell and gap scale together: a cell of 40 and a gap of 10 in a pitch of 100 give 2, so the
  // cell becomes 80 and leaves 20 free.
  scale_ = std::min(pitch_w / (cell_size.x + gap), pitch_h / (cell_size.y + gap));
  for (int i = 0; i < n; ++i) {
    auto* cell = cells[static_cast<size_t>(i)]->get_component<eng::RectTransform>();
    if (!cell) continue;
    const int col = i % columns_, row = i / columns_;
    // Anchors are fractions of the area with y counted from the bottom, so row 0 of 2 is centred
    // at 0.75, in the top half.
    const eng::Vec2 at{(static_cast<float>(col) + 0.5f) / static_cast<float>(columns_),
                       1.f - (static_cast<float>(row) + 0.5f) / static_cast<float>(rows)};
    cell->set_anchor_min(at);
    cell->set_anchor_max(at);
    cell->set_pivot({0.5f, 0.5f});
    cell->set_anchored_position({0, 0});
    cell->set_size({cell_size.x * scale_, cell_size.y * scale_});
  }
  for (const DesignedText& d : texts_)
    if (eng::Text* t = d.text.get()) t->font_size = d.font_size * scale_;
}

}  // namespace game
