#pragma once
// The ranges every value must keep to before it reaches the simulation. Data and scripts are
// checked against them when read; the physics adapter holds to them for values made at run time.
// In Box2D terms (100 units a metre) the world is ±100 km and a shape at most 1 km across: far
// beyond any course, well inside what Box2D's float maths handles.
namespace eng::limits {

constexpr float value = 1e9f;     // any number field without a narrower range
constexpr float world = 1e7f;     // a coordinate, in units
constexpr float extent = 1e5f;    // a shape's size or offset, in units
constexpr float rotation = 1e6f;  // degrees
constexpr float scale = 1e4f;     // an object's scale, either way
constexpr float speed = 1e6f;     // units per second
constexpr float gravity = 1e5f;   // units per second squared, per axis
constexpr float gravity_scale = 1e4f;
constexpr float mass_min = 1e-4f;
constexpr float mass_max = 1e6f;

}  // namespace eng::limits
