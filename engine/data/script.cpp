/*
 * Turns timed script text into a list of actions and carries them out against a running engine.
 * parse_script cuts the text into lines, and parse_line checks each one through a LineParser and
 * fills a ScriptAction, so syntax, numbers and key names fail before anything runs. ScriptRunner
 * then keeps a time-sorted index over those actions, and run_due must be called with the current
 * time to move through it. Names of objects, components, fields, scenes and controls are looked up
 * only when run reaches the action, as earlier actions may have changed what exists. Mistakes in a
 * script surface as ScriptError with file and line.
 */
#include "engine/data/script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/json_text.hpp"
#include "engine/core/limits.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/template.hpp"
#include "engine/data/content.hpp"
#include "engine/data/object_keys.hpp"
#include "engine/data/output_file.hpp"
#include "engine/data/state_dump.hpp"
#include "engine/input/axis_touch_button.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/ui.hpp"

namespace eng {

using nlohmann::json;
using Kind = ScriptAction::Kind;

namespace {

// A timed action is due when its time has been reached, give or take float rounding of the
// accumulated frame times (1/50 s as a float is a hair under 0.02).
constexpr double due_tolerance = 1e-6;

// Far beyond any scenario; a bound, so that a device such as /dev/zero named as the script is
// refused instead of read until memory runs out.
constexpr size_t max_script_bytes = 16u << 20;

// One row drives the lookup of an action, its word count check and its error messages. `usage` is
// only message text, so it has to be kept in step with `words` by hand. A new row also needs a
// Kind and a case in ScriptRunner::run.
struct ActionForm {
  const char* name;
  Kind kind;
  const char* usage;  // the words after the action name
  size_t words;       // how many
};

// `pref` and `set` are handled apart: `pref` has forms, `set` takes the rest of the line as VALUE
// and also sets an object's own keys (`set OBJECT layer NAME`).
constexpr ActionForm action_forms[] = {
    {"call", Kind::call, "OBJECT COMPONENT OPERATION", 3},
    {"set", Kind::set, "OBJECT COMPONENT FIELD VALUE", 4},
    {"press", Kind::press, "BUTTON", 1},
    {"release", Kind::release, "BUTTON", 1},
    {"axis", Kind::axis, "NAME VALUE", 2},
    {"key", Kind::key, "KEY down|up", 2},
    {"click", Kind::click, "OBJECT", 1},
    {"pref", Kind::pref_int, "int|float KEY VALUE, or pref delete-all", 0},
    {"scene", Kind::scene, "NAME", 1},
    {"dump", Kind::dump, "FILE", 1},
    {"spawn", Kind::spawn, "TEMPLATE X Y", 3},
    {"move", Kind::move, "OBJECT X Y", 3},
};

// Joins the names in table order for error messages, so a new row in action_forms shows up there
// without further work.
std::string action_names() {
  std::string s;
  for (const ActionForm& a : action_forms) s += (s.empty() ? "" : ", ") + std::string(a.name);
  return s;
}

// `text` is the decoded word, without quotes or escapes, so its length may differ from the span it
// took in the line. `offset` is what lets parse_line go back to the raw line for the VALUE of
// `set`.
struct Word {
  std::string text;
  size_t offset;  // where it starts in the line
};

// Holds the file name by reference, so the string passed in must outlive the parser. parse_line
// makes one per line and drops it on return.
class LineParser {
 public:
  LineParser(const std::string& file, int line) : file_(file), line_(line) {}

  // The noreturn promise matters to callers: they go on to use a pointer or index straight after a
  // check that ends in fail.
  [[noreturn]] void fail(const std::string& message) const {
    throw ScriptError(file_ + ":" + std::to_string(line_) + ": " + message);
  }

