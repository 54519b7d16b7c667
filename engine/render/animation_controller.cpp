/*
 * Turns an animation's JSON file into a checked state machine in which transitions and conditions
 * refer to states and parameters by index. load_animation_controller answers from a cache while
 * the file's time, size and atlas are unchanged; otherwise it reads the text and hands it to
 * parse. Parsing keeps a fixed order, parameters, states, initial, transitions, because the later
 * parts look up names in the earlier ones. The first mistake found throws Bad, which the loader
 * turns into a null result and a message, so a half-read controller is never returned.
 */
#include <algorithm>
#include "engine/render/animation_controller.hpp"

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <system_error>

#include "engine/core/json_text.hpp"
#include "engine/core/limits.hpp"
#include "engine/render/atlas.hpp"

namespace eng {

using nlohmann::json;
using Ctrl = AnimationController;

// Gives -1 when no name matches, so test the result before using it as an index.
int Ctrl::parameter_index(std::string_view n) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == n) return static_cast<int>(i);
  return -1;
}

// Builds, for each state, the indices of the transitions that can leave it, in list order. With
// states hurt 0, idle 1, run 2 and transitions 0 idle to run, 1 any to hurt, `leaving` becomes {},
// {0, 1}, {1}. The lists hold positions, so run this again after changing states or transitions.
void Ctrl::index_transitions() {
  leaving.assign(states.size(), {});
  for (size_t s = 0; s < states.size(); ++s)
    for (size_t i = 0; i < transitions.size(); ++i) {
      const Transition& t = transitions[i];
      // An empty `from` means every state but the target itself, so an "any" transition cannot
      // restart the state it leads to. A state listed by name in `from` may still lead to itself.
      const bool from_here = t.from.empty() ? t.to != static_cast<int>(s)
                                            : std::find(t.from.begin(), t.from.end(), static_cast<int>(s)) != t.from.end();
      if (from_here) leaving[s].push_back(static_cast<int>(i));
    }
}

int Ctrl::state_index(std::string_view n) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == n) return static_cast<int>(i);
  return -1;
}

namespace {

// Not derived from std::exception: a handler for that type would miss it, so parse must be called
// where Bad itself is caught.
struct Bad {
  std::string message;
};

// An empty `where` gives the message without a prefix, for mistakes in the top-level object. Being
// noreturn lets callers such as kind_named end here without a return value.
[[noreturn]] void bad(const std::string& where, const std::string& what) {
  throw Bad{where.empty() ? what : where + ": " + what};
}

// Rejects misspelt keys instead of ignoring them. `j` must already be known to be an object, since
// key() throws on array iterators.
void only_keys(const json& j, const std::set<std::string>& keys, const std::string& where) {
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!keys.count(it.key())) {
      std::string all;
      for (const auto& k : keys) all += (all.empty() ? "" : ", ") + k;
      bad(where, "unknown key '" + it.key() + "' (expected " + all + ")");
    }
}

float number(const json& j, const std::string& where) {
  if (!j.is_number()) bad(where, std::string("expected a number, got ") + brief_json(j));
  // Checked as a double: narrowing an out-of-range double to float is undefined.
  const double v = j.get<double>();
  // The finite test is needed beside the limit: NaN compares false with everything and would pass
  // the second test alone.
  if (!std::isfinite(v) || std::fabs(v) > limits::value)
    bad(where, "expected a finite number within ±1e9, got " + brief_json(j));
  return static_cast<float>(v);
}

Ctrl::ParamKind kind_named(const json& j, const std::string& where) {
  if (j.is_string()) {
    const std::string k = j.get<std::string>();
    if (k == "bool") return Ctrl::ParamKind::boolean;
    if (k == "float") return Ctrl::ParamKind::number;
    if (k == "int") return Ctrl::ParamKind::integer;
    if (k == "trigger") return Ctrl::ParamKind::trigger;
  }
  bad(where, "expected a parameter type \"bool\", \"float\", \"int\" or \"trigger\", got " + brief_json(j));
}

