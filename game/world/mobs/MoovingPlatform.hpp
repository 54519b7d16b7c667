#pragma once
// A platform that shuttles left and right between two x positions. Its x is measured in its
// parent's frame, so a platform inside a course section keeps to its stretch of that section
// wherever the section was placed (on its own in a scene, that is the world x). Bodies standing
// on it ride along.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Rigidbody2D;
}

namespace game {

class MoovingPlatform : public eng::Component {
  ENG_COMPONENT(MoovingPlatform)
 public:
  // 86 m, 110 m and 5 m/s at 12.5 units a metre.
  float Start = 1075;
  float End = 1375;
  float moveSpeed = 62.5f;
  bool moveRight = true;

  void update() override;
  void on_collision_enter(eng::Collider2D& other) override;
  void on_collision_exit(eng::Collider2D& other) override;

 private:
  struct Rider {
    eng::Ref<eng::Rigidbody2D> body;
    int contacts = 0;
  };
  void carry(float dx);
  std::vector<Rider> riders_;
};

}  // namespace game
