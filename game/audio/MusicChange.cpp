/*
 * Swaps music by switching whole objects on and off, MusicChange when the hero enters its trigger
 * and MusicDestroy when it is enabled itself. A reference left unset is skipped.
 */
#include "game/audio/MusicChange.hpp"

#include "engine/core/describe.hpp"
#include "engine/physics/box_collider2d.hpp"

namespace game {

namespace {
constexpr std::string_view PlayerHealth = "Damage";  // what marks the hero
}

ENG_DESCRIBE(MusicChange) {
  c.field("box", &MusicChange::box)
      .field("music", &MusicChange::music)
      .field("oldmusic", &MusicChange::oldmusic)
      .field("oldmusic2", &MusicChange::oldmusic2);
}

void MusicChange::on_trigger_enter(eng::Collider2D& other) {
  if (!other.object().get_component(PlayerHealth)) return;
  if (music) music->set_active(true);
  if (oldmusic) oldmusic->set_active(false);
  if (oldmusic2) oldmusic2->set_active(false);
  // Disabled last, once the swap is done, so that walking back in does not repeat it.
  if (box) box->set_enabled(false);
}

ENG_DESCRIBE(MusicDestroy) { c.field("MusicToDesactivate", &MusicDestroy::MusicToDesactivate); }

void MusicDestroy::on_enable() {
  if (MusicToDesactivate) MusicToDesactivate->set_active(false);
}

}  // namespace game
