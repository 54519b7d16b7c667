/*
 * Plays the two parts of a break independently: a missing effect does not stop the camera shake.
 * The spike itself is left in place, so callers destroy it afterwards.
 */
#include "game/world/hazards/spike_break.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/animator.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

void show_spike_break(eng::Component& spike, const eng::Template* effect) {
  eng::Scene& scene = spike.scene();
  if (effect) scene.try_instantiate(*effect, spike.object().position(), 0);
  if (eng::GameObject* camera = scene.find_with_tag(tags::MainCamera))
    if (auto* anim = camera->get_component<eng::Animator>()) anim->set_trigger(anim::SpikesShake2);
}

}  // namespace game
