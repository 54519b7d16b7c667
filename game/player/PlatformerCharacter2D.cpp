#include "game/player/PlatformerCharacter2D.hpp"

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/content.hpp"
#include "engine/physics/capsule_collider2d.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/render/animator.hpp"
#include "engine/ui/slider.hpp"
#include "game/player/SpriteAfterImage.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

namespace {
constexpr float RunSpeed = 125;            // units/s at axis value 1
constexpr eng::Vec2 GroundTestSize{3, 1};  // box centred on the GroundCheck point
constexpr float JumpImpulse = 300;
constexpr float LowJumpImpulse = 200;
constexpr float JumpCooldown = 0.15f;
constexpr float JumpRequestLifetime = 0.4f;
constexpr float EnergyBarCharges = 5;  // the bar shows CurrentEnergy / 5
constexpr float DashCost = 1;
constexpr float DashImpulse = 375;  // toward world +x, whichever way the hero faces
constexpr float DashMovePhase = 0.18f;
constexpr float DashTagPhase = 0.36f;
constexpr float NormalGravityScale = 80;
constexpr float DiveGravityScale = 250;
constexpr float SlideLength = 0.66f;
constexpr float SlidePuffInterval = 0.05f;
constexpr int DoubledLeafLevel = 4;  // X2Upgrades from which a leaf may give two charges

// Seconds between timed refills by refill level; level 0 (and anything unknown) keeps the field.
float regen_every(int level, float current) {
  switch (level) {
    case 1:
      return 45;
    case 2:
      return 30;
    case 3:
      return 15;
    case 4:
      return 8;
    default:
      return current;
  }
}

// Magnet duration by magnet level; level 1 keeps the scene's value.
float magnet_duration(int level, float current) {
  if (level == 0) return 10;
  if (level >= 2 && level <= 4) return 13;
  if (level >= 5) return 20;
  return current;
}

void show(const eng::Ref<eng::GameObject>& o, bool shown) {
  if (o) o->set_active(shown);
}

void play(const eng::Ref<eng::AudioSource>& s) {
  if (s) s->play();
}
}  // namespace

