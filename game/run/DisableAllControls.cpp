#include "game/run/DisableAllControls.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/game_object.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/run/scene_flow.hpp"

namespace game {

namespace {
constexpr float load_delay = 5;

void hide(const eng::Ref<eng::GameObject>& o) {
  if (o) o->set_active(false);
}
}  // namespace

ENG_DESCRIBE(DisableAllControls) {
  using D = DisableAllControls;
  c.field("Camera", &D::Camera)
      .field("Jump", &D::Jump)
      .field("Slide", &D::Slide)
      .field("Dash", &D::Dash)
      .field("Skip", &D::Skip)
      .op("LoadShop", &D::LoadShop);
}

void DisableAllControls::on_trigger_enter(eng::Collider2D&) {
  // The camera stays where it is and the hero runs on out of the picture.
  if (eng::GameObject* camera = Camera.get()) camera->set_parent(nullptr, /*keep_world_position=*/true);
  hide(Jump);
  hide(Slide);
  hide(Dash);
  hide(Skip);
  invoke(calls::LoadShop, load_delay);
}

void DisableAllControls::LoadShop() { load_build_index(*this, scenes::StatsAfterRun); }

}  // namespace game
