/*
 * Builds the small scenes that the UI tests run on and feeds them pointer input. An engine gets
 * the UI classes and a new scene, which the canvas and element helpers then fill with laid-out
 * objects. Pointer events go straight to the engine's input. The probe and the tests share one
 * global journal that is not cleared here, so a test comparing it must empty it first.
 */
#include "tests/engine/ui/ui_test_support.hpp"

#include "engine/core/describe.hpp"
#include "engine/input/axis_touch_button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/runtime/runtime.hpp"

namespace uitest {

std::vector<std::string> journal;

ENG_DESCRIBE(PointerProbe) { c.field("hits", &PointerProbe::hits).op("Hit", &PointerProbe::Hit); }

std::unique_ptr<eng::Engine> make_engine() {
  auto e = std::make_unique<eng::Runtime>(eng::EngineOptions{VOSKARI_CONTENT_DIR, "", 1, false});
  auto& r = e->classes();
  r.add<eng::Canvas>();
  r.add<eng::RectTransform>();
  r.add<eng::Image>();
  r.add<eng::Text>();
  r.add<eng::Button>();
  r.add<eng::Slider>();
  r.add<eng::AxisTouchButton>();
  r.add<PointerProbe>();
  e->set_scene(std::make_unique<eng::Scene>(*e, "UiTest"));
  return e;
}

eng::GameObject& make_canvas(eng::Scene& s, const std::string& name, int sort_order) {
  eng::GameObject& o = s.create_object(name);
  o.add_component<eng::Canvas>().sort_order = sort_order;
  return o;
}

eng::RectTransform& place(eng::GameObject& o, const Layout& l) {
  auto* rt = o.get_component<eng::RectTransform>();
  // An existing RectTransform is reused, so calling this again moves the element.
  if (!rt) rt = &o.add_component<eng::RectTransform>();
  rt->anchor_min = l.anchor_min;
  rt->anchor_max = l.anchor_max;
  rt->anchored_position = l.position;
  rt->size = l.size;
  rt->pivot = l.pivot;
  return *rt;
}

eng::GameObject& element(eng::Scene& s, eng::GameObject& parent, const std::string& name, const Layout& l) {
  eng::GameObject& o = s.create_object(name, &parent);
  place(o, l);
  o.add_component<eng::Image>();
  return o;
}

// Window y runs down from the top, so canvas (10, 20) becomes pixel (40, 640).
eng::Vec2 px(float x, float y) { return {x * 4, 720 - y * 4}; }

void pointer(eng::Engine& e, eng::PointerEvent::Kind kind, eng::Vec2 screen, int id) {
  e.input().pointer_event(eng::PointerEvent{kind, id, screen});
}

void tap(eng::Engine& e, eng::Vec2 screen, int id) {
  pointer(e, eng::PointerEvent::Kind::down, screen, id);
  pointer(e, eng::PointerEvent::Kind::up, screen, id);
  e.frame(frame_time);
}

}  // namespace uitest
