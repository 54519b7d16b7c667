#pragma once
// Sprite fades: every frame the sprite's alpha eases toward `maximum` while `faded` is set and
// toward `minimum` otherwise, by `speed` × frame time of the way. `faded` is set by the scene or
// an animation. FadeIn fades a white sprite; FadeOut and FadeOut1 keep the colour R, G, B.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class SpriteRenderer;
}

namespace game {

class Fade : public eng::Component {
 public:
  float minimum = 0;
  float maximum = 1;
  float speed = 5;
  bool faded = false;
  eng::Ref<eng::SpriteRenderer> sprite;
  float R = 1, G = 1, B = 1;  // the colour kept (FadeOut, FadeOut1)

  void awake() override;
  void update() override;
};

class FadeIn final : public Fade {
  ENG_COMPONENT(FadeIn)
};

class FadeOut final : public Fade {
  ENG_COMPONENT(FadeOut)
};

class FadeOut1 final : public Fade {
  ENG_COMPONENT(FadeOut1)
};

}  // namespace game
