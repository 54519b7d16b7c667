#include "game/world/DestroyInXSeconds.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

ENG_DESCRIBE(DestroyInXSeconds) {
  c.field("DestroyAfter", &DestroyInXSeconds::DestroyAfter).op("Destroy", &DestroyInXSeconds::Destroy);
}

// A delayed call rather than a routine: it still runs if the object is hidden meanwhile.
void DestroyInXSeconds::awake() { invoke(calls::Destroy, DestroyAfter); }

void DestroyInXSeconds::Destroy() { scene().destroy(object()); }

}  // namespace game
