/*
 * Builds its own label in awake, measures the frame rate in a routine begun in start, and copies
 * the latest reading to the label on each update. The routine and the label meet only in the fps
 * string, so measuring goes on while the read-out is hidden.
 */
#include "game/share/MobileUtilsScript.hpp"

#include <cmath>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace game {

namespace {
constexpr eng::Key ToggleKey = eng::Key::f3;
}

ENG_DESCRIBE(MobileUtilsScript) {
  using M = MobileUtilsScript;
  c.field("frequency", &M::frequency, {0.05, 60})
      .field("fps", &M::fps)
      .field("shown", &M::shown)
      .op("Toggle", &M::Toggle);
}

// The read-out is a canvas of its own, over everything else.
void MobileUtilsScript::awake() {
  eng::GameObject& root = scene().create_object("FpsReadout");
  auto& canvas = root.add_component<eng::Canvas>();
  canvas.sort_order = 1000;
  eng::GameObject& text = scene().create_object("Label", &root);
  auto& rect = text.add_component<eng::RectTransform>();
  // Anchors and pivot share one corner, so the negative position below insets the label from it.
  rect.anchor_min = rect.anchor_max = rect.pivot = {1, 1};
  rect.anchored_position = {-4, -3};
  rect.size = {44, 9};
  auto& label = text.add_component<eng::Text>();
  label.font_size = 7;
  label.bold = true;
  label.color = {1, 1, 0.55f, 1};
  label.alignment = eng::Text::Alignment::right;
  readout_ = &root;
  label_ = &label;
  root.set_active(shown);
}

void MobileUtilsScript::start() { start_routine(measure()); }

void MobileUtilsScript::update() {
  if (engine().input().key_down(ToggleKey)) Toggle();
  if (label_) label_->set_text(fps);
}

void MobileUtilsScript::Toggle() {
  shown = !shown;
  if (readout_) readout_->set_active(shown);
}

// Divides by the time really elapsed, as the wait can overrun: 61 frames in 1.02 seconds give
// 59.8, shown as "FPS: 60". Each reading then becomes the baseline for the next.
eng::Routine MobileUtilsScript::measure() {
  int64_t frames = time().frame;
  double since = time().unscaled_time;
  while (true) {
    co_await eng::wait_real_seconds(frequency);
    const double now = time().unscaled_time;
    const double elapsed = now - since;
    if (elapsed > 0) fps = "FPS: " + std::to_string(std::lround(static_cast<double>(time().frame - frames) / elapsed));
    frames = time().frame;
    since = now;
  }
}

// The read-out is a separate root object, so it is destroyed here, unless the whole scene is
// already being torn down.
void MobileUtilsScript::on_destroy() {
  if (readout_ && !scene().tearing_down()) scene().destroy(*readout_);
}

}  // namespace game
