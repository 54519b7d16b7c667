/*
 * Turns changes in health into a blink, a sound and, on a hero's death, a camera shake. Nothing
 * reports hits to it: update reads the health each frame and compares it with the reading kept in
 * last_, so it sees only the net change between two frames. A change starts the blink through
 * flash, and show_flash then advances it in the same update. saved_ holds the tint to return to.
 */
#include "game/combat/HitFeedback.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/slider.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/run/Damage.hpp"

namespace game {

namespace {
constexpr eng::Color hit_tint{1, 0.25f, 0.25f, 1};
constexpr float blink_period = 0.1f;  // red for half of it, the sprite's own tint for the other half
}  // namespace

ENG_DESCRIBE(HitFeedback) {
  c.field("Sprite", &HitFeedback::Sprite)
      .field("HurtSound", &HitFeedback::HurtSound)
      .field("DeathSound", &HitFeedback::DeathSound)
      .field("HealthBar", &HitFeedback::HealthBar)
      .field("FlashSeconds", &HitFeedback::FlashSeconds)
      .field("DeathFlashSeconds", &HitFeedback::DeathFlashSeconds)
      .op("Flash", &HitFeedback::Flash);
}

// Looks for the hero's health first and an enemy's only without it, and searches again on each
// call until one is found. With neither, known stays false and update compares nothing.
HitFeedback::Health HitFeedback::read() const {
  if (!hero_ && !enemy_) {
    hero_ = object().get_component<Damage>();
    if (!hero_) enemy_ = object().get_component<EnemyHealth>();
  }
  if (const Damage* hero = hero_.get()) return {hero->currenthealth, hero->maxhealth, hero->deaths(), true};
  if (const EnemyHealth* enemy = enemy_.get()) return {enemy->currenthealth, enemy->maxhealth, 0, true};
  return {};
}

void HitFeedback::start() {
  if (!Sprite) Sprite = object().get_component<eng::SpriteRenderer>();
  last_ = read();
  if (eng::SpriteRenderer* s = Sprite.get()) saved_ = s->color();
}

void HitFeedback::update() {
  const Health h = read();
  if (h.known && last_.known) {
    // Tested before the loss of health, so a death does not also play the hurt sound. Enemies
    // report 0 deaths and never come this way.
    if (h.deaths > last_.deaths) {
      flash(DeathFlashSeconds);
      if (eng::AudioSource* s = DeathSound.get()) s->play();
      if (eng::GameObject* camera = scene().find_with_tag(tags::MainCamera))
        if (auto* anim = camera->get_component<eng::Animator>()) anim->set_trigger(anim::SpikesShake2);
    } else if (h.now < last_.now) {
      flash(FlashSeconds);
      if (eng::AudioSource* s = HurtSound.get()) s->play();
    }
  }
  last_ = h;
  // The clamp matters for an enemy at full health, which can sit one regeneration tick above its
  // maximum.
  if (eng::Slider* bar = HealthBar.get())
    bar->set_value(h.full > 0 ? std::clamp(h.now / h.full, 0.f, 1.f) : 0.f);
  show_flash(time().delta());
}

void HitFeedback::Flash() {
  flash(FlashSeconds);
  if (eng::AudioSource* s = HurtSound.get()) s->play();
}

void HitFeedback::flash(float seconds) {
  eng::SpriteRenderer* s = Sprite.get();
  if (!s) return;
  // Saved only when no blink is running; during one the sprite may be red, and red would become
  // the tint to return to.
  if (!flashing()) saved_ = s->color();
  // A shorter blink never cuts a longer one: a hit 0.2 s into a 0.8 s death blink leaves the
  // remaining 0.6 s.
  flash_left_ = std::max(flash_left_, seconds);
  flash_age_ = 0;
}

void HitFeedback::show_flash(float dt) {
  eng::SpriteRenderer* s = Sprite.get();
  if (!s || !flashing()) return;
  // Another behaviour that tints the sprite meanwhile (the revive's half transparency) wins.
  const eng::Color shown = s->color();
  // Alpha is left out of the red test because the blink paints red with the sprite's own alpha.
  const bool ours = shown == saved_ || (shown.r == hit_tint.r && shown.g == hit_tint.g && shown.b == hit_tint.b);
  if (!ours) saved_ = shown;
  flash_left_ -= dt;
  flash_age_ += dt;
  if (flash_left_ <= 0) {
    flash_left_ = 0;
    s->set_color(saved_);
    return;
  }
  // With a period of 0.1 s, an age of 0.03 shows red, 0.07 the saved tint, and 0.12 red again.
  const bool red = std::fmod(flash_age_, blink_period) < blink_period / 2;
  s->set_color(red ? eng::Color{hit_tint.r, hit_tint.g, hit_tint.b, saved_.a} : saved_);
}

}  // namespace game