  // The line without its comment: a `#` that starts a word, outside a quoted string.
  std::string_view strip_comment(std::string_view line) const {
    // A quote opens a string anywhere in the line, not just at the start of a word, so a `#`
    // inside a JSON list such as ["a # b"] is kept. In `0 click "Door #2" # open` the cut comes
    // before the second `#`, and in `a#b` there is none, as no space precedes it.
    bool in_string = false;
    for (size_t i = 0; i < line.size(); ++i) {
      const char ch = line[i];
      if (in_string) {
        // Skips the escaped character, so that \" does not end the string.
        if (ch == '\\')
          ++i;
        else if (ch == '"')
          in_string = false;
      } else if (ch == '"') {
        in_string = true;
      } else if (ch == '#' && (i == 0 || is_space(line[i - 1]))) {
        return line.substr(0, i);
      }
    }
    // Reached only when no comment was cut off, so quotes inside a comment need no partner.
    if (in_string) fail("a quoted word is not closed with \"");
    return line;
  }

  // Splits at blanks, with a quoted word taken as one. For `set` it stops after the field or
  // object key and adds the untouched rest as a last word: `0 set Door position [1, 2]` gives 0,
  // set, Door, position and `[1, 2]`.
  std::vector<Word> split(std::string_view line) const {
    std::vector<Word> words;
    size_t i = 0;
    while (true) {
      while (i < line.size() && is_space(line[i])) ++i;
      if (i >= line.size()) break;
      const size_t start = i;
      if (line[i] == '"') {
        ++i;
        while (i < line.size() && line[i] != '"') i += line[i] == '\\' ? 2 : 1;
        ++i;  // past the closing quote (strip_comment has checked there is one)
        // The quotes stay in the slice because it is parsed as a JSON string, which also decodes
        // the escapes.
        const std::string_view quoted = line.substr(start, i - start);
        if (i < line.size() && !is_space(line[i])) fail("a space must follow the quoted word " + std::string(quoted));
        json j;
        try {
          j = json::parse(quoted);
        } catch (const json::exception&) {
          fail("bad quoted word " + std::string(quoted));
        }
        words.push_back({j.get<std::string>(), start});
      } else {
        while (i < line.size() && !is_space(line[i])) ++i;
        words.push_back({std::string(line.substr(start, i - start)), start});
      }
      // `set`'s VALUE is the rest of the line, read as JSON: its own quoted strings ("a", "b")
      // are not words of the script. It follows OBJECT COMPONENT FIELD, or OBJECT and an object key.
      if (words.size() >= 4 && words[1].text == "set" && (words.size() == 5 || object_key(words[3].text))) {
        while (i < line.size() && is_space(line[i])) ++i;
        // With nothing left on the line no VALUE word is added, so parse_line sees one word too
        // few and reports the missing VALUE.
        if (i < line.size()) words.push_back({std::string(line.substr(i)), i});
        break;
      }
    }
    return words;
  }

  // Zero is allowed and means before the first frame. There is no upper bound: an action with a
  // huge time simply stays pending.
  double time(const std::string& w) const {
    double v = 0;
    if (!parse_double(w, v) || v < 0) fail("expected a time in seconds (a number, 0 or more), got '" + w + "'");
    return v;
  }

  double number(const std::string& w, const char* what) const {
    double v = 0;
    if (!parse_double(w, v)) fail(std::string("expected a number for ") + what + ", got '" + w + "'");
    // The value is kept as a double but cast to float when the action runs, and a double beyond
    // float's range must not reach that cast.
    if (std::fabs(v) > std::numeric_limits<float>::max()) fail(std::string(what) + " is too large: '" + w + "'");
    return v;
  }

  int integer(const std::string& w, const char* what) const {
    int v = 0;
    const char* end = w.data() + w.size();
    auto [p, ec] = std::from_chars(w.data(), end, v);
    // The whole word must be used up, so `3.0` and `3x` are refused, as is a number that does not
    // fit an int.
    if (ec != std::errc() || p != end) fail(std::string("expected a whole number for ") + what + ", got '" + w + "'");
    return v;
  }

 private:
  // '\r' counts as a blank so that lines ending in CRLF split like the others. '\n' is not needed,
  // since parse_script has already cut the text there.
  static bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
  static bool parse_double(const std::string& w, double& v) {
    const char* begin = w.data();
    const char* end = begin + w.size();
    if (begin != end && *begin == '+') ++begin;  // from_chars takes no plus sign
    auto [p, ec] = std::from_chars(begin, end, v);
    // from_chars stops at the first character it cannot use, so p == end is what refuses `1.5s`.
    // It also accepts `inf` and `nan`, which isfinite then turns away.
    return ec == std::errc() && p == end && begin != end && std::isfinite(v);
  }