// Takes two forms, "speed": "float" and "speed": {"type": "float", "default": 1.5}. Without a
// default the parameter keeps the value Parameter starts with.
void read_parameters(Ctrl& c, const json& j) {
  if (!j.is_object()) bad("parameters", "expected an object of name: type");
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string where = "parameter '" + it.key() + "'";
    Ctrl::Parameter p;
    p.name = it.key();
    const json& v = it.value();
    if (v.is_object()) {
      only_keys(v, {"type", "default"}, where);
      // `v` is const, and indexing a const json object with a missing key is undefined, so
      // presence is tested first.
      if (!v.contains("type")) bad(where, "missing \"type\"");
      p.kind = kind_named(v["type"], where + ": type");
      if (v.contains("default")) {
        const json& d = v["default"];
        const std::string dw = where + ": default";
        // Every kind keeps its default as a float: true becomes 1, false 0. A trigger with default
        // true therefore starts at 1.
        switch (p.kind) {
          case Ctrl::ParamKind::boolean:
          case Ctrl::ParamKind::trigger:
            if (!d.is_boolean()) bad(dw, "expected true or false, got " + brief_json(d));
            p.default_value = d.get<bool>() ? 1.f : 0.f;
            break;
          case Ctrl::ParamKind::number:
            p.default_value = number(d, dw);
            break;
          case Ctrl::ParamKind::integer:
            // Goes by how the number is written: 3 passes, 3.0 is a float to the parser and is
            // refused.
            if (!d.is_number_integer()) bad(dw, "expected a whole number, got " + brief_json(d));
            p.default_value = static_cast<float>(d.get<int>());
            break;
        }
      }
    } else {
      p.kind = kind_named(v, where);
    }
    c.parameters.push_back(std::move(p));
  }
}

// Expects s.name to be set, since the messages quote it. Keys left out keep the values State
// starts with, except length, which is worked out below.
void read_state(Ctrl::State& s, const json& j, Atlas& atlas) {
  const std::string where = "state '" + s.name + "'";
  if (!j.is_object()) bad(where, "expected an object");
  only_keys(j, {"frames", "fps", "loop", "length", "positions"}, where);
  if (j.contains("frames")) {
    const json& f = j["frames"];
    if (!f.is_array()) bad(where + ": frames", "expected a list of sprite names");
    for (const json& n : f) {
      if (!n.is_string()) bad(where + ": frames", "expected a sprite name, got " + brief_json(n));
      const Sprite* sp = atlas.find(n.get<std::string>());
      if (!sp) bad(where + ": frames", "no sprite named '" + n.get<std::string>() + "' (" + atlas.last_error() + ")");
      s.frames.push_back(sp);
    }
  }
  if (j.contains("positions")) {
    const json& p = j["positions"];
    if (!p.is_array()) bad(where + ": positions", "expected a list of [x, y]");
    for (const json& v : p) {
      if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        bad(where + ": positions", "expected [x, y], got " + brief_json(v));
      const Vec2 at{number(v[0], where + ": positions"), number(v[1], where + ": positions")};
      // Animated positions move objects: they keep to the world's range like any position.
      if (std::fabs(at.x) > limits::world || std::fabs(at.y) > limits::world)
        bad(where + ": positions", "position out of range (at most ±1e7): " + brief_json(v));
      s.positions.push_back(at);
    }
    // Positions may stand alone, without frames. When both are given they pair up by index, so 3
    // frames with 2 positions is an error.
    if (!s.frames.empty() && s.positions.size() != s.frames.size())
      bad(where, "has " + std::to_string(s.frames.size()) + " frames but " + std::to_string(s.positions.size()) +
                     " positions (give one position per frame)");
  }
  if (j.contains("fps")) {
    s.fps = number(j["fps"], where + ": fps");
    // Zero must be stopped here because the length below divides by fps.
    if (s.fps <= 0) bad(where + ": fps", "must be above 0");
  }
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean()) bad(where + ": loop", "expected true or false");
    s.loop = j["loop"].get<bool>();
  }
  // Needs frames, positions and fps read first. A frame_count() of 6 at 12 fps gives 0.5; an
  // explicit "length" then replaces it, and 0 is accepted there.
  s.length = static_cast<float>(s.frame_count()) / s.fps;
  if (j.contains("length")) {
    s.length = number(j["length"], where + ": length");
    if (s.length < 0) bad(where + ": length", "must not be negative");
  }
}

// Works only once c.states is complete: a state added later would be reported as unknown.
int state_ref(const Ctrl& c, const json& j, const std::string& where) {
  if (!j.is_string()) bad(where, "expected a state name, got " + brief_json(j));
  const int i = c.state_index(j.get<std::string>());
  if (i < 0) bad(where, "no state named '" + j.get<std::string>() + "'");
  return i;
}

