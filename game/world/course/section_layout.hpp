#pragma once
// What every course section must be, checked once when it is read: at least
// `min_section_length` long, with one section spawner standing at its right edge on the ground
// line, where the next section begins. A spawner at the section's own start would place the next
// section on the same spot, and that one the next, without end.
namespace eng {
class GameObject;
struct Template;
}  // namespace eng

namespace game {

constexpr double min_section_length = 600;

// A template rule (eng::ClassRegistry::add_template_rule): throws DataError naming the section's
// file, the object and the field; templates that are not sections pass.
void check_section_layout(const eng::Template& t, const eng::GameObject& root);

}  // namespace game
