/*
 * Sends the hero back on a plain touch and breaks the spike on a dash, telling the two apart by
 * the tag the hero carries at contact.
 */
#include "game/world/hazards/TutorialSpike.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/world/hazards/spike_break.hpp"

namespace game {

namespace {
constexpr eng::Vec2 put_back{-200, 0};
}

ENG_DESCRIBE(TutorialSpike) { c.field("DestroyAnim", &TutorialSpike::DestroyAnim); }

void TutorialSpike::on_trigger_enter(eng::Collider2D& other) {
  eng::GameObject& o = other.object();
  if (o.compare_tag(tags::Player)) {
    // Only x changes: a hero touching at x = 1000 is put at x = 800, at the same height.
    o.set_position(o.position() + put_back);
  } else if (o.compare_tag(tags::PlayersDash)) {
    // Without this, a second dash contact before the removal completes would show the break twice.
    if (object().removal_pending()) return;
    show_spike_break(*this, DestroyAnim);
    scene().destroy(object());
  }
}

}  // namespace game
