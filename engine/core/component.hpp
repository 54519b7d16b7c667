#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/fields.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace eng {

class Collider2D;
class Engine;
class GameObject;
class Scene;
struct Time;

// A component lives on one object. Behaviours are components with game code; they override the
// hooks they need. Lifecycle: awake, on_enable, start (before the first frame), then every frame
// update and every physics step fixed_update, contact callbacks, on_disable, on_destroy.
class Component {
 public:
  virtual ~Component() = default;
  virtual const ClassInfo& class_info() const = 0;

  GameObject& object() const { return *object_; }
  Scene& scene() const;
  Engine& engine() const;
  const Time& time() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool e);
  bool active_and_enabled() const;  // enabled and its object active in the hierarchy

  // Runs the operation registered under `name` after `delay` seconds of scaled time. The call
  // still runs while this component is disabled; it is dropped if the object is removed.
  // An unknown name is a programming error and throws std::logic_error.
  void invoke(std::string_view name, float delay);
  void cancel_invokes();
  // Starts a routine owned by this component's object; it runs at once up to its first wait.
  void start_routine(Routine r);

  LifeToken& life_token() { return life_; }

  // Hooks.
  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  // The defaults note that the class has none of its own, so the scene stops calling them.
  virtual void update() { no_update_ = true; }
  virtual void fixed_update() { no_fixed_update_ = true; }
  virtual void on_disable() {}
  virtual void on_destroy() {}
  virtual void on_trigger_enter(Collider2D& other) {}
  virtual void on_trigger_exit(Collider2D& other) {}
  virtual void on_collision_enter(Collider2D& other) {}
  virtual void on_collision_exit(Collider2D& other) {}
  // Pointer events on this object's UI element (or world-space button).
  virtual void on_pointer_down() {}
  virtual void on_pointer_up() {}
  virtual void on_pointer_click() {}
  // The object's transform was set by code (not by the physics step). Only a class that calls
  // hear_transform_changes() in its constructor is told: a moved object whose subtree holds none
  // is not walked at all.
  virtual void on_transform_changed() {}
  // The object's tag or layer changed.
  virtual void on_layer_changed() {}

 protected:
  void hear_transform_changes() { hears_transform_ = true; }

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* object_ = nullptr;
  LifeToken life_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;      // on_enable has run and on_disable has not
  bool started_ = false;
  bool start_queued_ = false;
  bool no_update_ = false;        // update() is the default: nothing to call each frame
  bool no_fixed_update_ = false;  // likewise fixed_update() each physics step
  bool hears_transform_ = false;  // see on_transform_changed
  // Its place in the scene's update lists: its object's place among the scene's objects, then
  // its own among the object's components (the order the scene has always called them in).
  uint64_t object_order_ = 0;
  uint32_t index_ = 0;
};

}  // namespace eng

#define ENG_COMPONENT(T)                                                     \
 public:                                                                     \
  static const ::eng::ClassInfo& static_info();                              \
  const ::eng::ClassInfo& class_info() const override { return static_info(); }