  const std::string& file_;
  int line_;
};

// Sets `empty` and returns a default action for a line that is blank or only a comment; the caller
// must then drop the result. The action copies all it keeps, so it does not depend on `raw`
// afterwards.
ScriptAction parse_line(std::string_view raw, const std::string& file, int line_no, bool& empty) {
  LineParser p(file, line_no);
  const std::string_view line = p.strip_comment(raw);
  std::vector<Word> words = p.split(line);
  empty = words.empty();
  ScriptAction a;
  if (empty) return a;
  a.line = line_no;
  // Taken from the raw line, so the comment stays in it; only blanks and a '\r' at the end are
  // trimmed.
  a.source = std::string(raw);
  while (!a.source.empty() && (a.source.back() == '\r' || a.source.back() == ' ')) a.source.pop_back();
  a.time = p.time(words[0].text);
  if (words.size() < 2) p.fail("a time needs an action after it (" + action_names() + ")");
  const std::string& name = words[1].text;
  const ActionForm* form = nullptr;
  for (const ActionForm& s : action_forms)
    if (name == s.name) form = &s;
  if (!form) p.fail("unknown action '" + name + "' (expected one of " + action_names() + ")");
  a.kind = form->kind;
  const std::string usage = std::string(form->name) + " " + form->usage;
  // Words after the time and the action name: `1 move Box 3 4` has five words, so given is 3,
  // which is what the `move` row asks for.
  const size_t given = words.size() - 2;

  if (a.kind == Kind::set) {
    // OBJECT KEY VALUE for an object's own key, else OBJECT COMPONENT FIELD VALUE.
    const bool own_key = given >= 2 && object_key(words[3].text);
    // How many names come before VALUE. `set Door layer X` has two, so VALUE is words[4]; `set
    // Door Lever speed 2` has three, so VALUE is words[5]. The number of args stored here is also
    // how run tells the two forms apart.
    const size_t names = own_key ? 2 : 3;
    if (given < names + 1)
      p.fail("missing words: expected " + (own_key ? "set OBJECT " + words[3].text + " VALUE" : usage));
    for (size_t i = 2; i < 2 + names; ++i) a.args.push_back(words[i].text);
    // VALUE is the rest of the line, so lists and quoted text may hold spaces.
    std::string_view rest = line.substr(words[2 + names].offset);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.remove_suffix(1);
    // A layer or tag may be written as a bare word: `set Character layer ImmunePlayer`.
    const bool bare_word = own_key && rest.find_first_of(" \t\"[{") == std::string_view::npos;
    // Checked without an exception first: a script of a long run sets layers and tags by the
    // thousand, and a throw for each was most of the time spent reading it.
    if (bare_word && !json::accept(rest.begin(), rest.end())) {
      // Building json from a std::string makes a JSON string holding the word, without parsing it.
      // A bare word that is valid JSON does not come here: `12` stays a number and `true` a
      // boolean.
      a.value = std::make_shared<const json>(std::string(rest));
      return a;
    }
    try {
      a.value = std::make_shared<const json>(parse_json(rest));
    } catch (const JsonTextError& e) {
      // Should parse_json refuse a text that json::accept let through, a bare word still becomes a
      // string; for other values the refusal is the script's error.
      if (bare_word) {
        a.value = std::make_shared<const json>(std::string(rest));
        return a;
      }
      std::string shown(rest.substr(0, 60));
      if (shown.size() < rest.size()) shown += "…";
      p.fail("VALUE is not valid JSON: " + shown +
             " (write true/false, numbers, \"text\", [x, y] or null): " + e.what());
    }
    return a;
  }

  // The table maps `pref` to pref_int as a starting point; the word after it decides whether the
  // kind stays so or becomes pref_float or pref_delete_all.
  if (a.kind == Kind::pref_int) {
    if (given == 1 && words[2].text == "delete-all") {
      a.kind = Kind::pref_delete_all;
      return a;
    }
    if (given == 0) p.fail("missing words: expected " + usage);
    const std::string& value_type = words[2].text;
    // `delete-all` passes this check although the valid form has already returned, so that `pref
    // delete-all x` gets the message about too many words instead of one about an unknown type.
    if (value_type != "int" && value_type != "float" && value_type != "delete-all")
      p.fail("expected pref int, pref float or pref delete-all, got pref " + value_type);
    if (value_type == "delete-all") p.fail("too many words: pref delete-all takes nothing after it");
    if (given < 3) p.fail("missing words: expected pref " + value_type + " KEY VALUE");
    if (given > 3) p.fail("too many words: expected pref " + value_type + " KEY VALUE");
    a.args.push_back(words[3].text);
    if (value_type == "int") {
      a.integer = p.integer(words[4].text, "the value");
    } else {
      a.kind = Kind::pref_float;
      a.number = p.number(words[4].text, "the value");
    }
    return a;
  }

  // The counts must match exactly before the switch below and ScriptRunner::run index args without
  // checking its size.
  if (given < form->words) p.fail("missing words: expected " + usage);
  if (given > form->words) p.fail("too many words: expected " + usage);
  for (size_t i = 2; i < words.size(); ++i) a.args.push_back(words[i].text);

  switch (a.kind) {
    case Kind::axis:
      a.number = p.number(a.args[1], "the axis value");
      break;
    case Kind::spawn:
    case Kind::move:
      a.number = p.number(a.args[1], "X");
      a.number_y = p.number(a.args[2], "Y");
      // Checked while parsing, so a position out of range stops the script before the run begins.
      // A value exactly at the limit passes.
      if (std::fabs(a.number) > limits::world || std::fabs(a.number_y) > limits::world)
        p.fail("X and Y must lie within the world (±1e7 units)");
      break;
    case Kind::key: {
      const Key k = key_from_name(a.args[0]);
      if (k == Key::unknown) p.fail("unknown key '" + a.args[0] + "'");
      // The key is stored as a number in `integer`, and run casts it back to Key, so the name is
      // resolved just once.
      a.integer = static_cast<int>(k);
      if (a.args[1] != "down" && a.args[1] != "up")
        p.fail("expected down or up after the key, got '" + a.args[1] + "'");
      a.down = a.args[1] == "down";
      break;
    }
    // The other kinds that get here (call, press, release, click, scene, dump) need only their
    // words; their names are checked when they run.
    default:
      break;
  }
  return a;
}

}  // namespace

// The actions are stored in line order, which ScriptRunner relies on when it sorts by index to get
// file order back.
Script parse_script(std::string_view text, const std::string& file) {
  Script s;
  s.file = file;
  int line_no = 0;
  size_t pos = 0;
  // `<=` gives an empty text, or the end after a last newline, one more pass over an empty line,
  // which adds no action. For "a\nb" pos goes 0, 2, 4 and the loop ends, as 4 is past the size of
  // 3.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    ++line_no;
    bool empty = false;
    ScriptAction a = parse_line(text.substr(pos, end - pos), file, line_no, empty);
    if (!empty) s.actions.push_back(std::move(a));
    pos = end + 1;
  }
  return s;
}

