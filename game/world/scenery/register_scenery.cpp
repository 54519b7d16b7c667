/*
 * Adds the scenery component classes to a registry. FadeIn.hpp supplies three of them; their
 * common base Fade is not added, as it has no ENG_COMPONENT of its own and serves only to be
 * derived from.
 */
#include "engine/core/registry.hpp"
#include "game/register_game.hpp"
#include "game/world/scenery/ChangeBackGroundToDark.hpp"
#include "game/world/scenery/CloudFollow.hpp"
#include "game/world/scenery/FadeIn.hpp"
#include "game/world/scenery/Grass.hpp"
#include "game/world/scenery/Gride.hpp"
#include "game/world/scenery/MovingClounds.hpp"
#include "game/world/scenery/gg.hpp"

namespace game {

void register_scenery_classes(eng::ClassRegistry& r) {
  r.add<MovingClounds>();
  r.add<CloudFollow>();
  r.add<ChangeBackGroundToDark>();
  r.add<FadeIn>();
  r.add<FadeOut>();
  r.add<FadeOut1>();
  r.add<Gride>();
  r.add<Grass>();
  r.add<HZ>();
  r.add<gg>();
  r.add<OffAnimator>();
}

}  // namespace game
