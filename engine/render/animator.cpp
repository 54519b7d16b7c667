/*
 * Runs a state machine over named parameters and shows the frame the current state has reached.
 * update() scales the frame time and hands it to step(), which advances the state's clock, takes
 * at most one transition accepted by holds(), and ends in show_frame(). The controller data is
 * shared and const, while parameter values, state, time and frame belong to each animator. The
 * controller field can be replaced directly, so the public calls that change this state run
 * ensure() before they do.
 */
#include "engine/render/animator.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace eng {

using Ctrl = AnimationController;

namespace {
std::shared_ptr<const Ctrl> load_named(Engine& e, std::string_view name, std::string& error) {
  return load_animation_controller(e.options().content_dir / "animations", name, atlas_for(e), error);
}
}  // namespace

void FieldTraits<ControllerRef>::load(ControllerRef& v, const nlohmann::json& j, const LoadContext& c) {
  if (j.is_null()) {
    v = ControllerRef{};
    return;
  }
  if (!j.is_string()) c.fail(std::string("expected an animation name or null, got ") + j.type_name());
  std::string error;
  auto data = load_named(*c.engine, j.get<std::string>(), error);
  if (!data) c.fail(error);
  v.name = j.get<std::string>();
  v.data = std::move(data);
}

// A name whose data is not loaded is written as null, so the dump shows only an animation that can
// play.
void FieldTraits<ControllerRef>::dump(const ControllerRef& v, nlohmann::json& out) {
  out = v.data ? nlohmann::json(v.name) : nlohmann::json(nullptr);
}

void FieldTraits<AnimatorParameters>::dump(const AnimatorParameters& v, nlohmann::json& out) {
  out = nlohmann::json::object();
  const Ctrl* c = v.animator ? v.animator->controller.data.get() : nullptr;
  if (!c) return;
  const std::vector<float>& values = v.animator->parameter_values();
  for (size_t i = 0; i < c->parameters.size(); ++i) {
    const Ctrl::Parameter& p = c->parameters[i];
    // The value list is empty until ensure() has run, and the file's default stands in for a
    // missing entry.
    const float x = i < values.size() ? values[i] : p.default_value;
    switch (p.kind) {
      case Ctrl::ParamKind::boolean:
      case Ctrl::ParamKind::trigger: out[p.name] = x != 0; break;
      case Ctrl::ParamKind::number: out[p.name] = x; break;
      case Ctrl::ParamKind::integer: out[p.name] = static_cast<int>(x); break;
    }
  }
}

ENG_DESCRIBE(Animator) {
  c.field("controller", &Animator::controller)
      .field("speed", &Animator::speed)
      .readonly("state", &Animator::current_state)
      .readonly("parameters", &Animator::parameters)
      .op("Restart", &Animator::restart);
}

bool Animator::set_controller(std::string_view name, std::string* error) {
  std::string e;
  auto data = load_named(engine(), name, e);
  // On failure nothing has been touched yet, so the current animation goes on playing.
  if (!data) {
    if (error) *error = e;
    return false;
  }
  controller.name = std::string(name);
  controller.data = std::move(data);
  ensure();
  show_frame(true);
  return true;
}

// Compares the controller's address with the one last fitted, so calling it again costs almost
// nothing. On a change, all values and the state from the old controller are dropped, because
// their indices mean nothing in the new one.
void Animator::ensure() {
  const Ctrl* c = ctrl();
  if (prepared_ == c) return;
  prepared_ = c;
  values_.clear();
  state_ = -1;
  state_time_ = 0;
  frame_ = -1;
  if (!c) return;
  // One value per parameter, in file order: conditions index values_ directly by parameter number.
  for (const Ctrl::Parameter& p : c->parameters) values_.push_back(p.default_value);
  enter(c->initial);
}

// Finds a parameter by both name and kind. A miss returns -1, which makes setters do nothing and
// getters return false or 0. The counters are mutable because const getters record misses too.
int Animator::param(std::string_view name, Ctrl::ParamKind kind) const {
  const Ctrl* c = ctrl();
  const int i = c ? c->parameter_index(name) : -1;
  if (i >= 0 && c->parameters[i].kind == kind) return i;
  ++ignored_calls_;
  last_ignored_ = std::string(name);
  return -1;
}

bool Animator::has_parameter(std::string_view name) const { return ctrl() && ctrl()->parameter_index(name) >= 0; }

float Animator::value(int i) const {
  // Before the animator has fitted itself to its controller, reads give the file's defaults.
  return prepared_ == ctrl() ? values_[i] : ctrl()->parameters[i].default_value;
}

void Animator::set_bool(std::string_view name, bool v) {
  const int i = param(name, Ctrl::ParamKind::boolean);
  if (i < 0) return;
  // Must come before the write: if the controller is new, a later ensure() would reset the value
  // to its default.
  ensure();
  values_[i] = v ? 1.f : 0.f;
}
bool Animator::get_bool(std::string_view name) const {
  const int i = param(name, Ctrl::ParamKind::boolean);
  return i >= 0 && value(i) != 0;
}

void Animator::set_float(std::string_view name, float v) {
  const int i = param(name, Ctrl::ParamKind::number);
  if (i < 0) return;
  ensure();
  values_[i] = v;
}
float Animator::get_float(std::string_view name) const {
  const int i = param(name, Ctrl::ParamKind::number);
  return i >= 0 ? value(i) : 0.f;
}

