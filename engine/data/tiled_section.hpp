#pragma once
// Course sections drawn in the Tiled map editor (content/sections/NAME.tmj or NAME.json), read as
// templates: the map becomes one object tree in the same JSON form as a template file.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace eng {

class Content;

// Converts a parsed Tiled map into a template object named `name`. Throws DataError naming the
// file, the Tiled object and the property at fault.
nlohmann::json tiled_section_to_object(const nlohmann::json& map, const std::string& name, const std::string& file,
                                       Content& content);

}  // namespace eng
