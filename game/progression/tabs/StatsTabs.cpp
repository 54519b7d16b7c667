#include "game/progression/tabs/StatsTabs.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"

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
      .op("ShowStats", &T::ShowStats)
      .op("ShowAttributes", &T::ShowAttributes)
      .op("ShowSkills", &T::ShowSkills);
}

void StatsTabs::start() { show_page(page); }

void StatsTabs::ShowStats() { show_page(0); }
void StatsTabs::ShowAttributes() { show_page(1); }
void StatsTabs::ShowSkills() { show_page(2); }

void StatsTabs::show_page(int p) {
  page = p;
  const eng::Ref<eng::GameObject>* pages[] = {&StatsPage, &AttributesPage, &SkillsPage};
  const eng::Ref<eng::Image>* tabs[] = {&StatsTab, &AttributesTab, &SkillsTab};
  for (int i = 0; i < 3; ++i) {
    if (eng::GameObject* o = pages[i]->get()) o->set_active(i == p);
    if (eng::Image* tab = tabs[i]->get()) tab->set_color(i == p ? chosen_color : other_color);
  }
}

}  // namespace game
