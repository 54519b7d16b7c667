#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace eng {

class Atlas;
struct Sprite;

// An animation file, content/animations/NAME.json, read once and shared by every animator using it.
//
// {
//   "parameters": { "Ground": "bool", "Speed": {"type": "float", "default": 1.5}, "Slide": "trigger" },
//   "initial": "idle",
//   "states": {
//     "idle":  { "frames": ["hero_stand_0", "hero_stand_1"], "fps": 4 },
//     "slide": { "frames": ["hero_slide"], "loop": false, "length": 0.66 },
//     "shake": { "positions": [[0, 2], [0, -2]], "fps": 30 }
//   },
//   "transitions": [
//     { "from": "any", "to": "dying", "when": [{"param": "Dying"}] },
//     { "from": ["idle", "run"], "to": "slide", "when": [{"param": "Slide"}] },
//     { "from": "slide", "to": "run", "exit_time": true, "when": [{"param": "Ground", "equals": true}] }
//   ]
// }
//
// Parameters: "bool" | "float" | "int" | "trigger", or {"type": ..., "default": value}.
// States: "frames" sprite names shown at "fps" (default 12); "loop" (default true) or stop on the
//   last frame; "length" in seconds (default frames ÷ fps) is what an exit time measures;
//   "positions" (optional) local positions of the object, one per frame (camera shakes).
// Transitions, tried in file order, the first that holds is taken (one per update):
//   "from": a state, a list of states, or "any" (an "any" transition never re-enters its own target);
//   "when": every condition must hold — {"param": P} for a trigger that is set;
//     {"param": P, "equals": true|false} for a bool; "greater"/"less" for a float or int;
//     "equals"/"not_equals" for an int;
//   "exit_time": true (the state's length has passed) or a fraction of its length (0.5 = half).
//   A transition needs conditions, an exit time, or both. Triggers it tests are consumed when it fires.
struct AnimationController {
  enum class ParamKind { boolean, number, integer, trigger };
  struct Parameter {
    std::string name;
    ParamKind kind = ParamKind::boolean;
    float default_value = 0;  // bools and triggers: 0 or 1
  };
  struct State {
    std::string name;
    std::vector<const Sprite*> frames;  // resolved when the file is read
    std::vector<Vec2> positions;
    float fps = 12;
    bool loop = true;
    float length = 0;  // seconds
    size_t frame_count() const { return frames.size() > positions.size() ? frames.size() : positions.size(); }
  };
  struct Condition {
    enum class Op { trigger_set, equals, not_equals, greater, less } op = Op::trigger_set;
    int param = 0;
    float value = 0;
  };
  struct Transition {
    std::vector<int> from;  // empty: any state
    int to = 0;
    std::vector<Condition> conditions;
    float exit_time = -1;  // fraction of the state's length; < 0: none
  };

  std::string name;
  std::string file;
  std::vector<Parameter> parameters;
  std::vector<State> states;
  std::vector<Transition> transitions;
  int initial = 0;
  // For each state, the transitions that may leave it, in file order: those from "any" that do
  // not lead back into it, and those that name it. Filled by index_transitions(); empty, the
  // animator tests every transition.
  std::vector<std::vector<int>> leaving;

  void index_transitions();

  int parameter_index(std::string_view n) const;  // -1 if none
  int state_index(std::string_view n) const;      // -1 if none
};

// Reads content/animations/NAME.json with sprites from `atlas`. On failure returns null and sets
// `error` to a message naming the file and what is wrong. Results are cached per file (re-read
// when the file changes on disk).
std::shared_ptr<const AnimationController> load_animation_controller(const std::filesystem::path& animations_dir,
                                                                     std::string_view name, Atlas& atlas,
                                                                     std::string& error);

}  // namespace eng
