#pragma once
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/input_event.hpp"
#include "engine/input/keys.hpp"

namespace eng {

struct PointerEvent {
  enum class Kind { down, up, move } kind;
  int id = 0;   // finger or mouse
  Vec2 screen;  // window pixels, origin top-left
};

// A game controller's buttons, by position (SDL's game controller names: A is the lower face
// button). The left stick arrives as the d-pad.
enum class PadButton { a, b, x, y, left_shoulder, right_shoulder, start, back, up, down, left, right, count };

// Keys, the engine's own axes ("Horizontal": left/right or A/D, "Vertical": up/down or W/S) and
// the pointer queue that the UI reads each frame.
class Input {
 public:
  void key_event(Key k, bool down);
  bool key(Key k) const { return held_[idx(k)]; }
  bool key_down(Key k) const { return went_down_[idx(k)]; }  // during this frame
  bool key_up(Key k) const { return went_up_[idx(k)]; }
  bool any_key_edge() const { return any_edge_; }  // some key went down or up during this frame
  float axis(std::string_view name) const;

  void pointer_event(const PointerEvent& e) {
    if (live_open_) pointers_.push_back(e);
  }
  std::vector<PointerEvent>& pointer_queue() { return pointers_; }

  // Game controllers (every one connected acts as the same pad). The UI turns them into keys where
  // the screen has action controls, and into a focus over the buttons elsewhere (see Ui).
  void pad_event(PadButton b, bool down);
  bool pad(PadButton b) const { return pad_held_[pidx(b)]; }
  bool pad_down(PadButton b) const { return pad_went_down_[pidx(b)]; }  // during this frame
  bool pad_up(PadButton b) const { return pad_went_up_[pidx(b)]; }
  bool any_pad_edge() const { return any_pad_edge_; }
  // The key a pad button stands for during play (A: the jump key, say); Key::unknown: none.
  void bind_pad_key(PadButton b, Key k) { pad_keys_[pidx(b)] = k; }
  Key pad_key(PadButton b) const { return pad_keys_[pidx(b)]; }

  void end_frame();  // clears this frame's edges

  // Told of every key, pad and pointer input and of the inputs the UI and the program pass on
  // (see InputEvent), as they arrive; a replay's recorder listens here.
  InputListener listener;
  void tell(const InputEvent& e) {
    if (listener) listener(e);
  }
  // While closed (a replay plays), keys, pads and pointers from the window are dropped: only the
  // replay's own inputs, fed with the gate opened for them, reach the game.
  void set_live_gate(bool open) { live_open_ = open; }
  bool live_gate_open() const { return live_open_; }

 private:
  bool live_open_ = true;
  static size_t idx(Key k) { return static_cast<size_t>(k); }
  static size_t pidx(PadButton b) { return static_cast<size_t>(b); }
  static constexpr size_t pad_count = static_cast<size_t>(PadButton::count);
  std::array<bool, pad_count> pad_held_{}, pad_went_down_{}, pad_went_up_{};
  std::array<Key, pad_count> pad_keys_{};
  bool any_pad_edge_ = false;
  std::array<bool, static_cast<size_t>(Key::count)> held_{}, went_down_{}, went_up_{};
  bool any_edge_ = false;
  std::vector<PointerEvent> pointers_;
};

// Named virtual axes and buttons, fed by on-screen touch buttons, keys and scripts.
// The names the game reads are declared once at start-up, so that a script naming a control that
// nothing reads (a typo, or a control the game does not have) is refused instead of doing nothing.
class VirtualInput {
 public:
  void declare_button(std::string_view name);
  void declare_axis(std::string_view name);
  // Declared, or already pressed or set by something.
  bool has_button(std::string_view name) const;
  bool has_axis(std::string_view name) const;
  std::vector<std::string> button_names() const;  // sorted
  std::vector<std::string> axis_names() const;

  float axis(std::string_view name) const;  // 0 when never set
  void set_axis(std::string_view name, float v);
  bool button(std::string_view name) const;       // held
  bool button_down(std::string_view name) const;  // pressed during this frame
  bool button_up(std::string_view name) const;
  void press(std::string_view name);
  void release(std::string_view name);
  void end_frame();
  const std::map<std::string, float, std::less<>>& axes() const { return axes_; }

  // Told of every press, release and axis change (see Input::listener).
  InputListener listener;

 private:
  struct Button {
    bool held = false, down = false, up = false;
  };
  std::map<std::string, float, std::less<>> axes_;
  std::map<std::string, Button, std::less<>> buttons_;
  std::set<std::string, std::less<>> declared_buttons_, declared_axes_;
};

}  // namespace eng
