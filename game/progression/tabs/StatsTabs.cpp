/*
 * Chooses between two arrangements of three pages: one page at a time picked by tabs, or a stack
 * with the tabs hidden. start takes any pending page request, records where the pages sit and
 * makes the first layout. From then on update compares the height of the pages' parent with the
 * threshold and calls lay_out only when the answer changes. Tab operations go straight to
 * show_page, which relies on the stacked_ flag lay_out has set.
 */
#include "game/progression/tabs/StatsTabs.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

ENG_DESCRIBE(StatsTabs) {
  using T = StatsTabs;
  c.field("StatsPage", &T::StatsPage)
      .field("AttributesPage", &T::AttributesPage)
      .field("SkillsPage", &T::SkillsPage)
      .field("StatsTab", &T::StatsTab)
      .field("AttributesTab", &T::AttributesTab)
      .field("SkillsTab", &T::SkillsTab)
      .field("chosen_color", &T::chosen_color)
      .field("other_color", &T::other_color)
      .field("page", &T::page, eng::Range{0, 2})
      .field("stack_from_height", &T::stack_from_height, eng::Range{0, 100000})
      .field("gap", &T::gap, eng::Range{0, 1000})
      .op("ShowStats", &T::ShowStats)
      .op("ShowAttributes", &T::ShowAttributes)
      .op("ShowSkills", &T::ShowSkills);
}

namespace {
int next_page = -1;  // asked for by open_next_on; -1: the scene's own

eng::RectTransform* layout_of(const eng::Ref<eng::GameObject>& page) {
  eng::GameObject* o = page.get();
  return o ? o->get_component<eng::RectTransform>() : nullptr;
}
}  // namespace

// A value outside 0 to 2 withdraws a pending request instead of being clamped: 3 stores -1, so the
// next screen keeps its own page.
void StatsTabs::open_next_on(int p) { next_page = p >= 0 && p <= 2 ? p : -1; }

void StatsTabs::start() {
  if (next_page >= 0) page = next_page;
  next_page = -1;
  const eng::Ref<eng::GameObject>* pages[] = {&StatsPage, &AttributesPage, &SkillsPage};
  // Recorded before lay_out first moves anything; later, the positions would already include
  // stacking offsets.
  for (int i = 0; i < 3; ++i)
    if (eng::RectTransform* r = layout_of(*pages[i])) home_[i] = r->anchored_position;
  update();
}

void StatsTabs::update() {
  // The area the pages share: the parent of the first page there is.
  bool stack = false;
  if (stack_from_height > 0) {
    for (const auto* p : {&StatsPage, &AttributesPage, &SkillsPage}) {
      eng::GameObject* o = p->get();
      if (!o || !o->parent()) continue;
      if (const auto* area = o->parent()->get_component<eng::RectTransform>()) {
        stack = area->rect().h >= stack_from_height;
        break;
      }
    }
  }
  // laid_out_ forces the first layout even when stack equals the initial false.
  if (!laid_out_ || stack != stacked_) lay_out(stack);
}

void StatsTabs::lay_out(bool stack) {
  laid_out_ = true;
  stacked_ = stack;
  const eng::Ref<eng::GameObject>* pages[] = {&StatsPage, &AttributesPage, &SkillsPage};
  float y = 0;
  for (int i = 0; i < 3; ++i) {
    eng::RectTransform* r = layout_of(*pages[i]);
    if (!r) continue;
    // The offset is taken from the page's own home, so repeated layouts don't drift. With heights
    // 200 and 150 and a gap of 4, the offsets are 0, 204 and 358; an absent page takes no room.
    r->set_anchored_position(stack ? eng::Vec2{home_[i].x, home_[i].y - y} : home_[i]);
    y += r->size.y + gap;
  }
  for (const auto* tab : {&StatsTab, &AttributesTab, &SkillsTab})
    if (eng::Image* t = tab->get()) t->object().set_active(!stack);
  // Runs after stacked_ is set, and brings back the last chosen page when the stack ends.
  show_page(page);
}

void StatsTabs::ShowStats() { show_page(0); }
void StatsTabs::ShowAttributes() { show_page(1); }
void StatsTabs::ShowSkills() { show_page(2); }

void StatsTabs::show_page(int p) {
  page = p;
  const eng::Ref<eng::GameObject>* pages[] = {&StatsPage, &AttributesPage, &SkillsPage};
  const eng::Ref<eng::Image>* tabs[] = {&StatsTab, &AttributesTab, &SkillsTab};
  for (int i = 0; i < 3; ++i) {
    if (eng::GameObject* o = pages[i]->get()) o->set_active(stacked_ || i == p);
    if (eng::Image* tab = tabs[i]->get()) tab->set_color(i == p ? chosen_color : other_color);
  }
}

}  // namespace game
