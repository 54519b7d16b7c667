#pragma once
// A two-look display of a shop item: the sold look when its sold flag is saved as 1, else the
// unsold look.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class GrassSHOPP : public eng::Component {
  ENG_COMPONENT(GrassSHOPP)
 public:
  eng::Ref<eng::GameObject> enc1;       // sold
  eng::Ref<eng::GameObject> enc0;       // not sold
  static inline float enhancement = 0;  // the flag last read, shared by every copy

  void start() override;
};

}  // namespace game
