/*
 * Shows HoldButton when the hero enters the trigger and hides it when he leaves. The hero is known
 * by a PlatformerCharacter2D on the collider's own object; without a HoldButton nothing happens.
 */
#include "game/player/HungingArea.hpp"

#include "engine/core/describe.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/player/PlatformerCharacter2D.hpp"

namespace game {

namespace {
bool is_hero(eng::Collider2D& other) { return other.object().get_component<PlatformerCharacter2D>() != nullptr; }
}  // namespace

ENG_DESCRIBE(HungingArea) { c.field("HoldButton", &HungingArea::HoldButton); }

void HungingArea::on_trigger_enter(eng::Collider2D& other) {
  if (HoldButton && is_hero(other)) HoldButton->set_active(true);
}

void HungingArea::on_trigger_exit(eng::Collider2D& other) {
  if (HoldButton && is_hero(other)) HoldButton->set_active(false);
}

}  // namespace game
