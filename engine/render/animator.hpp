#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/animation_controller.hpp"

namespace eng {

class SpriteRenderer;

// An animation file named in data (content/animations/NAME.json). Data form: "hero", or null.
// A missing or malformed file is a data error naming the file and what is wrong.
struct ControllerRef {
  std::string name;
  std::shared_ptr<const AnimationController> data;
};

template <>
struct FieldTraits<ControllerRef> {
  static constexpr const char* type = "animation";
  static void load(ControllerRef& v, const nlohmann::json& j, const LoadContext& c);
  static void dump(const ControllerRef& v, nlohmann::json& out);
};

class Animator;
// The parameters as the state dump shows them: {"Ground": true, "Speed": 1.5, "Slide": false}.
struct AnimatorParameters {
  const Animator* animator = nullptr;
};

template <>
struct FieldTraits<AnimatorParameters> {
  static constexpr const char* type = "animator parameters";
  static void dump(const AnimatorParameters& v, nlohmann::json& out);
};

// Plays an animation file: a state machine over parameters whose states show sprite frames on the
// SpriteRenderer of the same object (and may move the object, for camera shakes). Evaluated each
// frame in update() with the frame time × speed, so it freezes while the time scale is 0 and while
// the component is disabled. See animation_controller.hpp for the file format.
// Fields: controller (animation name), speed (number); dumped only: state, parameters.
class Animator : public Component {
  ENG_COMPONENT(Animator)
 public:
  ControllerRef controller;
  float speed = 1;  // below 0 counts as 0

  // Sets the animation by name and restarts it; false with `error` set if the file is bad.
  bool set_controller(std::string_view name, std::string* error = nullptr);

  // Parameters. A name the animation does not have, or of another type, is ignored: the game
  // keeps running. ignored_calls() counts those calls so tests can see them.
  bool has_parameter(std::string_view name) const;
  void set_bool(std::string_view name, bool v);
  bool get_bool(std::string_view name) const;
  void set_float(std::string_view name, float v);
  float get_float(std::string_view name) const;
  void set_integer(std::string_view name, int v);
  int get_integer(std::string_view name) const;
  void set_trigger(std::string_view name);  // stays set until a transition uses it or it is reset
  void reset_trigger(std::string_view name);
  bool get_trigger(std::string_view name) const;
  int ignored_calls() const { return ignored_calls_; }
  const std::string& last_ignored() const { return last_ignored_; }

  // Back to the initial state, from its first frame (parameters keep their values).
  void restart();
  // Jumps to a state, from its first frame; false if there is no such state.
  bool play(std::string_view state);
  const std::string& current_state() const;
  float state_time() const { return state_time_; }  // seconds of animation time in the state
  int current_frame() const { return frame_; }       // -1 before the first frame is shown

  AnimatorParameters parameters() const { return {this}; }
  const std::vector<float>& parameter_values() const { return values_; }

  void awake() override;
  void update() override;

  // Advances by `dt` seconds of animation time (update() passes frame time × speed).
  void step(float dt);

 private:
  const AnimationController* ctrl() const { return controller.data.get(); }
  int param(std::string_view name, AnimationController::ParamKind kind) const;  // -1 and counted if none
  float value(int param) const;
  void ensure();  // fits the state to the controller after it was set or replaced
  void enter(int state);
  bool holds(const AnimationController::Transition& t) const;
  void show_frame(bool force);

  const AnimationController* prepared_ = nullptr;
  std::vector<float> values_;
  int state_ = -1;
  float state_time_ = 0;
  int frame_ = -1;
  Ref<SpriteRenderer> renderer_;
  mutable int ignored_calls_ = 0;
  mutable std::string last_ignored_;
};

}  // namespace eng
