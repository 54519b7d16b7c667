#pragma once
// The hero's controller: the run, the ground test, jumps with cooldown and buffered request, the
// take-off and landing puffs, facing, and the dash, slide, energy and magnet state.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace eng {
class Animator;
class AudioSource;
class CapsuleCollider2D;
class Collider2D;
class GameObject;
class Rigidbody2D;
class Slider;
struct Template;
}  // namespace eng

namespace game {

class SpriteAfterImage;

class PlatformerCharacter2D : public eng::Component {
  ENG_COMPONENT(PlatformerCharacter2D)
 public:
  // Fields, in the order of the field table. Scene references are set in the scene; the rest is
  // run-time state.
  bool StartRun = false;
  float m_MaxSpeed = 0;
  bool AllowJump = true;
  float AllowJumpTimer = 0;
  float m_CrouchSpeed = 0.36f;
  bool m_AirControl = false;
  eng::LayerMask m_WhatIsGround;
  eng::Ref<eng::GameObject> m_GroundCheck;
  bool m_Grounded = false;
  eng::Ref<eng::Animator> m_Anim;
  eng::Ref<eng::Rigidbody2D> m_Rigidbody2D;
  bool m_FacingRight = true;
  float SettedSpeed = 125;
  eng::Ref<eng::AudioSource> JumpSound;
  eng::Ref<eng::AudioSource> FallSound;
  eng::Ref<eng::CapsuleCollider2D> colBase;
  eng::Ref<eng::CapsuleCollider2D> colSlide;
  eng::Ref<eng::GameObject> SlideEnabled;
  eng::Ref<eng::GameObject> SlideDisabled;
  eng::Ref<eng::AudioSource> SlideSound;
  bool SlideBool = false;
  bool SlideAir = false;
  float SlideTimer = 0;
  eng::Ref<eng::GameObject> DashEnabled;
  eng::Ref<eng::GameObject> DashDisabled;
  eng::Ref<eng::AudioSource> DashSound;
  bool DashBool = false;
  bool Dead = false;
  bool JumpRequest = false;
  float JumpRequestTimer = 0;
  eng::Ref<eng::Slider> EnergySlider;
  float MaxEnergy = 0;
  float CurrentEnergy = 0;
  float EnergyRegen = 1;
  float EnergyRegenEvery = 10;
  float EnergyTimer = 0.2f;
  const eng::Template* JumpPorohy = nullptr;
  bool JumpPorohyWasSpawned = true;
  const eng::Template* SlidePorohy = nullptr;
  eng::Ref<eng::GameObject> SlidePorohySpawnPoint;
  float SlidePorohyTimer = 0;
  const eng::Template* EnergyRegenEffect = nullptr;
  eng::Ref<eng::GameObject> Magnit;
  bool MagnetBool = false;
  float MagnetTimer = 0;
  float MagnetDuration = 10;
  int DashUnlock = 0;
  int DashCharges = 0;
  int ChargeRegeneration = 0;
  int MagnetUpgrades = 0;
  int X2Upgrades = 0;
  // The run counter on the object tagged "Admob"; looked up by class name because the run
  // subsystem builds on the player, not the other way round.
  eng::Ref<eng::Component> DistanceCalculator1;
  eng::Ref<game::SpriteAfterImage> SpriteAfterImage;

  // Called by the input bridge once per physics step; `jump` has no effect (jumps go through Jump).
  void Move(float move, bool crouch, bool jump);
  void Flip();
  void Jump();
  void LowJump();
  void HandleJumpAnFall();
  void Dash();
  void EnableDash();
  void DashImmunity();
  void Slide();
  void RegenerateEnergy();
  void RegenOneLeaf();
  void EnableDashAndSlide();
  void DisableDashAndSlide();

  void awake() override;
  void fixed_update() override;
  void update() override;

  // The run counter's double-reward bonus. False while the scene has no run counter.
  bool double_reward_active() const;
  eng::Ref<eng::Component> run_counter() const { return DistanceCalculator1; }  // for the field table

 private:
  void spawn(const eng::Template* t, eng::Vec2 at, eng::GameObject* parent);
  void update_energy(float dt);
  void update_magnet(float dt);
  void update_jump_timers(float dt);
  void update_slides(float dt);
  void set_slide_button(bool usable);
  void set_dash_button(bool usable);
  void use_slide_collider(bool sliding);
  void keep_take_off_run();

  float take_off_run_ = 0;  // the horizontal speed the last grounded step ran at

  std::vector<eng::Collider2D*> ground_hits_;  // reused by every ground test
};

}  // namespace game
