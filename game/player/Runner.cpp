#include "game/player/Runner.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/axis_touch_button.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

ENG_DESCRIBE(Runner) { c.field("goRight", &Runner::goRight); }

void Runner::awake() {
  // The first active object of that name, else an inactive one: the run screen may keep its
  // controls hidden until the start button is pressed.
  goRight = scene().find_any(names::RightButton);
  button_ = goRight ? goRight->get_component<eng::AxisTouchButton>() : nullptr;
}

void Runner::fixed_update() {
  if (!button_ && goRight) button_ = goRight->get_component<eng::AxisTouchButton>();
  if (eng::AxisTouchButton* b = button_.get()) b->OnPointerDownForRunner();
}

}  // namespace game
