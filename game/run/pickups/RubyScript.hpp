#pragma once
// A ruby: the hero touching it adds its rubies to the run counter (doubled by the bonus from
// double-reward level 3); the magnet field draws it in from magnet level 3.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
struct Template;
}

namespace game {

class Magnited;

class RubyScript : public eng::Component {
  ENG_COMPONENT(RubyScript)
 public:
  float Ruby = 1;  // rubies given
  const eng::Template* DestroyEffect = nullptr;
  eng::Ref<game::Magnited> Magnited;
  int MagnetUpgrades = 0;  // read at creation

  void awake() override;
  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
