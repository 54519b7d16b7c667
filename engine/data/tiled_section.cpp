#include "engine/data/tiled_section.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/fields.hpp"

namespace eng {

nlohmann::json tiled_section_to_object(const nlohmann::json&, const std::string&, const std::string& file, Content&) {
  throw DataError{file, "", "", "course sections from Tiled maps are not read yet"};
}

}  // namespace eng