ENG_DESCRIBE(PlatformerCharacter2D) {
  using P = PlatformerCharacter2D;
  c.field("StartRun", &P::StartRun)
      .field("m_MaxSpeed", &P::m_MaxSpeed)
      .field("AllowJump", &P::AllowJump)
      .field("AllowJumpTimer", &P::AllowJumpTimer)
      .field("m_CrouchSpeed", &P::m_CrouchSpeed)
      .field("m_AirControl", &P::m_AirControl)
      .field("m_WhatIsGround", &P::m_WhatIsGround)
      .field("m_GroundCheck", &P::m_GroundCheck)
      .field("m_Grounded", &P::m_Grounded)
      .field("m_Anim", &P::m_Anim)
      .field("m_Rigidbody2D", &P::m_Rigidbody2D)
      .field("m_FacingRight", &P::m_FacingRight)
      .field("SettedSpeed", &P::SettedSpeed)
      .field("JumpSound", &P::JumpSound)
      .field("FallSound", &P::FallSound)
      .field("colBase", &P::colBase)
      .field("colSlide", &P::colSlide)
      .field("SlideEnabled", &P::SlideEnabled)
      .field("SlideDisabled", &P::SlideDisabled)
      .field("SlideSound", &P::SlideSound)
      .field("SlideBool", &P::SlideBool)
      .field("SlideAir", &P::SlideAir)
      .field("SlideTimer", &P::SlideTimer)
      .field("DashEnabled", &P::DashEnabled)
      .field("DashDisabled", &P::DashDisabled)
      .field("DashSound", &P::DashSound)
      .field("DashBool", &P::DashBool)
      .field("Dead", &P::Dead)
      .field("JumpRequest", &P::JumpRequest)
      .field("JumpRequestTimer", &P::JumpRequestTimer)
      .field("EnergySlider", &P::EnergySlider)
      .field("MaxEnergy", &P::MaxEnergy)
      .field("CurrentEnergy", &P::CurrentEnergy)
      .field("EnergyRegen", &P::EnergyRegen)
      .field("EnergyRegenEvery", &P::EnergyRegenEvery)
      .field("EnergyTimer", &P::EnergyTimer)
      .field("JumpPorohy", &P::JumpPorohy)
      .field("JumpPorohyWasSpawned", &P::JumpPorohyWasSpawned)
      .field("SlidePorohy", &P::SlidePorohy)
      .field("SlidePorohySpawnPoint", &P::SlidePorohySpawnPoint)
      .field("SlidePorohyTimer", &P::SlidePorohyTimer)
      .field("EnergyRegenEffect", &P::EnergyRegenEffect)
      .field("Magnit", &P::Magnit)
      .field("MagnetBool", &P::MagnetBool)
      .field("MagnetTimer", &P::MagnetTimer)
      .field("MagnetDuration", &P::MagnetDuration)
      .field("DashUnlock", &P::DashUnlock)
      .field("DashCharges", &P::DashCharges)
      .field("ChargeRegeneration", &P::ChargeRegeneration)
      .field("MagnetUpgrades", &P::MagnetUpgrades)
      .field("X2Upgrades", &P::X2Upgrades)
      .readonly("DistanceCalculator1", &P::run_counter)
      .field("SpriteAfterImage", &P::SpriteAfterImage)
      .op("Flip", &P::Flip)
      .op("Jump", &P::Jump)
      .op("LowJump", &P::LowJump)
      .op("HandleJumpAnFall", &P::HandleJumpAnFall)
      .op("Dash", &P::Dash)
      .op("EnableDash", &P::EnableDash)
      .op("DashImmunity", &P::DashImmunity)
      .op("Slide", &P::Slide)
      .op("RegenerateEnergy", &P::RegenerateEnergy)
      .op("RegenOneLeaf", &P::RegenOneLeaf)
      .op("EnableDashAndSlide", &P::EnableDashAndSlide)
      .op("DisableDashAndSlide", &P::DisableDashAndSlide);
}

void PlatformerCharacter2D::awake() {
  // Dash-tree and bonus-shop levels, bought in earlier scenes; a purchase counts from the next run.
  const eng::PrefStore& prefs = engine().prefs();
  DashCharges = prefs.get<int>(keys::DashCharges, 0);
  DashUnlock = prefs.get<int>(keys::DashUnlock, 0);
  ChargeRegeneration = prefs.get<int>(keys::ChargeRegeneration, 0);
  MagnetUpgrades = prefs.get<int>(keys::MagnetUpgrades, MagnetUpgrades);
  X2Upgrades = prefs.get<int>(keys::X2Upgrades, X2Upgrades);

  DistanceCalculator1.reset();
  if (eng::GameObject* admob = scene().find_with_tag(tags::Admob))
    DistanceCalculator1 = admob->get_component("DistanceCalculator1");
  SpriteAfterImage = object().get_component<game::SpriteAfterImage>();

  MagnetDuration = magnet_duration(MagnetUpgrades, MagnetDuration);
  EnergyRegenEvery = regen_every(ChargeRegeneration, EnergyRegenEvery);

  m_GroundCheck = object().find_child(names::GroundCheck);
  m_Anim = object().get_component<eng::Animator>();
  m_Rigidbody2D = object().get_component<eng::Rigidbody2D>();

  m_MaxSpeed = RunSpeed;
  SettedSpeed = RunSpeed;

  // Summed wide: the fields can also be set by a script, and an int sum could overflow.
  MaxEnergy = static_cast<float>(static_cast<long long>(DashUnlock) + DashCharges);
  CurrentEnergy = MaxEnergy;
}