void Animator::set_integer(std::string_view name, int v) {
  const int i = param(name, Ctrl::ParamKind::integer);
  if (i < 0) return;
  ensure();
  // Integers share the float storage, which holds every whole number exactly only up to 16,777,216
  // in magnitude.
  values_[i] = static_cast<float>(v);
}
int Animator::get_integer(std::string_view name) const {
  const int i = param(name, Ctrl::ParamKind::integer);
  return i >= 0 ? static_cast<int>(value(i)) : 0;
}

void Animator::set_trigger(std::string_view name) {
  const int i = param(name, Ctrl::ParamKind::trigger);
  if (i < 0) return;
  ensure();
  values_[i] = 1;
}
void Animator::reset_trigger(std::string_view name) {
  const int i = param(name, Ctrl::ParamKind::trigger);
  if (i < 0) return;
  ensure();
  values_[i] = 0;
}
bool Animator::get_trigger(std::string_view name) const {
  const int i = param(name, Ctrl::ParamKind::trigger);
  return i >= 0 && value(i) != 0;
}

void Animator::restart() {
  ensure();
  if (!ctrl()) return;
  enter(ctrl()->initial);
  show_frame(true);
}

// Jumps without testing transitions or conditions, and triggers that are set stay set. An unknown
// name returns false without entering a state.
bool Animator::play(std::string_view state) {
  ensure();
  const int s = ctrl() ? ctrl()->state_index(state) : -1;
  if (s < 0) return false;
  enter(s);
  show_frame(true);
  return true;
}

const std::string& Animator::current_state() const {
  // The function returns a reference, so the empty name needs storage that outlives the call.
  static const std::string none;
  const Ctrl* c = ctrl();
  if (!c) return none;
  // Not fitted yet: it will start in the initial state.
  const int s = prepared_ == c && state_ >= 0 ? state_ : c->initial;
  return c->states[s].name;
}

void Animator::awake() {
  ensure();
  show_frame(true);
}

void Animator::update() { step(time().delta() * std::max(0.f, speed)); }

void Animator::enter(int state) {
  state_ = state;
  state_time_ = 0;
  // No frame has index -1, so the next show_frame() applies the new state's picture even when its
  // index equals the old one.
  frame_ = -1;
}

bool Animator::holds(const Ctrl::Transition& t) const {
  if (t.from.empty()) {
    if (t.to == state_) return false;  // "any" never re-enters its own target
  } else if (std::find(t.from.begin(), t.from.end(), state_) == t.from.end()) {
    return false;
  }
  // The state's clock is not wrapped when its frames loop, so once this time has passed the test
  // stays true. With a length of 0.66 and an exit time of 0.5, it passes from 0.33 seconds on.
  if (t.exit_time >= 0 && state_time_ < t.exit_time * ctrl()->states[state_].length) return false;
  using Op = Ctrl::Condition::Op;
  for (const Ctrl::Condition& k : t.conditions) {
    const float v = values_[k.param];
    const bool ok = k.op == Op::trigger_set ? v != 0
                    : k.op == Op::equals    ? v == k.value
                    : k.op == Op::not_equals ? v != k.value
                    : k.op == Op::greater   ? v > k.value
                                            : v < k.value;
    if (!ok) return false;
  }
  return true;
}

void Animator::step(float dt) {
  ensure();
  const Ctrl* c = ctrl();
  if (!c) return;
  state_time_ += std::max(0.f, dt);
  // Clears only the triggers this transition tests; others stay set for later updates. enter()
  // restarts the clock at zero, so time beyond the exit point is not carried into the new state.
  const auto fire = [&](const Ctrl::Transition& t) {
    for (const Ctrl::Condition& k : t.conditions)
      if (k.op == Ctrl::Condition::Op::trigger_set) values_[k.param] = 0;
    enter(t.to);
  };
  // The index is usable only with one list per state; otherwise all transitions are scanned.
  if (state_ >= 0 && c->leaving.size() == c->states.size()) {
    // Only the transitions that may leave this state, in the same order: the same first match.
    for (const int i : c->leaving[static_cast<size_t>(state_)])
      if (holds(c->transitions[static_cast<size_t>(i)])) {
        fire(c->transitions[static_cast<size_t>(i)]);
        // Stop here: fire() has changed state_, and this list belongs to the state just left.
        break;
      }
  } else {
    for (const Ctrl::Transition& t : c->transitions)
      if (holds(t)) {
        fire(t);
        break;
      }
  }
  show_frame(false);
}

void Animator::show_frame(bool force) {
  const Ctrl* c = ctrl();
  if (!c || state_ < 0) return;
  const Ctrl::State& s = c->states[state_];
  const size_t n = s.frame_count();
  if (n == 0) return;
  // Whole frames elapsed. With 2 frames at 4 fps, 0.6 seconds gives 2: looping wraps that to frame
  // 0, while a state that does not loop stays on frame 1.
  const double k = std::floor(static_cast<double>(state_time_) * s.fps);
  const size_t idx = s.loop ? static_cast<size_t>(std::fmod(k, static_cast<double>(n)))
                            : static_cast<size_t>(std::min(k, static_cast<double>(n - 1)));
  if (!force && static_cast<int>(idx) == frame_) return;
  frame_ = static_cast<int>(idx);
  // Sprites and positions may differ in number, and the longer list sets the count. Past the end
  // of the shorter one, its last effect stays: with one sprite and two positions, index 1 only
  // moves the object.
  if (idx < s.frames.size()) {
    // Looked up only when a sprite has to be shown, so a state with positions alone needs no
    // SpriteRenderer.
    if (!renderer_) renderer_ = object().get_component<SpriteRenderer>();
    if (SpriteRenderer* r = renderer_.get()) r->set_sprite(s.frames[idx]);
  }
  if (idx < s.positions.size()) object().set_local_position(s.positions[idx]);
}

}  // namespace eng
