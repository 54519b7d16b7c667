#include "game/world/scenery/FadeIn.hpp"

#include <algorithm>

#include "engine/core/describe.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

namespace {
template <class T>
void describe_fade(eng::ClassBuilder<T>& c, bool coloured) {
  c.field("minimum", static_cast<float T::*>(&Fade::minimum))
      .field("maximum", static_cast<float T::*>(&Fade::maximum))
      .field("speed", static_cast<float T::*>(&Fade::speed))
      .field("faded", static_cast<bool T::*>(&Fade::faded))
      .field("sprite", static_cast<eng::Ref<eng::SpriteRenderer> T::*>(&Fade::sprite));
  if (coloured)
    c.field("R", static_cast<float T::*>(&Fade::R))
        .field("G", static_cast<float T::*>(&Fade::G))
        .field("B", static_cast<float T::*>(&Fade::B));
}
}  // namespace

ENG_DESCRIBE(FadeIn) { describe_fade(c, false); }
ENG_DESCRIBE(FadeOut) { describe_fade(c, true); }
ENG_DESCRIBE(FadeOut1) { describe_fade(c, true); }

// A fade set on a sprite's own object needs no reference.
void Fade::awake() {
  if (!sprite) sprite = object().get_component<eng::SpriteRenderer>();
}

// FadeIn has no colour fields of its own: R, G and B stay white.
void Fade::update() {
  eng::SpriteRenderer* s = sprite.get();
  if (!s) return;
  const float from = s->color().a;
  const float to = faded ? maximum : minimum;
  const float t = std::clamp(speed * time().frame_delta, 0.f, 1.f);
  s->set_color({R, G, B, from + (to - from) * t});
}

}  // namespace game
