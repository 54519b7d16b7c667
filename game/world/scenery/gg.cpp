/*
 * Two independent timed effects, both set going in start(): gg runs an endless routine that flips
 * its sprite, and OffAnimator schedules a single call by name that disables the animator found in
 * awake().
 */
#include "game/world/scenery/gg.hpp"

#include "engine/core/describe.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

namespace {
constexpr float flip_every = 1;
constexpr float freeze_after = 3;
}  // namespace

ENG_DESCRIBE(gg) { c.field("flipState", &gg::flipState); }

ENG_DESCRIBE(OffAnimator) { c.field("anim", &OffAnimator::anim).op("OffAnimatorr", &OffAnimator::OffAnimatorr); }

void gg::start() {
  flipState = false;
  start_routine(flip_every_second());
}

eng::Routine gg::flip_every_second() {
  for (;;) {
    if (auto* sprite = object().get_component<eng::SpriteRenderer>()) sprite->flip_x = flipState;
    // Toggled after use, so the first pass shows the sprite unflipped, and between passes
    // flipState holds the next orientation, not the current one.
    flipState = !flipState;
    co_await eng::wait_seconds(flip_every);
  }
}

void OffAnimator::awake() { anim = object().get_component<eng::Animator>(); }

void OffAnimator::start() { invoke(calls::OffAnimatorr, freeze_after); }

void OffAnimator::OffAnimatorr() {
  if (eng::Animator* a = anim.get()) a->set_enabled(false);
}

}  // namespace game
