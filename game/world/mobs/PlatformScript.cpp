/*
 * Three trigger components switch a solid collider off on entry and on again afterwards. They
 * differ in whom they open for, recognised by a Damage component or by tag, and in when they
 * close: PlatformScript does it directly in its exit callback, while the other two schedule
 * EnableCollider() by name. All the switching goes through set_solid().
 */
#include "game/world/mobs/PlatformScript.hpp"

#include "engine/core/describe.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/run/Damage.hpp"

namespace game {

namespace {
constexpr float close_after = 0.2f;

// An empty reference is skipped, so a PassThrought without a colEnemy still works with col alone.
void set_solid(const eng::Ref<eng::Collider2D>& c, bool on) {
  if (eng::Collider2D* col = c.get()) col->set_enabled(on);
}
}  // namespace

ENG_DESCRIBE(PlatformScript) { c.field("col", &PlatformScript::col); }

// The op entry publishes EnableCollider under a name, which the delayed call in on_trigger_exit()
// relies on.
ENG_DESCRIBE(PassThrought) {
  c.field("col", &PassThrought::col)
      .field("colEnemy", &PassThrought::colEnemy)
      .op("EnableCollider", &PassThrought::EnableCollider);
}

ENG_DESCRIBE(PassThroughtForEnemies) {
  c.field("col", &PassThroughtForEnemies::col).op("EnableCollider", &PassThroughtForEnemies::EnableCollider);
}

void PlatformScript::on_trigger_enter(eng::Collider2D& other) {
  if (other.object().get_component<Damage>()) set_solid(col, false);
}

// Filtered like the entry, so an object without Damage leaving the trigger does not close the
// platform on a hero still inside.
void PlatformScript::on_trigger_exit(eng::Collider2D& other) {
  if (other.object().get_component<Damage>()) set_solid(col, true);
}

void PassThrought::on_trigger_enter(eng::Collider2D& other) {
  if (!other.object().compare_tag(tags::Player)) return;
  set_solid(col, false);
  set_solid(colEnemy, false);
}

void PassThrought::on_trigger_exit(eng::Collider2D&) { invoke(calls::EnableCollider, close_after); }

void PassThrought::EnableCollider() {
  set_solid(col, true);
  set_solid(colEnemy, true);
}

void PassThroughtForEnemies::on_trigger_enter(eng::Collider2D& other) {
  if (other.object().compare_tag(tags::Enemy)) set_solid(col, false);
}

void PassThroughtForEnemies::on_trigger_exit(eng::Collider2D&) { invoke(calls::EnableCollider, close_after); }

void PassThroughtForEnemies::EnableCollider() { set_solid(col, true); }

}  // namespace game