Script load_script(const std::string& path) {
  std::error_code ec;
  // The overload with an error_code does not throw a filesystem error, so a bad path is reported
  // as a ScriptError like the other failures.
  const std::filesystem::file_status st = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(st)) throw ScriptError(path + ": there is no script file of that name");
  if (std::filesystem::is_directory(st)) throw ScriptError(path + ": is a folder, not a script file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptError(path + ": cannot read the script file");
  std::string text;
  char chunk[1 << 16];
  // The last read is usually short and sets the fail state, but gcount still tells how many bytes
  // arrived; without that half of the test the end of the file would be lost.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<size_t>(in.gcount()));
    // Tested after each chunk, so an endless source is stopped at most one chunk (64 KiB) past the
    // limit. A file of exactly 16 MiB is still accepted.
    if (text.size() > max_script_bytes)
      throw ScriptError(path + ": not a script: longer than " + std::to_string(max_script_bytes >> 20) + " MiB");
  }
  // The loop ends the same way at the end of the file and on a read error; only bad() tells them
  // apart, so that half a script is not run as if it were whole.
  if (in.bad()) throw ScriptError(path + ": cannot read the script file");
  return parse_script(text, path);
}

// Finds an unwritable dump target before the run, instead of when a dump late in it comes due. The
// runner does not call this itself. `-` is standard output and has no file to check.
void check_output_files(const Script& script) {
  for (const ScriptAction& a : script.actions) {
    if (a.kind != Kind::dump || a.args[0] == "-") continue;
    const std::string why = output_file_problem(a.args[0]);
    if (!why.empty())
      throw ScriptError(script.file + ":" + std::to_string(a.line) + ": cannot write the dump to '" + a.args[0] +
                        "': " + why);
  }
}

