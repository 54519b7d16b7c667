/*
 * Gives the save its starting health, energy and damage when base health reads as 0, then shows
 * the three as whole numbers. awake() seeds and start() displays, so the texts already show the
 * seeded values.
 */
#include "game/progression/stats_screen/BaseStatsSettler.hpp"

#include <cstdio>
#include <string>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"

namespace game {

ENG_DESCRIBE(BaseStatsSettler) {
  c.field("BaseHealth", &BaseStatsSettler::BaseHealth)
      .field("BaseEnergy", &BaseStatsSettler::BaseEnergy)
      .field("BaseDamage", &BaseStatsSettler::BaseDamage)
      .field("BaseHealthT", &BaseStatsSettler::BaseHealthT)
      .field("BaseEnergyT", &BaseStatsSettler::BaseEnergyT)
      .field("BaseDamageT", &BaseStatsSettler::BaseDamageT);
}

void BaseStatsSettler::awake() {
  eng::PrefStore& p = engine().prefs();
  BaseHealth = p.get<float>(keys::BaseHealth, BaseHealth);
  BaseEnergy = p.get<float>(keys::BaseEnergy, BaseEnergy);
  BaseDamage = p.get<float>(keys::BaseDamage, BaseDamage);
  // Health alone decides: when it is 0, energy and damage are overwritten too, whatever they held.
  if (BaseHealth == 0) {
    // All three together, as one set of starting values; the fields keep what was read.
    p.set<float>(keys::BaseHealth, seeded_health);
    p.set<float>(keys::BaseEnergy, seeded_energy);
    p.set<float>(keys::BaseDamage, seeded_damage);
  }
}

void BaseStatsSettler::start() {
  const eng::PrefStore& p = engine().prefs();
  auto show = [&](const eng::Ref<eng::Text>& t, const eng::FloatKey& key) {
    char buf[32];
    // Reads the save again because the fields still hold the values from before seeding. The
    // format rounds, so 102.6 shows as "103".
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(p.get<float>(key, 0.f)));
    if (eng::Text* text = t.get()) text->set_text(buf);
  };
  show(BaseHealthT, keys::BaseHealth);
  show(BaseEnergyT, keys::BaseEnergy);
  show(BaseDamageT, keys::BaseDamage);
}

}  // namespace game
