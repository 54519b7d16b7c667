/*
 * Starts an encounter by swapping objects when something with the hero's Damage component enters
 * the trigger. References left unset are skipped, and disabling the box comes last, after the swap
 * it keeps from repeating.
 */
#include "game/combat/CopyAppear.hpp"

#include "engine/core/describe.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "game/combat/contact.hpp"
#include "game/run/Damage.hpp"

namespace game {

ENG_DESCRIBE(CopyAppear) {
  c.field("box", &CopyAppear::box)
      .field("Gr", &CopyAppear::Gr)
      .field("WallTrue", &CopyAppear::WallTrue)
      .field("WallFalse", &CopyAppear::WallFalse);
}

void CopyAppear::on_trigger_enter(eng::Collider2D& other) {
  if (!on_contact<Damage>(other)) return;
  if (Gr) Gr->set_active(true);
  if (WallTrue) WallTrue->set_active(true);
  if (WallFalse) WallFalse->set_active(false);
  if (box) box->set_enabled(false);
}

}  // namespace game
