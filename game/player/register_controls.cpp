/*
 * Adds the on-screen control classes to the caller's registry, one add call per type, so a new
 * control needs an include and a line here.
 */
#include "engine/core/registry.hpp"
#include "game/player/CanvasButtons.hpp"
#include "game/player/HungingArea.hpp"
#include "game/player/HungingButton.hpp"
#include "game/player/LongClickButton.hpp"
#include "game/player/Pressandhold.hpp"
#include "game/register_game.hpp"

namespace game {

void register_controls_classes(eng::ClassRegistry& r) {
  r.add<CanvasButtons>();
  r.add<Pressandhold>();
  r.add<LongClickButton>();
  r.add<HungingArea>();
  r.add<HungingButton>();
}

}  // namespace game
