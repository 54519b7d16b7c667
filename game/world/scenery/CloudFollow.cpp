/*
 * Each frame the group faces its target, then one distance test decides both whether the six
 * clouds show and whether the group moves. start() looks the target up by tag if none was set.
 * Without a target update() returns early, and the clouds keep the state they had.
 */
#include "game/world/scenery/CloudFollow.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/world/mobs/facing.hpp"
#include "game/world/mobs/steering.hpp"

namespace game {

ENG_DESCRIBE(CloudFollow) {
  c.field("target", &CloudFollow::target)
      .field("speed", &CloudFollow::speed)
      .field("distance", &CloudFollow::distance)
      .field("Cloud1", &CloudFollow::Cloud1)
      .field("Cloud2", &CloudFollow::Cloud2)
      .field("Cloud3", &CloudFollow::Cloud3)
      .field("Cloud4", &CloudFollow::Cloud4)
      .field("Cloud5", &CloudFollow::Cloud5)
      .field("Cloud6", &CloudFollow::Cloud6);
}

// Placed by a section, it has no scene reference to the hero: it takes the one it finds.
void CloudFollow::start() {
  if (!target) target = scene().find_with_tag(tags::Player);
}

void CloudFollow::update() {
  const eng::GameObject* t = target.get();
  if (!t) return;
  face(object(), t->position());
  const bool near = eng::distance(object().position(), t->position()) <= distance;
  show_clouds(near);
  // speed is per second, so at 37.5 a frame of 0.02 s allows a step of 0.75 units.
  if (near) step_toward(object(), t->position(), speed * time().frame_delta);
}

void CloudFollow::show_clouds(bool on) {
  // Runs every frame, so set_active() is called only on a cloud whose state differs; empty slots
  // are skipped.
  for (const eng::Ref<eng::GameObject>* c : {&Cloud1, &Cloud2, &Cloud3, &Cloud4, &Cloud5, &Cloud6})
    if (eng::GameObject* o = c->get(); o && o->active_self() != on) o->set_active(on);
}

}  // namespace game
