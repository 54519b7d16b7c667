/*
 * Answers two tags on trigger contact: the hero's normal tag moves it back and gives feedback, the
 * dash tag breaks the spike through show_spike_break and destroys it. Other objects pass without
 * effect.
 */
#include "game/world/hazards/TutorialSpike.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/ui/text.hpp"
#include "game/combat/HitFeedback.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/world/hazards/spike_break.hpp"

namespace game {

namespace {
constexpr eng::Vec2 put_back{-200, 0};
}

ENG_DESCRIBE(TutorialSpike) {
  c.field("DestroyAnim", &TutorialSpike::DestroyAnim).field("Advice", &TutorialSpike::Advice).field("Hint", &TutorialSpike::Hint);
}

void TutorialSpike::on_trigger_enter(eng::Collider2D& other) {
  eng::GameObject& o = other.object();
  if (o.compare_tag(tags::Player)) {
    // Relative to where the hero is now: touching at x 1000 puts it at 800, same height.
    o.set_position(o.position() + put_back);
    if (auto* feedback = o.get_component<HitFeedback>()) feedback->Flash();
    if (eng::Text* hint = Hint.get(); hint && !Advice.empty()) hint->set_text(Advice);
  } else if (o.compare_tag(tags::PlayersDash)) {
    // A second dash contact before the removal takes effect must not play the break twice.
    if (object().removal_pending()) return;
    show_spike_break(*this, DestroyAnim);
    scene().destroy(object());
  }
}

}  // namespace game
