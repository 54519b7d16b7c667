#pragma once
// The stats screen's three pages (the stats, the attributes, the skills). On a wide window one is
// shown at a time, its tab lit; on a window tall enough for all three (a phone held upright) they
// stand one under the other and the tabs step aside. The window may change shape at any time.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace eng {
class GameObject;
class Image;
class RectTransform;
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
  // The height of the area the pages sit in at which all three stand stacked, in canvas units; 0:
  // never. `gap` is the space between stacked pages.
  float stack_from_height = 0;
  float gap = 4;

  void ShowStats();
  void ShowAttributes();
  void ShowSkills();

  bool stacked() const { return stacked_; }

  // The page the next stats screen opens on, whatever its scene says (a "Skills" button elsewhere
  // opens the screen on the skills). Taken by the next screen that starts, once.
  static void open_next_on(int page);

  void start() override;
  void update() override;

 private:
  void show_page(int p);
  void lay_out(bool stack);

  bool stacked_ = false;
  bool laid_out_ = false;
  eng::Vec2 home_[3]{};  // each page's own position, for the one-page layout
};

}  // namespace game
