#pragma once
// A music area: when the hero enters its trigger, its music starts in place of the old ones, once.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class BoxCollider2D;
class GameObject;
}  // namespace eng

namespace game {

class MusicChange : public eng::Component {
  ENG_COMPONENT(MusicChange)
 public:
  eng::Ref<eng::BoxCollider2D> box;
  eng::Ref<eng::GameObject> music;
  eng::Ref<eng::GameObject> oldmusic;
  eng::Ref<eng::GameObject> oldmusic2;

  void on_trigger_enter(eng::Collider2D& other) override;
};

// Silences another music when its own object becomes active.
class MusicDestroy : public eng::Component {
  ENG_COMPONENT(MusicDestroy)
 public:
  eng::Ref<eng::GameObject> MusicToDesactivate;
  void on_enable() override;
};

}  // namespace game