// Sorts indices rather than the actions, so script_ keeps file order. Times 2, 0, 1 give order_ =
// 1, 2, 0, and the stable sort leaves equal times in file order.
ScriptRunner::ScriptRunner(Script script) : script_(std::move(script)) {
  order_.resize(script_.actions.size());
  for (size_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::stable_sort(order_.begin(), order_.end(),
                   [&](size_t a, size_t b) { return script_.actions[a].time < script_.actions[b].time; });
  // due_ can hold at most all the actions, so run_due does not have to allocate during the run.
  due_.reserve(order_.size());
}

// next_ moves past the whole batch before its first action runs. If one throws, neither it nor
// those after it in the batch are tried again, and pending does not list them.
void ScriptRunner::run_due(Engine& engine, double now) {
  if (next_ >= order_.size() || script_.actions[order_[next_]].time > now + due_tolerance) return;
  due_.clear();
  // With now = 0.9999995, an action at 1 is due, as 1 is below 1.0000005.
  while (next_ < order_.size() && script_.actions[order_[next_]].time <= now + due_tolerance)
    due_.push_back(order_[next_++]);
  // Indices follow file order, so actions at 0.5 and then 0.4 that come due in the same frame run
  // as written, not by time.
  std::sort(due_.begin(), due_.end());  // due together: file order
  for (size_t i : due_) run(engine, script_.actions[i]);
}

// The pointers lead into script_, so they must not be used after the runner is gone. order_ is by
// time, hence the sort back to line order.
std::vector<const ScriptAction*> ScriptRunner::pending() const {
  std::vector<const ScriptAction*> out;
  for (size_t i = next_; i < order_.size(); ++i) out.push_back(&script_.actions[order_[i]]);
  std::sort(out.begin(), out.end(), [](const ScriptAction* a, const ScriptAction* b) { return a->line < b->line; });
  return out;
}

void ScriptRunner::fail(const ScriptAction& a, const std::string& message) const {
  throw ScriptError(script_.file + ":" + std::to_string(a.line) + ": " + message);
}

namespace {

// Builds the tail of an error message: Fire and Jump with "buttons" give " (the buttons are: Fire,
// Jump)".
std::string listed(const std::vector<std::string>& names, const char* what) {
  if (names.empty()) return std::string(" (there are no ") + what + ")";
  std::string s;
  for (const std::string& n : names) s += (s.empty() ? "" : ", ") + n;
  return std::string(" (the ") + what + " are: " + s + ")";
}

// The axes the game reads, and those that the scene's on-screen axis buttons drive.
std::vector<std::string> axis_names(Engine& engine) {
  // Names from the buttons are added to this local list only, each once, by walking the components
  // of the current scene's objects. Without a scene just the virtual input's own names remain.
  std::vector<std::string> names = engine.virtual_input().axis_names();
  if (Scene* s = engine.scene())
    for (const auto& o : s->objects())
      for (const auto& c : o->components())
        if (const auto* b = dynamic_cast<const AxisTouchButton*>(c.get()))
          if (std::find(names.begin(), names.end(), b->axisName) == names.end()) names.push_back(b->axisName);
  std::sort(names.begin(), names.end());
  return names;
}

// A data error's place inside the script's own line: its object and field, then what is wrong.
std::string without_file(const DataError& e) {
  std::string s;
  if (!e.object.empty()) s += "object '" + e.object + "': ";
  if (!e.field.empty()) s += "field '" + e.field + "': ";
  return s + e.message;
}

}  // namespace

// Carries out one action. args is indexed without size checks because parse_line has fixed the
// word count for each kind. A failure throws at once and does not undo the actions that ran before
// it.
void ScriptRunner::run(Engine& engine, const ScriptAction& a) {
  // Tries the text as a plain name first, even when it holds a slash, and as a path only if that
  // finds nothing.
  auto object = [&](const std::string& name) -> GameObject& {
    Scene* s = engine.scene();
    if (!s) fail(a, "no scene is loaded");
    GameObject* o = s->find_any(name);
    if (!o && name.find('/') != std::string::npos) o = s->find_path(name);
    if (!o) fail(a, "no object named '" + name + "' in scene '" + s->name() + "'");
    return *o;
  };
  auto component = [&](GameObject& o, const std::string& cls) -> Component& {
    Component* c = o.get_component(cls);
    if (!c) {
      std::string known;
      for (const auto& k : o.components()) known += (known.empty() ? "" : ", ") + k->class_info().name;
      fail(a, "object '" + o.path() + "' has no component '" + cls + "'" +
                  (known.empty() ? " (it has none)" : " (it has: " + known + ")"));
    }
    return *c;
  };

  switch (a.kind) {
    case Kind::call: {
      Component& c = component(object(a.args[0]), a.args[1]);
      // A missing operation is answered with the names that the component does have, so that a
      // typo can be mended from the message alone.
      const OperationInfo* op = c.class_info().operation(a.args[2]);
      if (!op) {
        std::string known;
        for (const OperationInfo& k : c.class_info().operations) known += (known.empty() ? "" : ", ") + k.name;
        fail(a, a.args[1] + " has no operation '" + a.args[2] + "'" +
                    (known.empty() ? " (it has none)" : " (it has: " + known + ")"));
      }
      op->call(c);
      break;
    }
    case Kind::set: {
      GameObject& o = object(a.args[0]);
      // parse_line stores two args only for an object's own key, and only after object_key has
      // found it, which is why the lookup below is dereferenced unchecked.
      if (a.args.size() == 2) {  // an object's own key, through the same table as the files'
        const ObjectKey& k = *object_key(a.args[1]);
        LoadContext ctx;
        ctx.engine = &engine;
        ctx.scene = &o.scene();
        ctx.file = script_.file + ":" + std::to_string(a.line);
        ctx.object = o.path();
        ctx.field = k.name;
        try {
          k.load(o, *a.value, ctx, script_rules);
        } catch (const DataError& e) {
          // The error is worded anew from its message alone, since fail already puts the script's
          // file and line in front.
          fail(a, "cannot set " + ctx.field + " of '" + ctx.object + "' to " + brief_json(*a.value) + ": " + e.message);
        }
        break;
      }
      Component& c = component(o, a.args[1]);
      const FieldInfo* f = c.class_info().field(a.args[2]);
      if (!f) fail(a, a.args[1] + " has no field '" + a.args[2] + "'");
      // A field without a load function can be listed in the table but not written, so this must
      // be tested before the call below.
      if (!f->load) fail(a, "field '" + a.args[2] + "' of " + a.args[1] + " is read-only");
      LoadContext ctx;
      ctx.engine = &engine;
      ctx.scene = &o.scene();
      ctx.file = script_.file + ":" + std::to_string(a.line);
      ctx.object = o.path();
      ctx.field = c.class_info().name + "." + f->name;
      try {
        f->load(c, *a.value, ctx);
      } catch (const DataError& e) {
        fail(a, "cannot set " + ctx.field + " of '" + ctx.object + "' to " + brief_json(*a.value) + ": " + e.message);
      }
      break;
    }
    case Kind::press:
    case Kind::release: {
      VirtualInput& vi = engine.virtual_input();
      if (!vi.has_button(a.args[0]))
        fail(a, "no virtual button named '" + a.args[0] + "'" + listed(vi.button_names(), "buttons"));
      if (a.kind == Kind::press)
        vi.press(a.args[0]);
      else
        vi.release(a.args[0]);
      break;
    }
    case Kind::axis: {
      // Uses the widened list, so an axis that only an on-screen button drives can be set as well.
      const std::vector<std::string> names = axis_names(engine);
      if (std::find(names.begin(), names.end(), a.args[0]) == names.end())
        fail(a, "no virtual axis named '" + a.args[0] + "'" + listed(names, "axes"));
      engine.virtual_input().set_axis(a.args[0], static_cast<float>(a.number));
      break;
    }
    case Kind::key:
      engine.input().key_event(static_cast<Key>(a.integer), a.down);
      break;
    case Kind::click: {
      GameObject& o = object(a.args[0]);
      // A null result means the click may go ahead. The reason is put into a string_view so that
      // == compares text and not pointers; a reason other than the two named is reported as having
      // no button.
      if (const char* why = engine.ui().click_refusal(o)) {
        const std::string_view refusal = why;
        if (refusal == Ui::refusal_hidden) fail(a, "the button '" + a.args[0] + "' is hidden, so it cannot be clicked");
        if (refusal == Ui::refusal_not_interactable)
          fail(a, "the button '" + a.args[0] + "' is not interactable (greyed), so it cannot be clicked");
        fail(a, "'" + a.args[0] + "' has no button");
      }
      engine.ui().click(o);
      break;
    }
    case Kind::pref_int:
    case Kind::pref_float: {
      const bool as_int = a.kind == Kind::pref_int;
      // The stored type follows the word in the script, and set_named refusing it is reported as a
      // key of the other type, with the form to write instead.
      const PrefStore::Value v = as_int ? PrefStore::Value(a.integer) : PrefStore::Value(static_cast<float>(a.number));
      if (!engine.prefs().set_named(a.args[0], v)) {
        const char* other = as_int ? "float" : "int";
        fail(a, "'" + a.args[0] + "' is " + (as_int ? "a float" : "an int") + " key: write pref " + other + " " +
                    a.args[0] + " VALUE");
      }
      break;
    }
    case Kind::pref_delete_all:
      engine.prefs().delete_all();
      break;
    case Kind::scene:
      // Checked first so that an unknown name is reported at the script's line. A DataError from
      // loading the scene itself is not caught here and passes to the caller.
      if (!engine.content().has_scene(a.args[0]))
        fail(a, "no scene named '" + a.args[0] + "' in " + engine.content().path("scenes").string());
      engine.load_scene(a.args[0]);
      break;
    case Kind::spawn: {
      Scene* s = engine.scene();
      if (!s) fail(a, "no scene is loaded");
      LoadContext ctx;
      ctx.engine = &engine;
      // ctx.file is set to the script's own place, and the handler below compares it with the
      // error's file to see whether the fault lies in this line or in the template's data.
      ctx.scene = s;
      ctx.file = script_.file + ":" + std::to_string(a.line);
      try {
        const Template* t = engine.content().find_template(a.args[0], ctx);
        s->instantiate(*t, {static_cast<float>(a.number), static_cast<float>(a.number_y)});
      } catch (const DataError& e) {
        // The script's own place is said once; a fault in the template's file names that file.
        fail(a, "cannot spawn '" + a.args[0] + "': " + (e.file == ctx.file ? without_file(e) : e.what()));
      } catch (const SpawnRefused& e) {
        fail(a, "cannot spawn '" + a.args[0] + "': " + e.what());
      }
      break;
    }
    case Kind::move:
      // The cast to float is within range because parse_line has held both values to the world
      // limit.
      object(a.args[0]).set_position({static_cast<float>(a.number), static_cast<float>(a.number_y)});
      break;
    case Kind::dump:
      try {
        write_state_dump(engine, a.args[0]);
      } catch (const std::runtime_error& e) {
        // Rethrown as a plain std::runtime_error and not through fail, so a handler for
        // ScriptError does not take a failed write for a mistake in the script.
        throw std::runtime_error(script_.file + ":" + std::to_string(a.line) + ": " + e.what());
      }
      break;
  }
}

}  // namespace eng
