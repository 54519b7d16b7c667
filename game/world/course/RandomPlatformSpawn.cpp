/*
 * Both platform classes pass their own renderer, sprites and chance to one shared picker at
 * creation, and share one field table in the same way.
 */
#include "game/world/course/RandomPlatformSpawn.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/world/course/roll_chain.hpp"

namespace game {

namespace {
constexpr eng::Range percent{0, 100};

template <class T>
void describe_picker(eng::ClassBuilder<T>& c) {
  c.field("spriteRenderer", &T::spriteRenderer).field("Chance", &T::Chance, percent).field("Sprites", &T::Sprites);
}
}  // namespace

ENG_DESCRIBE(RandomPlatformSpawn) { describe_picker(c); }
ENG_DESCRIBE(RandomPlatformSpawn3) { describe_picker(c); }

int pick_platform_look(eng::Component& self, eng::SpriteRenderer* renderer, const std::vector<eng::SpriteRef>& looks,
                       float chance) {
  // An empty list has to stop here: roll_chain returns 0 for no candidates, which would index past
  // the end.
  if (!renderer || looks.empty()) return -1;
  // The list's real length sets the odds: nine looks at 11 % leave the last 0.89^8, about 39 %.
  const int k = roll_chain(self.engine().random(), static_cast<int>(looks.size()), chance);
  // An entry without a sprite keeps the present look, yet its index is still returned.
  if (looks[k].sprite) renderer->set_sprite(looks[k].sprite);
  return k;
}

void RandomPlatformSpawn::awake() { pick_platform_look(*this, spriteRenderer.get(), Sprites, Chance); }
void RandomPlatformSpawn3::awake() { pick_platform_look(*this, spriteRenderer.get(), Sprites, Chance); }

}  // namespace game
