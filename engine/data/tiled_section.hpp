#pragma once
// Course sections drawn in the Tiled map editor (content/sections/NAME.tmj or NAME.json), read as
// templates: the map becomes one object tree in the same JSON form as a template file.
//   - Orthogonal, fixed-size maps; one Tiled pixel is one unit. x = 0 at the map's left edge, y up
//     from the top edge of the row named by the map property "groundRow" (default: two rows above
//     the bottom).
//   - Objects of every object layer (groups and layer offsets included) become children of the root,
//     named by their name, else by their class (Tiled 1.8: "type").
//   - A class naming a template places it: at a point, or at a rectangle's centre with the
//     rectangle's size given to every component of the template's root that has a size. Any other
//     class is a component: a rectangle becomes a trigger area of that size on layer "Trigger".
//   - Custom properties "Component.field" set fields through the field tables; "layer", "tag",
//     "active" and "scale" set the object's own keys; object properties become paths in the section.
//   - The root carries a thin trigger along the map's far edge, so a cleanup trigger behind the view
//     removes the whole section once it has passed it.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace eng {

class Content;

// Converts a parsed Tiled map into a template object named `name`; `length`, when given, receives
// the map's width in units. Throws DataError naming the file, the Tiled object and the property at
// fault.
nlohmann::json tiled_section_to_object(const nlohmann::json& map, const std::string& name, const std::string& file,
                                       Content& content, double* length = nullptr);

}  // namespace eng
