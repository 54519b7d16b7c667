#pragma once
// The knife skill, unlocked by the tenth damage tier: knives whirl round the hero for 3 s, then
// the skill cools down for 15 s. Its button is greyed meanwhile and hidden while it is locked.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Button;
class GameObject;
class Rigidbody2D;
}  // namespace eng

namespace game {

class PlatformerCharacter2D;

class AlphaSkill : public eng::Component {
  ENG_COMPONENT(AlphaSkill)
 public:
  eng::Ref<eng::Rigidbody2D> rb;          // the hero's body
  eng::Ref<eng::GameObject> GrassHopper;  // the hero
  eng::Ref<eng::GameObject> Knives;       // shown while the skill runs
  float pushed = 0;                       // 1 while running or cooling down, 0 when ready
  eng::Ref<eng::Button> SkillButton;
  eng::Ref<eng::GameObject> SkillButtonimg;   // the button's picture, hidden while not ready
  eng::Ref<eng::GameObject> SkillButtonSame;  // hidden while the skill is locked
  static float enhancement;                   // the last tier flag read, shared by every instance
  float useallowed = 0;                       // 1 when unlocked

  void SkillOn();
  void Stop();
  void Refresh();

  void awake() override;
  void start() override;
  void update() override;
  void on_disable() override;

 private:
  void tilt_hero();
  eng::Ref<PlatformerCharacter2D> hero_;
};

}  // namespace game