// A condition is "param" alone for a trigger, or "param" plus exactly one test for the other
// kinds. {"param": "hp", "less": 3} on an int parameter gives op less with value 3.
Ctrl::Condition read_condition(const Ctrl& c, const json& j, const std::string& where) {
  if (!j.is_object() || !j.contains("param")) bad(where, "expected {\"param\": NAME, ...}, got " + brief_json(j));
  only_keys(j, {"param", "equals", "not_equals", "greater", "less"}, where);
  if (!j["param"].is_string()) bad(where, "\"param\" must be a parameter name");
  const std::string name = j["param"].get<std::string>();
  Ctrl::Condition k;
  k.param = c.parameter_index(name);
  if (k.param < 0) bad(where, "no parameter named '" + name + "'");
  if (j.size() > 2) bad(where, "give one test per condition");
  const Ctrl::ParamKind kind = c.parameters[k.param].kind;
  using Op = Ctrl::Condition::Op;
  if (j.size() == 1) {
    if (kind != Ctrl::ParamKind::trigger)
      bad(where, "'" + name + "' is not a trigger: give a test (" +
                     (kind == Ctrl::ParamKind::boolean ? "\"equals\": true or false" : "\"greater\" or \"less\"") +
                     ")");
    k.op = Op::trigger_set;
    return k;
  }
  if (kind == Ctrl::ParamKind::trigger) bad(where, "'" + name + "' is a trigger: it takes no test");
  // The object has exactly two keys by now, so the one that is not "param" is the test.
  std::string op;
  for (auto e = j.begin(); e != j.end(); ++e)
    if (e.key() != "param") op = e.key();
  const json& v = j[op];
  // "not_equals" is refused for a bool because "equals": false already says it.
  if (kind == Ctrl::ParamKind::boolean) {
    if (op != "equals" || !v.is_boolean()) bad(where, "a bool is tested with \"equals\": true or false");
    k.op = Op::equals;
    k.value = v.get<bool>() ? 1.f : 0.f;
    return k;
  }
  if (kind == Ctrl::ParamKind::number && (op == "equals" || op == "not_equals"))
    bad(where, "a float is tested with \"greater\" or \"less\"");
  // Only equality needs a whole number. An int may be compared with a fraction: "greater": 2.5
  // holds from 3 up.
  if (kind == Ctrl::ParamKind::integer && (op == "equals" || op == "not_equals") && !v.is_number_integer())
    bad(where, "expected a whole number, got " + brief_json(v));
  k.value = number(v, where + ": " + op);
  // only_keys has limited the test to four names, so what remains at the end is "less".
  k.op = op == "equals" ? Op::equals : op == "not_equals" ? Op::not_equals : op == "greater" ? Op::greater : Op::less;
  return k;
}

// Messages count transitions from 1, while `index` counts from 0.
void read_transition(Ctrl& c, const json& j, size_t index) {
  const std::string where = "transition " + std::to_string(index + 1);
  if (!j.is_object()) bad(where, "expected an object");
  only_keys(j, {"from", "to", "when", "exit_time"}, where);
  if (!j.contains("from") || !j.contains("to")) bad(where, "needs \"from\" and \"to\"");
  Ctrl::Transition t;
  const json& from = j["from"];
  if (from.is_string() && from.get<std::string>() == "any") {
    // every state: `from` stays empty
  } else if (from.is_array()) {
    // An empty list has to be refused: stored as it is, it would mean "any".
    if (from.empty()) bad(where + ": from", "expected a state, a list of states or \"any\"");
    for (const json& f : from) t.from.push_back(state_ref(c, f, where + ": from"));
  } else {
    t.from.push_back(state_ref(c, from, where + ": from"));
  }
  t.to = state_ref(c, j["to"], where + ": to");
  if (j.contains("when")) {
    const json& w = j["when"];
    if (!w.is_array()) bad(where + ": when", "expected a list of conditions");
    for (size_t i = 0; i < w.size(); ++i)
      t.conditions.push_back(read_condition(c, w[i], where + ": condition " + std::to_string(i + 1)));
  }
  if (j.contains("exit_time")) {
    const json& e = j["exit_time"];
    if (e.is_boolean()) {
      // A negative exit_time stands for none, which is what false gives. That is why a negative
      // number in the file is an error below.
      t.exit_time = e.get<bool>() ? 1.f : -1.f;
    } else {
      t.exit_time = number(e, where + ": exit_time");
      if (t.exit_time < 0) bad(where + ": exit_time", "must not be negative");
    }
  }
  // An empty "when" list counts as no conditions, so it still needs an exit time.
  if (t.conditions.empty() && t.exit_time < 0)
    bad(where, "needs conditions (\"when\"), an exit time, or both: as written it would fire at once");
  c.transitions.push_back(std::move(t));
}

