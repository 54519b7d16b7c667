#pragma once
// Scenes built in code for the UI tests: an engine on the built content, a canvas, elements and a
// probe behaviour that records the pointer hooks it gets.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui.hpp"

namespace uitest {

extern std::vector<std::string> journal;

// Records "<object>:down", ":up", ":click" and counts its operation "Hit".
class PointerProbe : public eng::Component {
  ENG_COMPONENT(PointerProbe)
 public:
  int hits = 0;
  void on_pointer_down() override { journal.push_back(object().name() + ":down"); }
  void on_pointer_up() override { journal.push_back(object().name() + ":up"); }
  void on_pointer_click() override { journal.push_back(object().name() + ":click"); }
  void Hit() {
    ++hits;
    journal.push_back(object().name() + ":Hit");
  }
};

std::unique_ptr<eng::Engine> make_engine();  // content: the built content folder; 1280 × 720

eng::GameObject& make_canvas(eng::Scene& s, const std::string& name = "Canvas", int sort_order = 0);

struct Layout {
  eng::Vec2 anchor_min{0.5f, 0.5f}, anchor_max{0.5f, 0.5f}, position{0, 0}, size{20, 20}, pivot{0.5f, 0.5f};
};
eng::RectTransform& place(eng::GameObject& o, const Layout& l);
// An element with a RectTransform and a plain Image.
eng::GameObject& element(eng::Scene& s, eng::GameObject& parent, const std::string& name, const Layout& l);
// The window pixel of a canvas point on the default 1280 × 720 screen (4 pixels per unit).
eng::Vec2 px(float canvas_x, float canvas_y);

void pointer(eng::Engine& e, eng::PointerEvent::Kind kind, eng::Vec2 screen, int id = 0);
void tap(eng::Engine& e, eng::Vec2 screen, int id = 0);  // down and up, then one frame

constexpr double frame_time = 1.0 / 50;  // one physics step per frame

}  // namespace uitest
