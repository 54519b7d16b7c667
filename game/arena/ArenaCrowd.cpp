/*
 * Turns spawns and switched-off enemies into counts, the crowd marker and the coin total. start()
 * hooks the spawner's on_spawned to count(), and both count() and update() end in refresh(), which
 * prunes standing_, sets the marker and lets show() rewrite the texts that changed.
 */
#include "game/arena/ArenaCrowd.hpp"

#include <string>

#include "engine/core/describe.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/ArenaSpawner.hpp"
#include "game/arena/PvECoinsGiver.hpp"

namespace game {

ENG_DESCRIBE(ArenaCrowd) {
  using A = ArenaCrowd;
  c.field("Spawner", &A::Spawner)
      .field("Marker", &A::Marker)
      .field("Limit", &A::Limit, eng::Range{1, 1000})
      .field("Standing", &A::Standing)
      .field("Appeared", &A::Appeared)
      .field("Defeated", &A::Defeated)
      .field("KillCoins", &A::KillCoins, eng::Range{0, 1e6})
      .field("WaveCoins", &A::WaveCoins, eng::Range{0, 1e6})
      .field("CoinsText", &A::CoinsText)
      .field("BeatenText", &A::BeatenText)
      .readonly("coinsWon", &A::coins_won);
}

void ArenaCrowd::start() {
  standing_.reserve(64);
  if (ArenaSpawner* s = Spawner.get()) {
    // The callback is stored in the spawner and may outlive this component, so it holds a handle
    // and not a bare pointer.
    eng::Ref<ArenaCrowd> self(this);
    s->on_spawned = [self](eng::GameObject& enemy) {
      if (ArenaCrowd* c = self.get()) c->count(enemy);
    };
  }
  refresh();
}

void ArenaCrowd::count(eng::GameObject& enemy) {
  standing_.emplace_back(&enemy);
  ++Appeared;
  refresh();  // at once, so the schedule's next step already sees a full arena
}

void ArenaCrowd::update() { refresh(); }

void ArenaCrowd::refresh() {
  // A removed enemy (fallen out of the world) leaves uncounted; a switched-off one was beaten.
  std::erase_if(standing_, [this](const eng::Ref<eng::GameObject>& o) {
    if (!o) return true;
    if (o->active_in_hierarchy()) return false;
    // Counted once per enemy, because it leaves the list in the same step.
    ++Defeated;
    return true;
  });
  Standing = static_cast<int>(standing_.size());
  // With Limit 5 the fifth standing enemy switches the marker on, and the first refresh that finds
  // four switches it off.
  if (eng::GameObject* m = Marker.get()) m->set_active(Standing >= Limit);
  show();
}

void ArenaCrowd::show() {
  const float won = coins_won();
  // The shown values start at -1, so a first total of 0 is still written.
  if (won != shown_coins_) {
    shown_coins_ = won;
    show_coins(CoinsText, won);
  }
  if (Defeated != shown_beaten_) {
    shown_beaten_ = Defeated;
    if (eng::Text* t = BeatenText.get()) t->set_text("Beaten " + std::to_string(Defeated));
  }
}

// At the default rates, 8 enemies appeared and 3 beaten make 3 * 5 + 8 * 1 = 23 coins.
float ArenaCrowd::coins_won() const { return Defeated * KillCoins + Appeared * WaveCoins; }

}  // namespace game