// Throws Bad on the first mistake; the controller built so far is then released with `c`.
std::shared_ptr<Ctrl> parse(const json& j, const std::string& name, const std::string& file, Atlas& atlas) {
  auto c = std::make_shared<Ctrl>();
  c->name = name;
  c->file = file;
  if (!j.is_object()) bad("", "expected an object with parameters, initial, states and transitions");
  only_keys(j, {"parameters", "initial", "states", "transitions"}, "");
  if (j.contains("parameters")) read_parameters(*c, j["parameters"]);
  if (!j.contains("states") || !j["states"].is_object() || j["states"].empty())
    bad("states", "expected an object of at least one state");
  // nlohmann's json sorts object keys, so state indices follow the names, not the order in the
  // file. That is also why "initial" must be named: the first state written need not be state 0.
  for (auto it = j["states"].begin(); it != j["states"].end(); ++it) {
    Ctrl::State s;
    s.name = it.key();
    if (s.name == "any") bad("states", "'any' is reserved for transitions from every state");
    read_state(s, it.value(), atlas);
    c->states.push_back(std::move(s));
  }
  if (!j.contains("initial")) bad("initial", "missing: name the state the animation starts in");
  c->initial = state_ref(*c, j["initial"], "initial");
  if (j.contains("transitions")) {
    const json& ts = j["transitions"];
    if (!ts.is_array()) bad("transitions", "expected a list");
    for (size_t i = 0; i < ts.size(); ++i) read_transition(*c, ts[i], i);
  }
  // Comes last because it reads the finished state and transition lists.
  c->index_transitions();
  return c;
}

// Keeps the file directly inside the animations directory: separators and colons could lead
// elsewhere, and a null character would cut the path short.
bool plain_name(std::string_view n) {
  if (n.empty() || n == "." || n == "..") return false;
  for (char ch : n)
    if (ch == '/' || ch == '\\' || ch == ':' || ch == '\0') return false;
  return true;
}

// The frames were looked up in one atlas, so an entry answers only for that atlas. The pointer is
// compared, not followed.
struct Cached {
  std::filesystem::file_time_type stamp;
  std::uintmax_t size;
  const Atlas* atlas;
  std::shared_ptr<const Ctrl> controller;
};

}  // namespace

// On success `error` is left untouched, so test the returned pointer, not the text. The file's
// time and size are checked at each call, which is how an edited animation is picked up while the
// program runs.
std::shared_ptr<const AnimationController> load_animation_controller(const std::filesystem::path& animations_dir,
                                                                     std::string_view name, Atlas& atlas,
                                                                     std::string& error) {
  // Lives for the whole run and is shared by all callers. The key is the path as spelled, so one
  // file reached by two spellings gets two entries.
  static std::map<std::string, Cached, std::less<>> cache;
  if (!plain_name(name)) {
    error = "'" + std::string(name) + "' is not an animation name";
    return nullptr;
  }
  const std::filesystem::path file = animations_dir / (std::string(name) + ".json");
  const std::string shown = file.string();
  std::error_code ec;
  // Taken before the text is read: if the file changes in between, the stored stamp is the older
  // one and the next call loads it again.
  const auto stamp = std::filesystem::last_write_time(file, ec);
  const std::uintmax_t size = ec ? 0 : std::filesystem::file_size(file, ec);
  if (ec || !std::filesystem::is_regular_file(file, ec)) {
    error = "no animation file " + shown;
    return nullptr;
  }
  auto it = cache.find(shown);
  if (it != cache.end() && it->second.stamp == stamp && it->second.size == size && it->second.atlas == &atlas)
    return it->second.controller;

  std::string text, why;
  if (!read_text_file(file, text, why)) {
    error = "cannot read animation file " + shown + ": " + why;
    return nullptr;
  }
  json j;
  try {
    j = parse_json(text);
  } catch (const JsonTextError& e) {
    error = "animation file " + shown + " is " + e.what();
    return nullptr;
  }
  try {
    std::shared_ptr<const Ctrl> c = parse(j, std::string(name), shown, atlas);
    // Stored only after a full parse, so a faulty file is read again at each call. Replacing an
    // entry leaves controllers already handed out alive through their own shared_ptr.
    cache[shown] = Cached{stamp, size, &atlas, c};
    return c;
  } catch (const Bad& b) {
    error = "animation file " + shown + ": " + b.message;
    return nullptr;
  }
}

}  // namespace eng
