#include "game/world/hazards/Spike.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/run/Damage.hpp"
#include "game/world/hazards/spike_break.hpp"

namespace game {

namespace {
constexpr float spike_damage = 1;            // all of the hero's health
constexpr int escape_chance_per_level = 20;  // percent per dash-tree level
constexpr int crystal_drop_level = 3;        // leaf upgrades from which a broken spike drops crystals
constexpr int ruby_drop_level = 5;           // ... and may drop a ruby
constexpr float crystal_chance = 40;         // percent, per roll
constexpr float ruby_chance = 5;
}  // namespace

ENG_DESCRIBE(Spike) {
  c.field("DestroyAnim", &Spike::DestroyAnim)
      .field("SelfPreservation", &Spike::SelfPreservation)
      .field("LeafUpgrades", &Spike::LeafUpgrades)
      .field("Crystal1", &Spike::Crystal1)
      .field("Crystal2", &Spike::Crystal2)
      .field("Crystal3", &Spike::Crystal3)
      .field("Ruby", &Spike::Ruby);
}

void Spike::on_trigger_enter(eng::Collider2D& other) {
  eng::GameObject& o = other.object();
  if (o.compare_tag(tags::Player))
    touched_by_hero(o);
  else if (o.compare_tag(tags::PlayersDash) || o.compare_tag(tags::EnemyDestroyer))
    Break();
}

void Spike::touched_by_hero(eng::GameObject& hero) {
  SelfPreservation = engine().prefs().get<int>(keys::SelfPreservation, 0);
  const float r = engine().random().unit();
  const eng::GameObject* tagged = scene().find_with_tag(tags::Player);
  PlatformerCharacter2D* controller = tagged ? tagged->get_component<PlatformerCharacter2D>() : nullptr;
  // The escape dash: 20 % per level, certain at level 5, never without energy.
  if (SelfPreservation >= 1 && controller && controller->CurrentEnergy > 0 &&
      static_cast<float>(SelfPreservation * escape_chance_per_level) >= 100 * r) {
    controller->Dash();
    return;
  }
  if (Damage* health = hero.get_component<Damage>()) health->ChangeHealth(-spike_damage);
}

void Spike::Break() {
  // A dash and a breaker touching in the same step break it once.
  if (object().removal_pending()) return;
  LeafUpgrades = engine().prefs().get<int>(keys::LeafUpgrades, LeafUpgrades);
  show_spike_break(*this, DestroyAnim);
  if (LeafUpgrades >= crystal_drop_level) {
    drop(Crystal1, 70, crystal_chance);
    drop(Crystal2, 60, crystal_chance);
    drop(Crystal3, 50, crystal_chance);
    drop(Crystal1, 40, crystal_chance);
    drop(Crystal2, 30, crystal_chance);
    if (LeafUpgrades >= ruby_drop_level) drop(Ruby, 20, ruby_chance);
  }
  scene().destroy(object());
}

// One roll: a fresh draw each time, so the rolls are independent. The drops stack above the
// spike, 20 to 70 units up: our spikes stand on the ground, and drops below them would be buried
// in it where no hero can reach them.
void Spike::drop(const eng::Template* t, float above, float chance) {
  if (!(100 * engine().random().unit() < chance)) return;
  if (!t) return;  // a course that sets no drop templates drops nothing
  const eng::Vec2 p = object().position();
  scene().try_instantiate(*t, {p.x, p.y + above}, 0);
}

}  // namespace game
