#pragma once
// The air cast: a leaf thrown down-forward from the air with a puff from the hero's leg. Its
// button is shown only while the hero is airborne; it does not stop the hero.
#include "engine/core/handle.hpp"
#include "game/player/attacks/LeafCast.hpp"

namespace game {

class ProjectilePlayersCastFromAir : public LeafCast {
  ENG_COMPONENT(ProjectilePlayersCastFromAir)
 public:
  const eng::Template* ProjectileFromAir = nullptr;
  const eng::Template* ParticlesFromLeg = nullptr;  // spawned where this cast sits
  eng::Ref<eng::GameObject> ProjectileCastFromAirButton;
  eng::Ref<eng::GameObject> SpawnPoint;
  bool m_FacingRight = true;

  void AttackSpawn();

  void update() override;

 protected:
  const eng::Ref<eng::GameObject>& button() const override { return ProjectileCastFromAirButton; }
};

}  // namespace game
