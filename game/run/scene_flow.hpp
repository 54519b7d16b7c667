#pragma once
// Where the run screen's buttons and triggers leave to. With the run screen's loader (SceneLoaderOLD
// on the object tagged "Canvas") and a scene list, the scene loads by build index in the background
// behind the loading screen; without them it is a plain change of scene at the end of the frame. A
// scene the content lacks is reported on standard error and the game stays put.
#include <string_view>

namespace eng {
class Component;
}

namespace game {

// The scene with this build index: 2 the stats screen after a run, 3 the tutorial. The time scale
// goes back to 1, so a scene asked for while paused starts running.
void load_build_index(eng::Component& from, int index);
// The menu (or, without a menu scene, the run's own opening menu) and a fresh run.
void load_menu(eng::Component& from);
void load_run(eng::Component& from);

}  // namespace game
