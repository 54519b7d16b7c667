#include "engine/physics/box2d_timers.hpp"

#ifdef VOSKARI_BOX2D_TIMERS_OFF
#include <box2d/b2_timer.h>

// These take the place of the definitions in Debian's libbox2d.so (b2_timer.cpp of Box2D 2.4.1):
// the library calls its timer through the dynamic linker, which binds such a call to the
// program's own definition of the same function. The test Box2DTimers.ReadNoClock checks that it
// still does; if a later libbox2d stopped it, that test fails and the game runs as before, only
// slower. The web build links Box2D statically and keeps the library's own (this file's
// definitions are left out there).
b2Timer::b2Timer() {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0; }

namespace eng {
bool box2d_timers_off() { return true; }
}  // namespace eng
#else
namespace eng {
bool box2d_timers_off() { return false; }
}  // namespace eng
#endif
