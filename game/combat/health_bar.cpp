#include "game/combat/health_bar.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"

namespace game {

void show_on_bar(eng::Slider& slider, float value) {
  slider.set_value(value);
  eng::GameObject* fill = slider.fill.get();
  if (!fill || fill->get_component<eng::RectTransform>()) return;  // a UI slider places its own fill
  eng::Vec2 s = fill->local_scale();
  s.x = slider.normalized_value();
  fill->set_local_scale(s);
}

void keep_level(eng::GameObject& bar) {
  eng::GameObject* holder = bar.parent();
  if (!holder) return;
  const float holder_x = holder->lossy_scale().x;
  eng::Vec2 s = bar.local_scale();
  // A mirrored holder mirrors its children: mirror the bar back so its world x scale stays positive.
  if ((holder_x < 0) != (s.x < 0)) {
    s.x = -s.x;
    bar.set_local_scale(s);
  }
  if (bar.rotation() != 0) bar.set_rotation(0);
}

}  // namespace game
