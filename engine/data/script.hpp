#pragma once
// Timed scripts: tools and scenario tests drive a run with them (voskari --script FILE).
//
// One action per line, `TIME ACTION ARGS…`; TIME is in seconds of unscaled game time since the
// start of the run. `#` at the start of a word (outside a quoted string) starts a comment; blank
// lines are ignored. A word may be written as a JSON string ("Main Camera") to hold spaces.
//
//   call OBJECT COMPONENT OPERATION    a public operation without arguments, as a bound button would
//   set OBJECT COMPONENT FIELD VALUE   a field of the component's field table; VALUE is JSON (the rest
//                                      of the line): true, 3.5, "text", [1, 2], null
//   set OBJECT KEY VALUE               one of the object's own keys, as a scene file sets it: tag, layer,
//                                      position, rotation, scale, active, persistent (a tag or layer may
//                                      be a bare word; a tag must be one that settings/layers.json lists)
//   press BUTTON / release BUTTON      a virtual-input button the game reads (Jump)
//   axis NAME VALUE                    a virtual axis the game reads or an axis button drives
//                                      (Horizontal)
//   key KEY down|up                    a keyboard key (space, left_shift, a, ...)
//   click OBJECT                       a pointer press and release on the object's button
//   pref int|float KEY VALUE           writes the save store
//   pref delete-all                    empties the save store
//   scene NAME                         loads that scene now
//   dump FILE                          writes a state dump now (`-`: standard output)
//
// OBJECT is an object's name (the first active object of that name, else the first of that name),
// or a path "Parent/Child". COMPONENT is a class name and also matches base classes.
//
// Timing: before each frame, every action whose TIME has been reached by the unscaled time before
// that frame (within a microsecond) runs, in file order. So `0 ...` runs before the first frame and,
// at 60 fps, `1 ...` runs before frame 61, once 60 frames (1 s) have passed.
//
// The whole file is parsed up front (syntax, action names, numbers, key names); names of objects,
// components, operations, fields, scenes and virtual controls are checked when the action runs, as
// they may appear later. Every error is a ScriptError "FILE:LINE: message".
#include <cstddef>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Engine;

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ScriptAction {
  enum class Kind {
    call,
    set,
    press,
    release,
    axis,
    key,
    click,
    pref_int,
    pref_float,
    pref_delete_all,
    scene,
    dump,
    spawn,
    move
  };
  double time = 0;
  Kind kind = Kind::call;
  int line = 0;
  std::vector<std::string> args;                // the words after the action name (for `set`: without VALUE;
                                                // OBJECT and KEY for an object's own key)
  std::shared_ptr<const nlohmann::json> value;  // `set`: the parsed VALUE
  double number = 0;                            // axis and pref float value; spawn and move: x
  double number_y = 0;                          // spawn and move: y
  int integer = 0;                              // pref int value; key: the Key's value
  bool down = false;                            // key: down or up
  std::string source;                           // the line as written, for messages
};

struct Script {
  std::string file;                   // as named in messages
  std::vector<ScriptAction> actions;  // in file order
};

// Parses a script; throws ScriptError naming `file` and the line.
Script parse_script(std::string_view text, const std::string& file);
// Reads and parses a script file; throws ScriptError (also when the file cannot be read, is a
// folder, or is far too long to be a script).
Script load_script(const std::string& path);
// Checks before the run that every `dump FILE` can be written; throws ScriptError naming the line.
void check_output_files(const Script& script);

// Runs a script's actions as their time comes.
class ScriptRunner {
 public:
  explicit ScriptRunner(Script script);
  // Runs, in file order, every action not yet run whose TIME ≤ now (+1 µs). Call it before each
  // frame with the unscaled time before that frame. Throws ScriptError for a name that does not
  // exist, DataError when a scene it loads is bad, std::runtime_error when a dump cannot be
  // written after all (the disk is full, say).
  void run_due(Engine& engine, double now);
  bool finished() const { return next_ >= order_.size(); }
  // Actions whose time never came.
  std::vector<const ScriptAction*> pending() const;
  const Script& script() const { return script_; }

 private:
  void run(Engine& engine, const ScriptAction& a);
  [[noreturn]] void fail(const ScriptAction& a, const std::string& message) const;

  Script script_;
  std::vector<size_t> order_;  // action indices by time, file order among equal times
  size_t next_ = 0;            // order_[0, next_) have run
  std::vector<size_t> due_;    // scratch: this frame's actions, in file order
};

}  // namespace eng
