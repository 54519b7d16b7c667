#pragma once
// A health bar that floats over its enemy in the world. The bar's Slider holds the value; the
// slider's `fill` is a world sprite (pivot at its left edge) stretched along x to the value, since
// a world object has no rect transform for the slider to stretch.
namespace eng {
class GameObject;
class Slider;
}  // namespace eng

namespace game {

// Sets the slider's value and stretches a world-sprite fill to it.
void show_on_bar(eng::Slider& slider, float value);

// The bar is a child of an enemy that turns and mirrors itself toward its target; the bar stays
// upright and reads left to right whichever way the enemy faces.
void keep_level(eng::GameObject& bar);

}  // namespace game
