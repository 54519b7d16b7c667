#pragma once
// A leaf: the hero touching it gets a dash charge back (two with the bonus from double-reward
// level 4); from leaf level 6 it also bursts into the leaf explosion. The magnet field draws it in
// from magnet level 4.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
struct Template;
}

namespace game {

class Magnited;

class LeafScript : public eng::Component {
  ENG_COMPONENT(LeafScript)
 public:
  eng::Ref<game::Magnited> Magnited;
  int MagnetUpgrades = 0;  // read at creation
  int LeafUpgrades = 0;    // read at creation
  const eng::Template* DestroyEffect = nullptr;
  const eng::Template* LeafExplosion = nullptr;  // none yet: then the leaf only refills

  void awake() override;
  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
