#pragma once
#include <array>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/input/input_event.hpp"
#include "engine/input/keys.hpp"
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
  // A replay's pointer press (code 0), release (1) or click (2) on the object at the event's path,
  // given to the object in the next frame's pointer step, where the recorded one reached it.
  void inject_pointer(InputEvent e);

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

  // Game controllers. Where the screen shows action controls (buttons that act on press, shown
  // and not under a panel: the run), each pad button acts as the key bound to it
  // (Input::bind_pad_key). Elsewhere the d-pad moves a focus over the shown buttons and sliders
  // (to the nearest in that direction; left and right move a focused slider), A presses the
  // focused button and its release clicks it, B and Start act as Escape. The focus shows from the
  // first use of a pad until the next press of the pointer; it starts on the button bound to
  // Enter, else the top-left one.
  GameObject* focus() const { return focus_shown_ ? focus_.get() : nullptr; }
  // The shown focus's box in window pixels (origin top-left), for drawing; false when none shows.
  bool focus_box(Scene& scene, Vec2& top_left, Vec2& bottom_right);

 private:
  enum class Hook { down, up, click };
  struct Press {
    int pointer = 0;
    Ref<GameObject> target;
    Ref<Slider> drag;  // an interactable slider being dragged
  };
  // Calls the hook on every enabled component of `o`; false if the scene changed meanwhile.
  bool dispatch(Scene& scene, Ref<GameObject> o, Hook hook);
  void tell_pointer(const GameObject& o, Hook hook);
  bool play_injected(Scene& scene);
  std::vector<InputEvent> injected_;
  bool accepts(const GameObject& handler) const;
  void drag_slider(Slider& s, Vec2 screen_px);
  bool process_keys(Scene& scene);
  struct FocusTarget {
    GameObject* object;
    Vec2 lo, hi;  // window pixels
  };
  bool process_pad(Scene& scene);
  bool action_controls_shown(Scene& scene);
  void focus_targets(Scene& scene, std::vector<FocusTarget>& out);
  bool box_of(Scene& scene, GameObject& o, Vec2& lo, Vec2& hi);
  void move_focus(Scene& scene, Vec2 direction);
  bool covered(Scene& scene, GameObject& o);  // another UI element takes a tap at its centre
  GameObject* hit_ui(Scene& scene, Vec2 screen_px);
  GameObject* hit_world(Scene& scene, Vec2 screen_px);

  Engine* engine_;
  int w_ = 1280, h_ = 720;
  std::vector<Press> presses_;
  std::vector<Canvas*> canvases_;
  std::vector<UiElement> elements_;
  Ref<GameObject> focus_;
  Ref<GameObject> pad_pressed_;  // pressed with A, clicked at its release
  bool focus_shown_ = false;
  std::array<Key, 16> pad_sent_key_{};  // the key each pad button holds down (unknown: none)
};

}  // namespace eng
