#pragma once
// The entrance of the walled-off encounter with the hero's copy: the hero walking into its
// trigger brings the copy and the wall that shuts the way on, takes away the wall that stood
// open, and switches the trigger off so the encounter starts once.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class BoxCollider2D;
class GameObject;
}  // namespace eng

namespace game {

class CopyAppear final : public eng::Component {
  ENG_COMPONENT(CopyAppear)
 public:
  eng::Ref<eng::BoxCollider2D> box;  // its own trigger
  eng::Ref<eng::GameObject> Gr;      // the copy
  eng::Ref<eng::GameObject> WallTrue;
  eng::Ref<eng::GameObject> WallFalse;

  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
