/*
 * Makes the course's component classes known to the class registry in one call, and adds the rule
 * that checks section templates. The classes and the rule share the registry passed in; nothing is
 * kept here.
 */
#include "engine/core/registry.hpp"
#include "game/register_game.hpp"
#include "game/world/course/DestroyerScript.hpp"
#include "game/world/course/LowLvlSpawner.hpp"
#include "game/world/course/MapActivator.hpp"
#include "game/world/course/NewLevel.hpp"
#include "game/world/course/NewStart.hpp"
#include "game/world/course/RandomBonus.hpp"
#include "game/world/course/RandomCrystalSpawn.hpp"
#include "game/world/course/RandomPlatformSpawn.hpp"
#include "game/world/course/RestartMapVersion.hpp"
#include "game/world/course/RubySpawner.hpp"
#include "game/world/course/section_layout.hpp"

namespace game {

void register_course_classes(eng::ClassRegistry& r) {
  r.add<LowLvlSpawner>();
  r.add<RandomPlatformSpawn>();
  r.add<RandomPlatformSpawn3>();
  r.add<RandomCrystalSpawn>();
  r.add<RubySpawner>();
  r.add<RandomBonus>();
  r.add<MapActivator>();
  r.add<DestroyerScript>();
  r.add<NewLevel>();
  r.add<NewStart>();
  r.add<RestartMapVersion>();
  // Unlike the lines above, this adds a function, not a class: it rejects a badly laid out section
  // by throwing.
  r.add_template_rule(&check_section_layout);
}

}  // namespace game
