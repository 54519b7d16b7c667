#pragma once
// The far end of the encounter with the hero's copy: the hero reaching it sends the copy away.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class CopyDissappear final : public eng::Component {
  ENG_COMPONENT(CopyDissappear)
 public:
  eng::Ref<eng::GameObject> FalseGr;  // the copy

  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
