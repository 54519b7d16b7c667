#pragma once
// Where the run screen's buttons and triggers leave to: for now a plain change of scene at the end of
// the frame, by the build index of the scene list (content/settings/scenes.json) or by name; the
// loaders with a progress bar take these over. A scene the content lacks is reported on standard
// error and the game stays put.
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
