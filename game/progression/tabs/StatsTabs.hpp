#pragma once
// The stats screen's three pages (the stats, the attributes, the skills): one is shown at a time,
// its tab lit. Each page fits both window shapes.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

namespace game {

class StatsTabs : public eng::Component {
  ENG_COMPONENT(StatsTabs)
 public:
  eng::Ref<eng::GameObject> StatsPage;
  eng::Ref<eng::GameObject> AttributesPage;
  eng::Ref<eng::GameObject> SkillsPage;
  eng::Ref<eng::Image> StatsTab;
  eng::Ref<eng::Image> AttributesTab;
  eng::Ref<eng::Image> SkillsTab;
  eng::Color chosen_color{1, 1, 1, 1};
  eng::Color other_color{0.6f, 0.66f, 0.75f, 1};
  int page = 0;  // 0 stats, 1 attributes, 2 skills: the page shown first

  void ShowStats();
  void ShowAttributes();
  void ShowSkills();

  void start() override;

 private:
  void show_page(int p);
};

}  // namespace game
