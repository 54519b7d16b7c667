#pragma once
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/ui_tree.hpp"

namespace eng {

class Button;
class Canvas;
class Engine;
class GameObject;
class Scene;
class Slider;

// Delivers pointer events to UI elements and world-space buttons, and keys bound to buttons.
//
// Pointers (mouse, fingers by id) come from engine.input().pointer_queue() in window pixels.
// A press goes to the topmost pointer target under it: screen-space UI first (canvases by
// sort_order, later siblings over earlier ones, children over parents), then world-space buttons.
// A pointer target is a shown UI element with an enabled Image whose raycast_target is set, or
// with a Button. A world-space button is an object with an enabled SpriteRenderer and Button and
// no RectTransform, hit on its sprite's world box through the main camera. An element that carries only UI parts
// (RectTransform, Image, Text) passes the press on to its nearest ancestor below the canvas that carries anything else
// (a Button, a Slider, a behaviour); that object is the element that "gets" the pointer.
//
// Every enabled component of that object gets on_pointer_down; at the release the same object's
// components get on_pointer_up (even if it was hidden meanwhile, so that nothing stays "held"),
// and on_pointer_click if the pointer is released over it. A Button calls its on_click bindings
// in its on_pointer_click. A Button that is not interactable swallows the press (nothing beneath
// gets it) and delivers nothing.
class Ui {
 public:
  explicit Ui(Engine& engine);
  ~Ui();
  void set_screen_size(int w, int h);  // window pixels; headless runs keep 1280 × 720
  int screen_width() const { return w_; }
  int screen_height() const { return h_; }
  void process_input(Scene& scene);  // pointer queue and bound keys, once per frame
  bool click(GameObject& o);         // a press and release on the object's button; false if none

  // Why click(o) would do nothing, or null when it would press: one of these (checked in this order).
  static constexpr const char* refusal_no_button = "not a button or pointer target";
  static constexpr const char* refusal_hidden = "not shown";
  static constexpr const char* refusal_not_interactable = "not interactable";
  const char* click_refusal(const GameObject& o) const;
  // The object that a press at this window pixel would reach, or null.
  GameObject* hit_test(Scene& scene, Vec2 screen_px);
  // The object a pointer target passes its press to (see above).
  static GameObject* handler_of(GameObject& hit);
  static bool is_pointer_target(const GameObject& o);
  bool held(int pointer_id) const;  // a pointer is pressed on something

 private:
  enum class Hook { down, up, click };
  struct Press {
    int pointer = 0;
    Ref<GameObject> target;
    Ref<Slider> drag;  // an interactable slider being dragged
  };
  // Calls the hook on every enabled component of `o`; false if the scene changed meanwhile.
  bool dispatch(Scene& scene, Ref<GameObject> o, Hook hook);
  bool accepts(const GameObject& handler) const;
  void drag_slider(Slider& s, Vec2 screen_px);
  bool process_keys(Scene& scene);
  bool covered(Scene& scene, GameObject& o);  // another UI element takes a tap at its centre
  GameObject* hit_ui(Scene& scene, Vec2 screen_px);
  GameObject* hit_world(Scene& scene, Vec2 screen_px);

  Engine* engine_;
  int w_ = 1280, h_ = 720;
  std::vector<Press> presses_;
  std::vector<Canvas*> canvases_;
  std::vector<UiElement> elements_;
};

}  // namespace eng