void PlatformerCharacter2D::fixed_update() {
  m_MaxSpeed = (!Dead && StartRun) ? SettedSpeed : 0.f;

  eng::Rigidbody2D* body = m_Rigidbody2D.get();
  if (body) body->set_rotation(0);  // the hero never tips over, whatever the contacts did

  m_Grounded = false;
  if (eng::GameObject* check = m_GroundCheck.get()) {
    scene().physics().overlap_box(check->position(), GroundTestSize, 0, m_WhatIsGround, ground_hits_);
    for (eng::Collider2D* hit : ground_hits_) {
      // The hero's own colliders (its body and the children it carries) do not count.
      const eng::Rigidbody2D* owner_body = hit->attached_body();
      const eng::GameObject& owner = owner_body ? owner_body->object() : hit->object();
      if (&owner != &object()) {
        m_Grounded = true;
        break;
      }
    }
  }
  if (m_Anim) m_Anim->set_bool(anim::Ground, m_Grounded);

  HandleJumpAnFall();
}

void PlatformerCharacter2D::HandleJumpAnFall() {
  if (m_Grounded) {
    if (m_Anim) m_Anim->set_bool(anim::Jumping, false);
    if (!JumpPorohyWasSpawned) {
      spawn(JumpPorohy, object().position(), nullptr);
      play(FallSound);
      JumpPorohyWasSpawned = true;
    }
  } else {
    const bool rising = m_Rigidbody2D && m_Rigidbody2D->velocity().y > 0;
    if (m_Anim) m_Anim->set_bool(anim::Jumping, rising);
    JumpPorohyWasSpawned = false;
  }
}

void PlatformerCharacter2D::Move(float move, bool crouch, bool jump) {
  (void)jump;            // jumps start only through Jump()
  if (DashBool) return;  // the dash impulse carries the hero; it does not turn either
  if (m_Anim) m_Anim->set_bool(anim::StartRun, StartRun);
  if (!m_Grounded && !m_AirControl) {
    keep_take_off_run();
    return;
  }
  if (crouch) move *= m_CrouchSpeed;
  if (eng::Rigidbody2D* body = m_Rigidbody2D.get()) {
    body->set_velocity({move * m_MaxSpeed, body->velocity().y});
    take_off_run_ = move * m_MaxSpeed;
  }
  if ((move > 0 && !m_FacingRight) || (move < 0 && m_FacingRight)) Flip();
}

void PlatformerCharacter2D::keep_take_off_run() {
  // Without air control the hero flies on with the run it left the ground with. A wall it runs
  // into takes that run away for good in Box2D; given back every step, the hero slides down a wall
  // it cannot clear (it has no friction) and runs on over one it rises above. A faster run the
  // same way (a dash) is left alone, and a hero that may not run gets nothing.
  //
  // A push the other way is undone only while the hero rises. Pressed against the side of a low
  // plank, the hero sits a little tucked under the plank's lower corner, and its take-off from
  // there is pushed back off that corner: kept, that push made every jump a hop away from the
  // plank. A falling hero pushed back off a corner is left to fall: pressed on into a corner under
  // its round top, it would hang there in the air.
  eng::Rigidbody2D* body = m_Rigidbody2D.get();
  if (!body || take_off_run_ == 0 || m_MaxSpeed == 0) return;
  const eng::Vec2 v = body->velocity();
  const bool pushed_back = v.x * take_off_run_ < 0;
  const bool slowed = !pushed_back && std::fabs(v.x) < std::fabs(take_off_run_);
  if (slowed || (pushed_back && v.y > 0)) body->set_velocity({take_off_run_, v.y});
}

void PlatformerCharacter2D::Flip() {
  m_FacingRight = !m_FacingRight;
  eng::Vec2 s = object().local_scale();
  s.x = -s.x;
  object().set_local_scale(s);
}

