/*
 * Deactivates the object in FalseGr when a contact yields the hero's Damage; with the reference
 * unset nothing happens.
 */
#include "game/combat/CopyDissappear.hpp"

#include "engine/core/describe.hpp"
#include "game/combat/contact.hpp"
#include "game/run/Damage.hpp"

namespace game {

ENG_DESCRIBE(CopyDissappear) { c.field("FalseGr", &CopyDissappear::FalseGr); }

void CopyDissappear::on_trigger_enter(eng::Collider2D& other) {
  if (!on_contact<Damage>(other)) return;
  if (FalseGr) FalseGr->set_active(false);
}

}  // namespace game
