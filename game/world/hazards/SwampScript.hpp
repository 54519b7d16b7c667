#pragma once
// A swamp: the hero wading in grows heavy and sinks slowly (held still for a moment first, then
// free to move but upright); wading out gives back its weight and gravity.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Rigidbody2D;
}

namespace game {

class SwampScript : public eng::Component {
  ENG_COMPONENT(SwampScript)
 public:
  eng::Ref<eng::Rigidbody2D> playersRb;
  float SinkMass = 1;
  float SinkGravity = 1;
  float OldGravity = 80;  // the hero's normal gravity scale
  bool Sink = false;      // the hero is in the swamp

  void on_trigger_enter(eng::Collider2D& other) override;
  void on_trigger_exit(eng::Collider2D& other) override;
  // Invoked by name ("Unfreeze") 0.1 s after the hero wades in.
  void Unfreeze();

 private:
  bool is_hero_body(const eng::GameObject& o) const;
};

}  // namespace game
