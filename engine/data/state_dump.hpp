#pragma once
// The state dump: the whole scene as JSON, for tools, scenario tests and determinism checks.
//
// {"frame": N, "time": T, "scene": "NAME", "timeScale": X,
//  "prefs": {"KEY": {"int": V} | {"float": V}, ...},                       (sorted by key)
//  "objects": [{"path": "Parent/Child", "name", "tag", "layer": "LAYER NAME", "active": B,
//               "position": [x, y], "rotation": R, "scale": [sx, sy],    (world space)
//               "velocity": [vx, vy],                                      (only with a Rigidbody2D)
//               "components": {"ClassName": {"enabled": B, FIELD: VALUE, ...},
//                              "ClassName#2": {...}, ...}}, ...]}
//
// `frame` is the number of frames run, `time` the scaled game time. Every object of the scene is
// listed, inactive ones too, depth first in hierarchy order (roots in creation order); `active` is
// active in the hierarchy. Each component lists every field of its field table, in table order,
// as the field table writes it (a reference is the path of the object it refers to, or null).
// Key order is fixed, so identical state gives identical bytes. A float is written as the shortest
// number that reads back as the same float (0.4 rather than 0.4000000059604645); `time` is exact.
// The text is indented by two spaces, with lists of plain values on one line.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class Engine;

nlohmann::ordered_json state_dump(Engine& engine);
// The dump as text, ending in a newline.
std::string state_dump_text(Engine& engine);
// Writes the dump to `path` ("-": standard output). Throws std::runtime_error if it cannot.
void write_state_dump(Engine& engine, const std::string& path);

}  // namespace eng
