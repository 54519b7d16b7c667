/*
 * Turns the colliders around the camera into the list of things the bot can react to. look()
 * queries the physics world, drops the hero's own colliders, and builds one entry per remaining
 * collider: its box from the collider's shape, its harm from the component classes on it and its
 * ancestors, its section from its top ancestor. Entries hold plain pointers into the scene and do
 * not keep the objects alive.
 */
#include "game/bot/view.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/capsule_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/edge_collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui.hpp"
#include "engine/core/engine.hpp"

namespace game::bot {

namespace {

// Matched by exact class name, so a subclass needs its own entry; an unlisted class does not count
// as harmful, and its non-trigger collider may then be taken for ground.
constexpr std::array<std::string_view, 27> harmful_classes = {
    "CloudDamage", "CloudDamage10dmg", "CloudDamagelvl2", "CloudDamagelvl3", "SkyCloudDamage", "MudTouchDamage",
    "FlyToxicDamage", "Spike", "TutorialSpike", "Dead", "Dead1", "Death", "KillOnCollide", "SwampDie",
    "SwampScript", "FliesCloud", "Enemy1", "Enemylvl2", "Enemylvl3", "EnemyWeapon", "Chaser", "ShieldedChaser",
    "GrDamage", "Avalanche", "MirrorCharacter2D", "ENEMY", "Enemy2"};

// Separate from harm: EnemyHealth marks an enemy without making it harmful, while Chaser is in
// both lists.
constexpr std::array<std::string_view, 7> enemy_classes = {"Enemy1", "Enemylvl2", "Enemylvl3", "Chaser",
                                                          "ShieldedChaser", "EnemyHealth", "MirrorCharacter2D"};

// The object that names what is seen: the collider's object, or the nearest ancestor below the
// section that carries the behaviour (a hazard's child collider looks like its parent).
const eng::GameObject& named_part(const eng::GameObject& o) {
  // Climbs only past objects named "?", and stops at the top ancestor's direct child at the
  // latest, so a part is never named after its whole section.
  const eng::GameObject* p = &o;
  while (p->parent() && p->parent()->parent() && p->name() == "?") p = p->parent();
  return *p;
}

bool is_section_name(std::string_view n) {
  return n.rfind("Meadow", 0) == 0 || n.rfind("Ridge", 0) == 0 || n == "Opening";
}

// The offset keeps the scale's sign while the size drops it: at scale (-2, 2) a 10 by 4 box with
// offset x 3 is centred 6 units to the left, with half extents 10 and 4 plus the unscaled edge
// radius. Other collider types than these four give an empty box at the centre.
Box box_of(const eng::Collider2D& c) {
  const eng::GameObject& o = c.object();
  const eng::Vec2 s = o.lossy_scale();
  const eng::Vec2 as{std::fabs(s.x), std::fabs(s.y)};
  const eng::Vec2 centre = o.position() + eng::Vec2{c.offset().x * s.x, c.offset().y * s.y};
  eng::Vec2 half{0, 0};
  if (const auto* b = dynamic_cast<const eng::BoxCollider2D*>(&c)) {
    half = {b->size().x * as.x / 2 + b->edge_radius(), b->size().y * as.y / 2 + b->edge_radius()};
  } else if (const auto* k = dynamic_cast<const eng::CapsuleCollider2D*>(&c)) {
    half = {k->size().x * as.x / 2, k->size().y * as.y / 2};
  } else if (const auto* r = dynamic_cast<const eng::CircleCollider2D*>(&c)) {
    const float rad = r->radius() * std::max(as.x, as.y);
    half = {rad, rad};
  } else if (const auto* e = dynamic_cast<const eng::EdgeCollider2D*>(&c)) {
    // Starts inside out so that the first point sets both corners; with no points it stays so and
    // overlaps nothing.
    Box b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (eng::Vec2 p : e->points()) {
      const eng::Vec2 w = centre + eng::Vec2{p.x * s.x, p.y * s.y};
      b.lo = {std::min(b.lo.x, w.x), std::min(b.lo.y, w.y)};
      b.hi = {std::max(b.hi.x, w.x), std::max(b.hi.y, w.y)};
    }
    return b;
  }
  return {centre - half, centre + half};
}

}  // namespace

bool harmful_class(std::string_view class_name) {
  return std::find(harmful_classes.begin(), harmful_classes.end(), class_name) != harmful_classes.end();
}

std::string section_of(const eng::GameObject& o) {
  const eng::GameObject* p = &o;
  while (p->parent()) p = p->parent();
  return is_section_name(p->name()) ? p->name() : std::string();
}

std::vector<Seen> look(eng::Scene& scene, const eng::GameObject* hero, float margin) {
  std::vector<Seen> seen;
  eng::Camera* cam = eng::Camera::main(scene);
  if (!cam) return seen;
  const eng::Ui& ui = scene.engine().ui();
  const eng::Vec2 half = cam->half_extents(ui.screen_width(), ui.screen_height());
  std::vector<eng::Collider2D*> hits;
  // Half extents are doubled to a full size after the margin is added: half 200 by 100 with margin
  // 50 queries 500 by 300, on all layers.
  scene.physics().overlap_box(cam->center(), (half + eng::Vec2{margin, margin}) * 2.f, 0, eng::LayerMask{~0u}, hits);
  for (const eng::Collider2D* c : hits) {
    const eng::GameObject& o = c->object();
    if (hero) {
      bool own = false;
      for (const eng::GameObject* p = &o; p; p = p->parent()) own = own || p == hero;
      if (own) continue;
    }
    Seen s;
    s.object = &o;
    s.thing = &o;
    while (s.thing->parent() && s.thing->parent()->parent()) s.thing = s.thing->parent();
    if (s.thing->parent() == nullptr && s.thing != &o && !is_section_name(s.thing->name())) s.thing = &o;
    s.box = box_of(*c);
    // A child collider inherits harm from its ancestors. The climb ends after the first harmful
    // object, though all components of that object are still checked, so one carrying both kinds
    // of class gets both flags.
    for (const eng::GameObject* p = &o; p && !s.harmful; p = p->parent()) {
      for (const auto& comp : p->components()) {
        const std::string_view cls = comp->class_info().name;
        if (harmful_class(cls)) s.harmful = true;
        if (std::find(enemy_classes.begin(), enemy_classes.end(), cls) != enemy_classes.end()) s.enemy = true;
      }
      // Without this stop, a harmful component on the section's root would mark everything in the
      // section, its ground included.
      if (p->parent() && !p->parent()->parent()) break;  // up to the section's direct child
    }
    // Needs both flags settled first: an enemy's body may block the hero, yet it must not pass for
    // a platform.
    s.solid = !c->is_trigger() && !s.harmful && !s.enemy;
    s.kind = named_part(o).name();
    s.section = section_of(o);
    if (!s.section.empty()) {
      const eng::GameObject* root = &o;
      while (root->parent()) root = root->parent();
      s.section_x = root->position().x;
    }
    seen.push_back(std::move(s));
  }
  return seen;
}

}  // namespace game::bot
