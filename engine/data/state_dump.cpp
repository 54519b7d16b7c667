/*
 * Builds a snapshot of the engine as ordered JSON and lays it out as text for a file or standard
 * output. state_dump reads the clock, prefs and scene, and dump_object walks down from each root,
 * appending every object to one flat list. Field values arrive as plain JSON and pass through
 * ordered(), which converts them and shortens their floats; write() then formats the finished
 * document. No state is kept here between calls.
 */
#include "engine/data/state_dump.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/prefs/pref_store.hpp"

namespace eng {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// Floats are written as the shortest text that reads back as the same float (0.4, not
// 0.4000000059604645): values the field tables hold as float lose nothing, and dumps stay readable.
double shortest(double d) {
  const float f = static_cast<float>(d);
  // A double that no float equals, such as a true 0.1, keeps its full precision; NaN and
  // infinities also go back unchanged.
  if (!std::isfinite(d) || static_cast<double>(f) != d) return d;
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, f);
  double out = d;
  // Parsing the float's short text as a double is what drops the extra digits: 0.4f widens to
  // 0.4000000059604645, prints as 0.4 and comes back as the double 0.4.
  std::from_chars(buf, r.ptr, out);
  return out;
}

// Field tables write plain JSON (keys sorted); the dump keeps its own keys in a fixed order.
ordered_json ordered(const json& j) {
  switch (j.type()) {
    case json::value_t::object: {
      ordered_json o = ordered_json::object();
      for (auto it = j.begin(); it != j.end(); ++it) o[it.key()] = ordered(it.value());
      return o;
    }
    case json::value_t::array: {
      ordered_json a = ordered_json::array();
      for (const json& e : j) a.push_back(ordered(e));
      return a;
    }
    case json::value_t::string:
      return j.get<std::string>();
    case json::value_t::boolean:
      return j.get<bool>();
    case json::value_t::number_integer:
      return j.get<std::int64_t>();
    // Kept apart from signed integers so that values above the signed 64-bit maximum survive.
    case json::value_t::number_unsigned:
      return j.get<std::uint64_t>();
    case json::value_t::number_float:
      return shortest(j.get<double>());
    default:
      return nullptr;
  }
}

ordered_json vec(Vec2 v) { return ordered_json::array({shortest(v.x), shortest(v.y)}); }

// Two-space indents, with lists of plain values on one line: "position": [0.0, -20.0].
void write(const ordered_json& j, std::string& out, int indent) {
  auto scalar = [](const ordered_json& v) { return !v.is_object() && !v.is_array(); };
  auto newline = [&](int n) {
    out += '\n';
    out.append(static_cast<size_t>(n), ' ');
  };
  if (j.is_object()) {
    // Without this case an empty object would be written as two braces with a line break between
    // them.
    if (j.empty()) {
      out += "{}";
      return;
    }
    out += '{';
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (!first) out += ',';
      first = false;
      newline(indent + 2);
      // Dumping the key as a JSON string adds its quotes and escapes.
      out += ordered_json(it.key()).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
      out += ": ";
      write(it.value(), out, indent + 2);
    }
    newline(indent);
    out += '}';
  } else if (j.is_array()) {
    // all_of is true for an empty list, so that comes out as []. A list of points breaks only at
    // the outer level: each inner pair stays on one line.
    if (std::all_of(j.begin(), j.end(), scalar)) {
      out += '[';
      for (size_t i = 0; i < j.size(); ++i) {
        if (i) out += ", ";
        write(j[i], out, indent);
      }
      out += ']';
      return;
    }
    out += '[';
    for (size_t i = 0; i < j.size(); ++i) {
      if (i) out += ',';
      newline(indent + 2);
      write(j[i], out, indent + 2);
    }
    newline(indent);
    out += ']';
  } else {
    // Invalid UTF-8 in a name must not stop the dump: it is replaced.
    out += j.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
  }
}

// Appends the object, then its subtree, to the same list; the nesting survives only in each path.
void dump_object(Engine& engine, const GameObject& o, ordered_json& out) {
  ordered_json d = ordered_json::object();
  d["path"] = o.path();
  d["name"] = o.name();
  d["tag"] = o.tag();
  d["layer"] = engine.physics_settings().layer_name(o.layer());
  d["active"] = o.active_in_hierarchy();
  d["position"] = vec(o.position());
  d["rotation"] = shortest(o.rotation());
  d["scale"] = vec(o.lossy_scale());
  if (const Rigidbody2D* body = o.get_component<Rigidbody2D>()) d["velocity"] = vec(body->velocity());
  ordered_json comps = ordered_json::object();
  for (const auto& c : o.components()) {
    const ClassInfo& info = c->class_info();
    std::string key = info.name;
    // Repeats of a class are numbered from 2, so three components of class X become X, X#2 and X#3
    // and none overwrites another.
    for (int n = 2; comps.contains(key); ++n) key = info.name + "#" + std::to_string(n);
    ordered_json fields = ordered_json::object();
    fields["enabled"] = c->enabled();
    for (const FieldInfo& f : info.fields) {
      if (!f.dump) continue;
      json v;
      f.dump(*c, v);
      fields[f.name] = ordered(v);
    }
    comps[key] = std::move(fields);
  }
  d["components"] = std::move(comps);
  // Pushed before the children are visited, which keeps a parent ahead of its descendants.
  out.push_back(std::move(d));
  for (const GameObject* child : o.children()) dump_object(engine, *child, out);
}

}  // namespace

ordered_json state_dump(Engine& engine) {
  const Time& t = engine.time();
  ordered_json d = ordered_json::object();
  d["frame"] = t.frame;
  d["time"] = t.time;
  Scene* scene = engine.scene();
  // Without a scene this is null and the object list below stays empty, but both keys are still
  // written.
  d["scene"] = scene ? ordered_json(scene->name()) : ordered_json(nullptr);
  d["timeScale"] = shortest(t.time_scale);
  ordered_json prefs = ordered_json::object();
  for (const auto& [key, value] : engine.prefs().entries()) {
    ordered_json v = ordered_json::object();
    // The inner key records which type the variant holds, so an int 1 and a float 1 stay distinct.
    if (value.index() == 0)
      v["int"] = std::get<int>(value);
    else
      v["float"] = shortest(std::get<float>(value));
    prefs[key] = std::move(v);
  }
  d["prefs"] = std::move(prefs);
  ordered_json objects = ordered_json::array();
  if (scene)
    for (const GameObject* root : scene->roots()) dump_object(engine, *root, objects);
  d["objects"] = std::move(objects);
  return d;
}

std::string state_dump_text(Engine& engine) {
  std::string out;
  out.reserve(1 << 16);
  write(state_dump(engine), out, 0);
  out += '\n';
  return out;
}

void write_state_dump(Engine& engine, const std::string& path) {
  // Built before the file is opened, so an exception while dumping leaves an existing file
  // untouched.
  const std::string text = state_dump_text(engine);
  if (path == "-") {
    std::cout << text << std::flush;
    if (!std::cout) throw std::runtime_error("cannot write the state dump to standard output");
    return;
  }
  // Binary mode stops Windows from expanding each line feed to two bytes, which would make dumps
  // differ between platforms.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so the one check below catches a failed open, write or flush.
  out.close();
  if (!out) throw std::runtime_error("cannot write the state dump to '" + path + "'");
}

}  // namespace eng
