#pragma once
// A row of spikes. The hero running into it is hurt (all its health) unless the escape dash
// bought in the dash tree fires; a dashing hero, or anything tagged "EnemyDestroyer", breaks it,
// and with enough leaf upgrades the broken spike drops crystals and perhaps a ruby.
#include "engine/core/component.hpp"

namespace eng {
struct Template;
}

namespace game {

class Spike : public eng::Component {
  ENG_COMPONENT(Spike)
 public:
  const eng::Template* DestroyAnim = nullptr;  // the break effect
  int SelfPreservation = 0;                    // last level read from the save store
  int LeafUpgrades = 0;                        // likewise
  const eng::Template* Crystal1 = nullptr;
  const eng::Template* Crystal2 = nullptr;
  const eng::Template* Crystal3 = nullptr;
  const eng::Template* Ruby = nullptr;

  void on_trigger_enter(eng::Collider2D& other) override;
  // Shows the break, makes the drop rolls and removes the spike.
  void Break();

 private:
  void touched_by_hero(eng::GameObject& hero);
  void drop(const eng::Template* t, float above, float chance);
};

}  // namespace game
