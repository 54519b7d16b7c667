#pragma once
// What the bot sees: the objects in the camera's view, each as its kind (the name it goes by), its
// box and whether it hurts or carries. It never reads a section's written way through.
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace eng {
class Engine;
class GameObject;
class Scene;
}  // namespace eng

namespace game::bot {

struct Box {
  eng::Vec2 lo, hi;
  bool overlaps(const Box& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
};

struct Seen {
  const eng::GameObject* object = nullptr;  // identity from frame to frame; never dereferenced later
  const eng::GameObject* thing = nullptr;   // the whole it is part of (a mob's body and its bite are one)
  std::string kind;                          // "Spike", "Cloud", "Enemy1", "Ground" …
  std::string section;                       // the course section it belongs to, or ""
  float section_x = 0;                       // where that section begins
  Box box;
  bool harmful = false;  // touching it hurts or ends the run
  bool solid = false;    // it carries the hero (ground, platforms)
  bool enemy = false;    // it can be hit with a leaf
};

// Whether touching an object with this component class hurts the hero or ends the run.
bool harmful_class(std::string_view class_name);

// The world box of every collider in the camera's view (grown by `margin` units on each side),
// hero's own excluded.
std::vector<Seen> look(eng::Scene& scene, const eng::GameObject* hero, float margin = 0);

// The course section an object belongs to (its top ancestor, when that is a section), or "".
std::string section_of(const eng::GameObject& o);

}  // namespace game::bot
