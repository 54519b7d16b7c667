#pragma once
// What the loaders with a loading screen share: the bar and the percentage for a load's progress,
// and the routine that keeps them moving until the load is done.
#include <string>

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace eng {
class Component;
class GameObject;
class Slider;
class Text;
}  // namespace eng

namespace game {

// A load is built at 0.9 of its progress; from there the bar is full.
constexpr float load_progress_full = 0.9f;

struct LoadingDisplay {
  float bar = 0;      // 0 … 1
  float percent = 0;  // bar × 100
  std::string text;   // the percentage as a whole number, then "%"
};
LoadingDisplay loading_display(float load_progress);

// The loading screen's parts, as each loader's fields hold them.
struct LoadingScreenParts {
  eng::Ref<eng::GameObject>* loadingScreen;
  eng::Ref<eng::Slider>* slider;
  eng::Ref<eng::Text>* progText;
  float* lol;
};

// Starts the background load of the scene with this build index on `loader`'s object and shows its
// progress every frame on `parts` (when `parts.loadingScreen` is set) until the load is done.
// `before_screen` runs once the load has begun, before the screen is shown (a loader that resets
// the time scale). An index with no scene is reported by the engine; nothing is shown then. A load
// that fails takes the loading screen away again, so the game is left as it was.
eng::Routine load_with_progress(eng::Component& loader, int sceneIndex, LoadingScreenParts parts, bool old_style);

}  // namespace game
