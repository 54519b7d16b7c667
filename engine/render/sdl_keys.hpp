#pragma once
#include <SDL_keycode.h>

#include "engine/input/keys.hpp"

namespace eng {

// The engine key for an SDL key code; Key::unknown for keys the game does not use.
// The phone's back button counts as escape.
Key key_from_sdl(SDL_Keycode code);

}  // namespace eng
