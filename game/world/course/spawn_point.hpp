#pragma once
// What every pick-up spawn point does once it has chosen: a copy of the template (if any) at its
// own position, upright and outside the section, then the spawn point goes.
namespace eng {
class Component;
struct Template;
}  // namespace eng

namespace game {

void spawn_here_and_leave(eng::Component& spawn_point, const eng::Template* what);

}  // namespace game
