#pragma once
// Box2D 2.4 times every step for its profile (b2World::GetProfile): some forty clock reads a step,
// a tenth of a headless run, for figures the game never reads. On the desktop the build replaces
// the library's three timer functions with ones that read no clock (box2d_timers.cpp); Box2D's
// profile then reads all zeros. Nothing else changes: the timer's readings never reach the physics.
namespace eng {

// Whether this build replaced them (CMake's VOSKARI_BOX2D_TIMERS=OFF, the desktop's default).
bool box2d_timers_off();

}  // namespace eng
