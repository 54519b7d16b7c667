#pragma once
// Gives a platform one of several looks when it is created: nine candidate sprites
// (RandomPlatformSpawn) or three (RandomPlatformSpawn3), tried in order at `Chance` percent each,
// the last taken when none passes. The platform keeps its collider; the looks share its size.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/sprite_ref.hpp"

namespace eng {
class SpriteRenderer;
}

namespace game {

// Sets the chosen look on the renderer; the choice (0-based), or -1 without renderer or sprites.
int pick_platform_look(eng::Component& self, eng::SpriteRenderer* renderer, const std::vector<eng::SpriteRef>& looks,
                       float chance);

class RandomPlatformSpawn : public eng::Component {
  ENG_COMPONENT(RandomPlatformSpawn)
 public:
  static constexpr int looks = 9;
  eng::Ref<eng::SpriteRenderer> spriteRenderer;
  float Chance = 11;                    // percent
  std::vector<eng::SpriteRef> Sprites;  // first to ninth

  void awake() override;
};

class RandomPlatformSpawn3 : public eng::Component {
  ENG_COMPONENT(RandomPlatformSpawn3)
 public:
  static constexpr int looks = 3;
  eng::Ref<eng::SpriteRenderer> spriteRenderer;
  float Chance = 34;                    // percent
  std::vector<eng::SpriteRef> Sprites;  // first to third

  void awake() override;
};

}  // namespace game
