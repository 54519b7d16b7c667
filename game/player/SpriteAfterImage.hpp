#pragma once
// The dash's after-image trail: while enabled, drops a copy of the hero's current sprite each time
// the hero has moved a little, and fades each copy out. Copies are pooled as hidden children of
// the hero ("TrailSprite" objects) and reused.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"

namespace eng {
class SpriteRenderer;
}

namespace game {

class SpriteAfterImage : public eng::Component {
  ENG_COMPONENT(SpriteAfterImage)
 public:
  eng::Color finalColor{0, 0, 0, 0};
  float trailLifetime = 0.25f;
  float distancePerSpawn = 0.1f;
  int spawnOnStart = 0;
  eng::Ref<eng::SpriteRenderer> mainSpriteRenderer;
  std::vector<eng::Ref<eng::SpriteRenderer>> readyObjects;
  float distanceTraveledSinceLastSpawn = 0;
  eng::Vec2 lastSpawnPosition{0, 0};  // the plane's x and y; the view axis plays no part
  eng::Color initialColor;

  void on_enable() override;

 private:
  eng::Ref<eng::SpriteRenderer> makeSpriteObject();
  void resetObject(eng::SpriteRenderer& sprite);
  void rest(eng::SpriteRenderer& sprite);  // hidden, initial colour, under the hero at zero
  void cleanUp();
  eng::Routine trail();
  eng::Routine fadeOut(eng::Ref<eng::SpriteRenderer> sprite);
};

}  // namespace game
