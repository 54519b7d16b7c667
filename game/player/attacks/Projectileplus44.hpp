#pragma once
// The fireball: it takes the hero's facing once, turns its flame that way and flies straight at
// `speed`, whatever the hero does afterwards. Its first collision, or the end of its lifetime,
// removes it and leaves its effect.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace eng {
class GameObject;
struct Template;
}  // namespace eng

namespace game {

class PlatformerCharacter2D;

class Projectileplus44 : public eng::Component {
  ENG_COMPONENT(Projectileplus44)
 public:
  float speed = 0;     // units per second
  float lifeTime = 1;  // seconds
  bool m_FacingRight = true;
  const eng::Template* destroyEffect = nullptr;
  bool fireballright = false;            // a direction has been chosen: right
  bool fireballleft = false;             // ... or left
  bool trans = false;                    // the turn has been applied
  bool firF = false;                     // flying right
  bool firL = false;                     // flying left
  float down = 0;                        // lift applied when launched to the left
  eng::Ref<eng::GameObject> spawnPoint;  // where the hit effect appears

  void DestroyProjectile();
  void trans45();
  void trans225();

  void awake() override;
  void update() override;
  void on_collision_enter(eng::Collider2D& other) override;

 private:
  // Moves the fireball by `v` measured along its own axes.
  void translate_self(eng::Vec2 v);
  eng::Ref<PlatformerCharacter2D> hero_;
};

}  // namespace game
