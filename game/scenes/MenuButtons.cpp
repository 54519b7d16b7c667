/*
 * Gives each scene button its target scene name; the sprite swap and the scene request are in the
 * MenuSceneButton base. ButtonQUIT stands apart: it finds its sound in awake and closes the
 * program from its click.
 */
#include "game/scenes/MenuButtons.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

namespace {
// The click is short; the window stays this long so that it is heard before it closes.
constexpr float quit_after_click_seconds = 0.15f;
}  // namespace

// Down and Up are inherited, so their plain member pointers have the type of the base class; the
// casts turn them into pointers to members of the described class.
ENG_DESCRIBE(ButtonPLAY) {
  c.field("Down", static_cast<eng::SpriteRef ButtonPLAY::*>(&ButtonPLAY::Down))
      .field("Up", static_cast<eng::SpriteRef ButtonPLAY::*>(&ButtonPLAY::Up));
}
ENG_DESCRIBE(ButtonSHOP) {
  c.field("Down", static_cast<eng::SpriteRef ButtonSHOP::*>(&ButtonSHOP::Down))
      .field("Up", static_cast<eng::SpriteRef ButtonSHOP::*>(&ButtonSHOP::Up));
}
ENG_DESCRIBE(ButtonSTATS) {
  c.field("Down", static_cast<eng::SpriteRef ButtonSTATS::*>(&ButtonSTATS::Down))
      .field("Up", static_cast<eng::SpriteRef ButtonSTATS::*>(&ButtonSTATS::Up));
}
ENG_DESCRIBE(ButtonQUIT) { c.field("LeavesSource", &ButtonQUIT::LeavesSource); }
ENG_DESCRIBE(BUT) {}

std::string_view ButtonPLAY::target_scene() const { return scenes::Game; }
std::string_view ButtonSHOP::target_scene() const { return scenes::MainShop; }
std::string_view ButtonSTATS::target_scene() const { return scenes::Stats; }

void ButtonQUIT::awake() {
  if (eng::GameObject* hit = scene().find(names::HitSound)) LeavesSource = hit->get_component<eng::AudioSource>();
}

// Without a sound there is nothing to wait for, so the quit is requested at once.
void ButtonQUIT::on_pointer_click() {
  if (eng::AudioSource* s = LeavesSource.get()) {
    s->play();
    start_routine(Quit());
  } else {
    engine().request_quit();
  }
}

eng::Routine ButtonQUIT::Quit() {
  co_await eng::wait_real_seconds(quit_after_click_seconds);
  engine().request_quit();
}

}  // namespace game
