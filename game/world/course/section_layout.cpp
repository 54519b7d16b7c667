/*
 * Checks a course section's length, then collects the objects below its root that carry a
 * LowLvlSpawner, and checks their number and the place of the single one left. The first failed
 * check throws a DataError with the measured value or the place expected, so later checks can rely
 * on earlier ones.
 */
#include "game/world/course/section_layout.hpp"

#include <cmath>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/template.hpp"
#include "game/world/course/LowLvlSpawner.hpp"

namespace game {

namespace {

// Tiled places objects on whole units; this only forgives rounding.
constexpr double tolerance = 0.5;

// Depth first, parent before children, so the list follows the tree's order. An object is added
// once.
void find_spawners(const eng::GameObject& o, std::vector<const eng::GameObject*>& out) {
  if (o.get_component<LowLvlSpawner>()) out.push_back(&o);
  for (const eng::GameObject* ch : o.children()) find_spawners(*ch, out);
}

// Whole numbers print without decimals: 600.0 gives "600", while 599.5 gives "599.500000".
std::string units(double v) {
  const double r = std::round(v);
  return std::fabs(v - r) < 1e-6 ? std::to_string(static_cast<long long>(r)) : std::to_string(v);
}

}  // namespace

void check_section_layout(const eng::Template& t, const eng::GameObject& root) {
  // A negative length marks a template that is not a section.
  if (t.section_length < 0) return;
  const double length = t.section_length;
  if (length < min_section_length)
    throw eng::DataError{t.file, "map", "width",
                         "the section is " + units(length) + " units long; a course section is at least " +
                             units(min_section_length)};
  std::vector<const eng::GameObject*> spawners;
  for (const eng::GameObject* ch : root.children()) find_spawners(*ch, spawners);
  if (spawners.empty())
    throw eng::DataError{t.file, "map", "objects",
                         "the section has no section spawner (a LowLvlSpawner, placed by the template "
                         "SectionSpawner): put one on the ground line at its right edge, x " +
                             units(length)};
  if (spawners.size() > 1)
    throw eng::DataError{t.file, spawners[1]->path(), "class",
                         "a second section spawner: each section has one, at its right edge, or the course "
                         "branches into more sections at every step"};
  // Exactly one spawner is left here, so front() is valid.
  const eng::GameObject& s = *spawners.front();
  // Measured from the root, so the root's own position does not matter. At length 600, x from
  // 599.5 to 600.5 passes.
  const eng::Vec2 at = s.position() - root.position();
  if (std::fabs(at.x - length) > tolerance)
    throw eng::DataError{t.file, s.path(), "x",
                         "the section spawner stands at x " + units(at.x) + "; it belongs at the section's right edge, x " +
                             units(length) + ", where the next section begins"};
  if (std::fabs(at.y) > tolerance)
    throw eng::DataError{t.file, s.path(), "y",
                         "the section spawner stands " + units(at.y) +
                             " units off the ground line; it belongs on it (height 0), at the right edge"};
}

}  // namespace game
