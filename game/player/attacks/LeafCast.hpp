#pragma once
// What the ground cast and the air cast share: the press memory of their button, the cooldown
// between casts, the cast sound and animator, and the hero they read facing and footing from.
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Animator;
class AudioSource;
class GameObject;
struct Template;
}  // namespace eng

namespace game {

class PlatformerCharacter2D;

class LeafCast : public eng::Component {
  ENG_COMPONENT(LeafCast)
 public:
  bool ProjectileCastButtonPushed = false;  // pressed within the last PressMemory seconds
  bool ProjectileCastAllow = true;          // no cooldown running
  bool ProjectileCastAnim = false;          // a cast is under way (until its cooldown ends)
  bool Grounded = false;                    // the hero's m_Grounded, copied every frame
  eng::Ref<eng::Animator> anim;             // own animator, taken at creation
  float attackCd = 0.5f;                    // seconds between casts
  eng::Ref<eng::AudioSource> LeavesSource;  // the "JumpSound" object's source, taken at creation

  // Bound to the cast button: the press is remembered briefly, so a press a moment before the
  // cooldown ends still casts.
  void AttackActivator();
  void ButtonFalse();
  void AllowAttack();

  void awake() override;
  void start() override;
  void on_disable() override;

  // The hero this cast reads; null once the hero is gone (the cast then does nothing).
  PlatformerCharacter2D* hero() const;

 protected:
  // A press is waiting and no cooldown runs.
  bool cast_requested() const { return ProjectileCastButtonPushed && ProjectileCastAllow; }
  // The common part of a cast: blocks the next one for attackCd, schedules the projectile, plays
  // the sound and fires the animator trigger.
  void begin_cast(float spawn_delay, std::string_view trigger);
  void spawn(const eng::Template* t, const eng::Ref<eng::GameObject>& at);
  // Shows or hides the button that starts this cast; it is shown only while the run is on.
  void show_button(const eng::Ref<eng::GameObject>& button, bool shown_while_running);
  // The button this cast shows.
  virtual const eng::Ref<eng::GameObject>& button() const = 0;

 private:
  void find_hero();
  eng::Ref<PlatformerCharacter2D> hero_;
  std::string_view trigger_;  // the animator trigger of the last cast
};

}  // namespace game
