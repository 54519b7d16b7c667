#include "game/player/SpriteAfterImage.hpp"

#include <algorithm>

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

ENG_DESCRIBE(SpriteAfterImage) {
  using S = SpriteAfterImage;
  c.field("finalColor", &S::finalColor)
      .field("trailLifetime", &S::trailLifetime)
      .field("distancePerSpawn", &S::distancePerSpawn)
      .field("spawnOnStart", &S::spawnOnStart)
      .field("mainSpriteRenderer", &S::mainSpriteRenderer)
      .field("readyObjects", &S::readyObjects)
      .field("distanceTraveledSinceLastSpawn", &S::distanceTraveledSinceLastSpawn)
      .field("lastSpawnPosition", &S::lastSpawnPosition)
      .field("initialColor", &S::initialColor);
}

void SpriteAfterImage::on_enable() {
  if (mainSpriteRenderer) initialColor = mainSpriteRenderer->color();

  // The pool of the previous enabling is replaced; its sprites still waiting there would otherwise
  // stay behind as hidden children of the hero, one set per dash. Sprites still fading join the
  // new pool when their fade ends.
  for (const auto& old : readyObjects)
    if (eng::SpriteRenderer* s = old.get()) scene().destroy(s->object());
  readyObjects.clear();
  for (int i = 0; i < spawnOnStart; ++i) readyObjects.push_back(makeSpriteObject());

  start_routine(trail());
}

eng::Ref<eng::SpriteRenderer> SpriteAfterImage::makeSpriteObject() {
  eng::GameObject& o = scene().create_object(std::string(names::TrailSprite), &object());
  auto& sprite = o.add_component<eng::SpriteRenderer>();
  o.set_local_position({0, 0});
  o.set_active(false);
  return eng::Ref<eng::SpriteRenderer>(&sprite);
}

void SpriteAfterImage::rest(eng::SpriteRenderer& sprite) {
  eng::GameObject& o = sprite.object();
  o.set_active(false);
  sprite.set_color(initialColor);
  o.set_parent(&object(), false);
  o.set_local_scale({1, 1});
  o.set_local_position({0, 0});
}

void SpriteAfterImage::resetObject(eng::SpriteRenderer& sprite) {
  rest(sprite);
  readyObjects.emplace_back(&sprite);
}

void SpriteAfterImage::cleanUp() {
  // Refs to sprites removed meanwhile read as empty; they are simply skipped.
  if (static_cast<int>(readyObjects.size()) > spawnOnStart) {
    for (const auto& r : readyObjects)
      if (eng::SpriteRenderer* s = r.get()) scene().destroy(s->object());
    readyObjects.clear();
  } else {
    for (const auto& r : readyObjects)
      if (eng::SpriteRenderer* s = r.get()) rest(*s);
  }
}

eng::Routine SpriteAfterImage::trail() {
  // The routine belongs to the hero object, so it outlives this component's disabling and notices
  // it here on its next frame.
  for (;;) {
    if (!enabled()) {
      cleanUp();
      co_return;
    }
    const eng::Vec2 here = object().position();
    distanceTraveledSinceLastSpawn = eng::distance(lastSpawnPosition, here);
    if (distanceTraveledSinceLastSpawn > distancePerSpawn) {
      std::erase_if(readyObjects, [](const eng::Ref<eng::SpriteRenderer>& r) { return !r; });
      if (readyObjects.empty()) readyObjects.push_back(makeSpriteObject());
      eng::Ref<eng::SpriteRenderer> ref = readyObjects.front();
      eng::SpriteRenderer& copy = *ref;
      if (const eng::SpriteRenderer* main = mainSpriteRenderer.get()) {
        copy.set_sprite(main->current_sprite());
        // What a sprite asset carries with it elsewhere: its pivot and its pixel density.
        copy.pivot = main->pivot;
        copy.pixels_per_unit = main->pixels_per_unit;
        copy.sorting_layer = main->sorting_layer;
        copy.order = main->order - 1;  // just behind the hero
      }
      eng::GameObject& o = copy.object();
      o.set_parent(nullptr, true);  // stays where the hero is now
      if (mainSpriteRenderer) o.set_local_scale(mainSpriteRenderer->object().lossy_scale());
      o.set_active(true);
      start_routine(fadeOut(ref));
      readyObjects.erase(readyObjects.begin());
      distanceTraveledSinceLastSpawn = 0;
      lastSpawnPosition = here;
    }
    co_await eng::next_frame();
  }
}

eng::Routine SpriteAfterImage::fadeOut(eng::Ref<eng::SpriteRenderer> sprite) {
  float elapsed = 0;
  while (elapsed < trailLifetime) {
    eng::SpriteRenderer* s = sprite.get();
    if (!s) co_return;
    s->set_color(eng::lerp(initialColor, finalColor, elapsed / trailLifetime));
    elapsed += time().frame_delta;
    co_await eng::next_frame();
  }
  if (eng::SpriteRenderer* s = sprite.get()) resetObject(*s);
}

}  // namespace game
