#pragma once
// A crystal: the hero touching it adds its crystals to the run counter (twice as many while the
// double-reward bonus is on); the magnet field always draws it in.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
struct Template;
}

namespace game {

class Magnited;

class CrystalScript : public eng::Component {
  ENG_COMPONENT(CrystalScript)
 public:
  float Crystal = 1;  // crystals given
  const eng::Template* DestroyEffect = nullptr;
  eng::Ref<Magnited> Madnited;  // the crystal's own, disabled until the magnet field touches it

  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