void PlatformerCharacter2D::Jump() {
  if (DashBool || Dead) return;
  if (!m_Grounded) {
    // A press in the air waits for the landing; each press restarts the window.
    JumpRequestTimer = 0;
    JumpRequest = true;
    return;
  }
  if (!AllowJump) return;  // grounded during the cooldown
  AllowJump = false;
  if (eng::Rigidbody2D* body = m_Rigidbody2D.get()) {
    body->set_velocity({0, 0});  // the next Move restores the run
    body->add_impulse({0, JumpImpulse});
  }
  play(JumpSound);
  spawn(JumpPorohy, object().position(), nullptr);
}

void PlatformerCharacter2D::LowJump() {
  if (eng::Rigidbody2D* body = m_Rigidbody2D.get()) body->add_impulse({0, LowJumpImpulse});
  play(JumpSound);
}

void PlatformerCharacter2D::update() {
  const float dt = time().delta();
  update_energy(dt);
  update_magnet(dt);
  update_jump_timers(dt);
  update_slides(dt);
}

void PlatformerCharacter2D::update_energy(float dt) {
  if (EnergySlider) EnergySlider->set_value(CurrentEnergy / EnergyBarCharges);
  if (MaxEnergy > CurrentEnergy && !Dead) EnergyTimer += dt;
  if (EnergyTimer >= EnergyRegenEvery) {
    RegenerateEnergy();
    EnergyTimer = 0;
  }
}

void PlatformerCharacter2D::update_magnet(float dt) {
  if (!MagnetBool) return;
  show(Magnit, true);
  MagnetTimer += dt;
  if (MagnetTimer >= MagnetDuration) {
    MagnetTimer = 0;
    MagnetBool = false;
    show(Magnit, false);
  }
}

void PlatformerCharacter2D::update_jump_timers(float dt) {
  if (!AllowJump) {
    AllowJumpTimer += dt;
    if (AllowJumpTimer >= JumpCooldown) {
      AllowJumpTimer = 0;
      AllowJump = true;
    }
  }
  if (JumpRequest) {
    JumpRequestTimer += dt;
    // The age test comes first: a request that expires on the frame of the landing still jumps.
    if (JumpRequestTimer >= JumpRequestLifetime) JumpRequest = false;
    if (m_Grounded) {
      Jump();
      JumpRequest = false;
    }
  }
}

void PlatformerCharacter2D::update_slides(float dt) {
  if (SlideBool) {
    if (m_Grounded && !DashBool) {
      SlideTimer += dt;
      set_slide_button(false);
      use_slide_collider(true);
      SlidePorohyTimer += dt;
      if (SlidePorohyTimer >= SlidePuffInterval) {
        if (SlidePorohySpawnPoint) spawn(SlidePorohy, SlidePorohySpawnPoint->position(), nullptr);
        SlidePorohyTimer = 0;
      }
      if (SlideTimer >= SlideLength) {
        // On stairs (StartRun false) the buttons stay greyed and the low collider stays on.
        if (StartRun) {
          set_slide_button(true);
          if (DashUnlock == 1) set_dash_button(true);
          use_slide_collider(false);
        }
        SlideBool = false;
        SlideTimer = 0;
      }
    } else if (!m_Grounded && !DashBool) {
      // Leaving the ground ends the slide at once.
      set_slide_button(true);
      use_slide_collider(false);
      SlideBool = false;
      SlideTimer = 0;
      if (SlideSound) SlideSound->stop();
    }
    // While dashing the ground slide neither advances nor ends.
  }

  if (SlideAir && !DashBool) {
    set_slide_button(false);
    if (m_Rigidbody2D) m_Rigidbody2D->set_gravity_scale(DiveGravityScale);
    if (m_Grounded) {
      if (m_Rigidbody2D) m_Rigidbody2D->set_gravity_scale(NormalGravityScale);
      Slide();  // grounded now: a ground slide
      SlideAir = false;
    }
  }
}

