/*
 * Keeps the hero's health and runs what follows when it reaches zero. Damage only stores a clamped
 * value; update finds the zero on its next pass, freezes and protects the hero, and schedules
 * either the revive panel or the game-over panel. Revive then undoes this in stages: health and
 * the pause button come back at once, movement with KeepOnGoing, and the normal layer and tint
 * last with OldLayer. The count in revived and the flag set by EndRun decide which of the two
 * panels comes.
 */
#include "game/run/Damage.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/run/pickups/DistanceCalculator1.hpp"

namespace game {

namespace {
constexpr float full_health = 1;
constexpr float health_after_death = 0.01f;  // above 0, so one death runs the sequence once
constexpr int last_revivable = 5;            // a death with at most five revives taken offers a revive
constexpr float revive_panel_delay = 2;
constexpr float game_over_delay = 2.5f;
constexpr float still_after_revive = 1.1f;
constexpr float protected_after_revive = 5;
constexpr eng::Color revive_tint{1, 1, 1, 0.5f};
constexpr eng::Color normal_tint{1, 1, 1, 1};
constexpr float avalanche_push_back = 1700;
// The rewarded-video flows on "Admob" and the operation that refreshes their buttons.
constexpr std::string_view revive_video = "RewardedVideoRevive";
constexpr std::string_view double_reward_video = "RewardedVideoX2";
constexpr std::string_view refresh_buttons = "CheckTheAdAndCrystals";
}  // namespace

ENG_DESCRIBE(Damage) {
  // ReviveTimerVoid, GameOver1, KeepOnGoing and OldLayer are invoked by name, so a rename here has
  // to be matched in calls.
  c.field("Sprite", &Damage::Sprite)
      .field("GameOver", &Damage::GameOver)
      .field("RevivePanel", &Damage::RevivePanel)
      .field("pause", &Damage::pause)
      .field("BlockingPanel", &Damage::BlockingPanel)
      .field("maxhealth", &Damage::maxhealth)
      .field("currenthealth", &Damage::currenthealth)
      .field("Anim", &Damage::Anim)
      .field("revived", &Damage::revived)
      .field("FlashOnRevive", &Damage::FlashOnRevive)
      .field("Avalanche", &Damage::Avalanche)
      .op("Revive", &Damage::Revive)
      .op("ReviveTimerVoid", &Damage::ReviveTimerVoid)
      .op("GameOver1", &Damage::GameOver1)
      .op("KeepOnGoing", &Damage::KeepOnGoing)
      .op("OldLayer", &Damage::OldLayer)
      .op("EndRun", &Damage::EndRun);
}

namespace {
void show(const eng::Ref<eng::GameObject>& o, bool shown) {
  if (o) o->set_active(shown);
}
}  // namespace

void Damage::awake() {
  Anim = object().get_component<eng::Animator>();
  // Overwrites whatever the two health fields held before awake.
  maxhealth = full_health;
  currenthealth = full_health;
}

void Damage::ChangeHealth(float amount1) { currenthealth = std::clamp(currenthealth + amount1, 0.f, maxhealth); }

void Damage::ChangeHealthWithOutShake(float amount1) { ChangeHealth(amount1); }

void Damage::update() {
  if (currenthealth != 0) return;
  // Revives left: the revive panel follows; after the last one, the game-over panel for good.
  const bool can_revive = revived <= last_revivable && !no_revive_;
  // With revived at 5 the sixth revive is still offered; at 6, or after EndRun, Death is set along
  // with the Dying trigger.
  if (!can_revive && Anim) Anim->set_bool(anim::Death, true);
  show(pause, false);
  if (Anim) Anim->set_trigger(anim::Dying);
  show(BlockingPanel, true);
  if (can_revive)
    invoke(calls::ReviveTimerVoid, revive_panel_delay);
  else
    invoke(calls::GameOver1, game_over_delay);
  set_dead(true);
  move_to_layer(layers::ImmunePlayer);
  // The revive video matters only when its panel will follow; the double reward is refreshed on
  // either path.
  if (can_revive) tell_admob(revive_video);
  tell_admob(double_reward_video);
  // Leaves zero within the same pass. Otherwise the next update would start the sequence again and
  // count a second death.
  currenthealth = health_after_death;
  ++deaths_;
}

void Damage::EndRun() {
  // A repeated call must not zero the health again, since that would restart the death sequence.
  if (no_revive_) return;
  no_revive_ = true;
  // Writes the zero directly, so the next update takes the game-over branch whatever revived says.
  currenthealth = 0;
}

void Damage::ReviveTimerVoid() {
  show(BlockingPanel, false);
  show(RevivePanel, true);
}

void Damage::GameOver1() {
  show(BlockingPanel, false);
  show(GameOver, true);
  if (DistanceCalculator1* counter = find_run_counter(scene())) counter->SetScoreSlider();
}

void Damage::Revive() {
  currenthealth = full_health;
  show(pause, true);
  show(RevivePanel, false);
  // Both delays start here, so the hero moves again after 1.1 s and keeps the protected layer for
  // about 3.9 s more.
  invoke(calls::KeepOnGoing, still_after_revive);
  if (Anim) Anim->set_trigger(anim::Revived);
  invoke(calls::OldLayer, protected_after_revive);
  if (Sprite) Sprite->set_color(revive_tint);
  show(FlashOnRevive, true);
  if (Avalanche) {
    const eng::Vec2 p = Avalanche->position();
    // Only x changes: an avalanche at x 2000 goes back to 300 at the same height.
    Avalanche->set_position({p.x - avalanche_push_back, p.y});
  }
  // Counted after the revive, so the next death and the next price row see the new number. The
  // check avoids signed overflow.
  if (revived < std::numeric_limits<int>::max()) ++revived;  // a script may have set it to the top
}

void Damage::KeepOnGoing() { set_dead(false); }

void Damage::OldLayer() {
  move_to_layer(layers::Player);
  if (Sprite) Sprite->set_color(normal_tint);
}

void Damage::set_dead(bool dead) {
  if (auto* hero = object().get_component<PlatformerCharacter2D>()) hero->Dead = dead;
}

void Damage::move_to_layer(std::string_view name) {
  const int layer = engine().physics_settings().layer(name);
  // A negative index means there is no layer to move to, and the object stays on its current one.
  if (layer >= 0) object().set_layer(layer);
}

// The rewarded-video flows refresh whether their buttons can be pressed. They are looked up by
// class and operation name, so a run without them (or without "Admob") simply skips the call.
void Damage::tell_admob(std::string_view component) {
  eng::GameObject* admob = scene().find(names::Admob);
  if (!admob) return;
  eng::Component* c = admob->get_component(component);
  if (!c) return;
  if (const eng::OperationInfo* op = c->class_info().operation(refresh_buttons)) op->call(*c);
}

}  // namespace game
