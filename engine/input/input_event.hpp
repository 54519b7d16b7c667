#pragma once
// One input the game received from outside: what a replay keeps and plays back. Every source
// (keys, a pad, touches and clicks on the UI, scripts, a bot) passes through Input, VirtualInput
// or the UI's pointer step, which tell the listener of each input as it arrives.
#include <functional>
#include <string>

namespace eng {

struct InputEvent {
  enum class Kind {
    key,       // code: Key; down
    pad,       // code: PadButton; down
    press,     // a virtual button; name
    release,   // name
    axis,      // a virtual axis; name, value
    pointer,   // a pointer's press (code 0), release (1) or click (2) reaching the object at name (a path),
               // or its drag of the slider at name (3) to value, from 0 to 1 of its range
    click,     // a press and release on the object at name at once (a script's click)
    focus_lost,  // the window lost the focus (a run pauses)
  };
  Kind kind = Kind::key;
  int code = 0;
  bool down = false;
  float value = 0;
  std::string name;
};

inline constexpr int pointer_drag_code = 3;

using InputListener = std::function<void(const InputEvent&)>;

}  // namespace eng
