#pragma once
// A slowing zone (deep grass, sticky sap): the hero runs through it at 70 instead of 125, its run
// animation at half speed; leaving it restores the run, and the zone is used up.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class PlatformerCharacter2D;

class Slower : public eng::Component {
  ENG_COMPONENT(Slower)
 public:
  void on_trigger_enter(eng::Collider2D& other) override;
  void on_trigger_exit(eng::Collider2D& other) override;
  void fixed_update() override;

 private:
  // A slide swaps the hero's standing capsule for its sliding one: the first contact ends before
  // the second begins, a step later. The hero counts as gone only when no collider of it has come
  // back within two steps.
  static constexpr int grace_steps = 2;
  void leave();

  eng::Ref<PlatformerCharacter2D> hero_;
  int inside_ = 0;
  int leaving_in_ = 0;  // steps left before a hero with no collider inside has left
};

}  // namespace game
