#pragma once
// Marks an object as harmful mud; it does nothing in play (the hurt comes from MudTouchDamage).
#include "engine/core/component.hpp"

namespace game {

class MudDamage : public eng::Component {
  ENG_COMPONENT(MudDamage)
};

}  // namespace game
