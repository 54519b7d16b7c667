#pragma once
// The ground cast: the hero stops, throws a leaf from its hand and runs on. Its button is shown
// only while the hero stands on the ground; the jump button is greyed while the hero stands.
#include "engine/core/handle.hpp"
#include "game/player/attacks/LeafCast.hpp"

namespace eng {
class Rigidbody2D;
}

namespace game {

class ProjectilePlayersCast : public LeafCast {
  ENG_COMPONENT(ProjectilePlayersCast)
 public:
  const eng::Template* Projectile = nullptr;  // the thrown leaf
  eng::Ref<eng::GameObject> ProjectileCastButton;
  eng::Ref<eng::GameObject> SpawnPoint;
  bool m_FacingRight = true;
  eng::Ref<eng::GameObject> JumpButton;
  eng::Ref<eng::GameObject> DisabledJumpButton;
  eng::Ref<eng::Rigidbody2D> rb;  // the hero's body, taken at creation
  // The fireball replaces the leaf once it is owned (the float key BoughtFireball holds exactly 1).
  const eng::Template* Fireball = nullptr;
  float BoughtFireball = 0;

  void AttackSpawn();
  void OtherAnimationsAllow();

  void awake() override;
  void update() override;

 protected:
  const eng::Ref<eng::GameObject>& button() const override { return ProjectileCastButton; }
};

}  // namespace game
