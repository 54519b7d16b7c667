#pragma once
// A run world for the pick-ups: the hero as the Game scene builds it (with its health, which the
// crystal, ruby and bonus pick-ups look for), the run counter on "Admob" with its read-outs, and
// the content's pick-up templates placed where a test wants them. Frames are 1/50 s.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/handle.hpp"
#include "engine/data/content.hpp"
#include "engine/ui/text.hpp"
#include "game/run/Damage.hpp"
#include "game/run/pickups/DistanceCalculator1.hpp"
#include "game/run/pickups/Magnited.hpp"
#include "tests/game/player/hero_fixture.hpp"

namespace pickuptest {

class PickupWorld : public herotest::HeroWorld {
 public:
  // The counter (with `counter_fields` added to its entry), then the hero, settled on the ground.
  // Save-store keys read at creation must be written before.
  void build_run(const std::string& counter_fields = "", const std::string& controller_fields = "") {
    spawn(R"([
      {"name": "DistanceStart", "position": [1400, 0]},
      {"name": "Texts", "children": [
        {"name": "Best", "components": [{"type": "Text"}]},
        {"name": "Distance", "components": [{"type": "Text"}]},
        {"name": "Crystals", "components": [{"type": "Text"}]},
        {"name": "Rubies", "components": [{"type": "Text"}]}]},
      {"name": "Admob", "tag": "Admob", "components": [
        {"type": "DistanceCalculator1", "start": "DistanceStart", "ScoreT": "Texts/Best",
         "GDistanceText": "Texts/Distance", "GEarnedCrystals": "Texts/Crystals", "GEarnedRubies": "Texts/Rubies")" +
          counter_fields + R"(}]}
    ])");
    counter = &get<game::DistanceCalculator1>("Admob");
    build(controller_fields);
    damage = &hero->add_component<game::Damage>();
    run(0.1);
  }

  // A copy of the content template `name` with its centre at (x, y).
  eng::GameObject& place(const std::string& name, float x, float y) {
    return scene().instantiate(engine->content().template_named(name), {x, y});
  }
  // Removed, or waiting for removal at the end of this frame.
  static bool gone(const eng::Ref<eng::GameObject>& o) { return !o || o->removal_pending(); }

  std::string text(const std::string& path) { return get<eng::Text>(path).text; }

  game::DistanceCalculator1* counter = nullptr;
  game::Damage* damage = nullptr;
};

}  // namespace pickuptest
