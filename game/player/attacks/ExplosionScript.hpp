#pragma once
// An explosion: its collider hurts for half a second, from 0.3 s after it appears; the object goes
// after DestroyAfter seconds. Its sound stays silent while sounds are muted.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class AudioSource;
class Collider2D;
}  // namespace eng

namespace game {

class ExplosionScript : public eng::Component {
  ENG_COMPONENT(ExplosionScript)
 public:
  float DestroyAfter = 0.8f;
  eng::Ref<eng::Collider2D> col;     // own collider, taken at creation
  int MuteSound = 0;                 // copy of the key MuteSound
  eng::Ref<eng::AudioSource> Sound;  // own source, taken at creation

  void DestroyObject();
  void OnCollider();
  void OffCollider();

  void awake() override;
};

}  // namespace game
