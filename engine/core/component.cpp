/*
 * Reaches the scene, engine and clock through the owning object, which must be set first, and
 * passes delayed calls and routines on to the scene.
 */
#include "engine/core/component.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace eng {

Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }
const Time& Component::time() const { return engine().time(); }

bool Component::active_and_enabled() const { return enabled_ && object_ && object_->active_in_hierarchy(); }

void Component::set_enabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  // On an inactive object only the flag changes; no hook runs here.
  if (!object_ || !object_->live_ || !object_->active_in_hierarchy()) return;
  if (e && !live_) {
    // Set before the hook, so a component that disables itself inside on_enable() still gets its
    // on_disable().
    live_ = true;
    on_enable();
    if (!started_) scene().queue_start(*this);
  } else if (!e && live_) {
    live_ = false;
    on_disable();
  }
}

void Component::invoke(std::string_view name, float delay) {
  // Looked up now, so a wrong name throws at the call and not after the delay.
  const OperationInfo* op = class_info().operation(name);
  if (!op)
    throw std::logic_error("invoke: " + class_info().name + " has no operation '" + std::string(name) + "'");
  scene().schedule_call(*this, *op, delay);
}

void Component::cancel_invokes() { scene().cancel_calls(*this); }

void Component::start_routine(Routine r) { scene().start_routine(object(), std::move(r)); }

}  // namespace eng