void PlatformerCharacter2D::Dash() {
  if (CurrentEnergy < DashCost) return;
  SlideAir = false;
  SlideTimer = SlideLength;
  CurrentEnergy -= DashCost;

  if (m_Rigidbody2D) m_Rigidbody2D->set_gravity_scale(NormalGravityScale);
  use_slide_collider(false);

  set_dash_button(false);

  if (m_Anim) m_Anim->set_trigger(anim::Dash);
  DashBool = true;

  object().set_tag(std::string(tags::PlayersDash));

  if (eng::Rigidbody2D* body = m_Rigidbody2D.get()) {
    body->add_impulse({DashImpulse, 0});
    body->set_constraints(eng::Constraints::freeze_y);  // constant height; nothing else frozen
  }

  play(DashSound);
  if (SpriteAfterImage) SpriteAfterImage->set_enabled(true);

  invoke(calls::EnableDash, DashMovePhase);
  invoke(calls::DashImmunity, DashTagPhase);
}

void PlatformerCharacter2D::EnableDash() {
  SlideTimer = SlideLength;
  DashBool = false;
  if (eng::Rigidbody2D* body = m_Rigidbody2D.get()) {
    body->set_constraints(eng::Constraints::none);
    body->set_constraints(eng::Constraints::freeze_rotation);
    body->set_rotation(0);
  }
  // The dash button looks usable again even with no charge left.
  if (StartRun && DashUnlock == 1) set_dash_button(true);
  set_slide_button(true);
}

void PlatformerCharacter2D::DashImmunity() {
  if (DashBool) return;  // a newer dash is moving the hero; its own call closes the cycle
  if (SpriteAfterImage) SpriteAfterImage->set_enabled(false);
  object().set_tag(std::string(tags::Player));
}

void PlatformerCharacter2D::Slide() {
  SlideTimer = 0;
  if (m_Grounded) {
    SlideBool = true;
    if (m_Anim) m_Anim->set_trigger(anim::Slide);
    play(SlideSound);
  } else {
    SlideAir = true;  // dive now, slide on landing
  }
}

void PlatformerCharacter2D::RegenerateEnergy() {
  if (ChargeRegeneration <= 0) return;
  CurrentEnergy += EnergyRegen;
  spawn(EnergyRegenEffect, object().position(), &object());
}

void PlatformerCharacter2D::RegenOneLeaf() {
  if (CurrentEnergy >= MaxEnergy) return;
  // Not capped: the doubled refill one charge below full ends one above MaxEnergy.
  CurrentEnergy += (X2Upgrades >= DoubledLeafLevel && double_reward_active()) ? 2.f : 1.f;
}

bool PlatformerCharacter2D::double_reward_active() const {
  // The run counter is read through its field table: the run subsystem builds on the player, so
  // the player knows the counter only by its class and field names.
  const eng::Component* counter = DistanceCalculator1.get();
  if (!counter) return false;
  const eng::FieldInfo* bonus = counter->class_info().field("X2Bonus");
  if (!bonus || !bonus->dump) return false;
  nlohmann::json value;
  bonus->dump(*counter, value);
  return value.is_boolean() && value.get<bool>();
}

void PlatformerCharacter2D::DisableDashAndSlide() {
  if (DashUnlock == 1) set_dash_button(false);
  set_slide_button(false);
}

void PlatformerCharacter2D::EnableDashAndSlide() {
  if (DashUnlock == 1) set_dash_button(true);
  set_slide_button(true);
}

void PlatformerCharacter2D::spawn(const eng::Template* t, eng::Vec2 at, eng::GameObject* parent) {
  if (t) scene().try_instantiate(*t, at, 0, parent);
}

void PlatformerCharacter2D::set_slide_button(bool usable) {
  show(SlideEnabled, usable);
  show(SlideDisabled, !usable);
}

void PlatformerCharacter2D::set_dash_button(bool usable) {
  show(DashEnabled, usable);
  show(DashDisabled, !usable);
}

void PlatformerCharacter2D::use_slide_collider(bool sliding) {
  if (colBase) colBase->set_enabled(!sliding);
  if (colSlide) colSlide->set_enabled(sliding);
}

}  // namespace game
