/*
 * Builds the engine's services and drives the current scene through them one frame at a time. A
 * frame turns real seconds into scaled and unscaled time, gives the UI its input, runs fixed
 * physics steps, updates and renders the scene, then ends the input frame and updates audio and
 * saves. Both ways of changing scene flush the saves, carry persistent objects over and zero the
 * physics accumulator before scene_changed is called.
 */
#include "engine/core/engine.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/audio/audio.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/content.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/ui.hpp"

namespace eng {

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      random_(options_.seed),
      content_(std::make_unique<Content>(options_.content_dir)),
      prefs_(options_.save_dir.empty() ? std::make_unique<PrefStore>()
                                       : std::make_unique<PrefStore>(options_.save_dir / "save.db")),
      input_(std::make_unique<Input>()),
      virtual_input_(std::make_unique<VirtualInput>()),
      physics_settings_(std::make_unique<PhysicsSettings>()),
      audio_(std::make_unique<Audio>(options_.audio_device, options_.content_dir / "sounds")),
      ui_(std::make_unique<Ui>(*this)) {
  layer_names_ = physics_settings_.get();
  templates_ = content_.get();
  make_simulation = [](Scene& s) {
    auto world = std::make_unique<PhysicsWorld>(s);
    PhysicsWorld* raw = world.get();
    s.set_simulation(std::move(world), raw);
  };
  const auto layers = options_.content_dir / "settings" / "layers.json";
  if (std::filesystem::exists(layers)) physics_settings_->load(layers);
}

Engine::~Engine() {
  // The scene goes while the services its components may use still exist.
  scene_.reset();
  content_->drop_prototypes();  // their components may hold sounds and sprites of the services below
  prefs_->flush();
}

void Engine::set_scene(std::unique_ptr<Scene> s) {
  prefs_->flush();
  // Taken before the assignment below destroys the old scene.
  if (scene_ && s) s->take_persistent_from(*scene_);
  scene_ = std::move(s);
  accumulator_ = 0;
  if (scene_ && scene_changed) scene_changed(*scene_);
}

void Engine::load_scene(const std::string& name) {
  pending_scene_.clear();
  prefs_->flush();
  auto s = std::make_unique<Scene>(*this, name);
  if (scene_) s->take_persistent_from(*scene_);
  // From here until the file is loaded scene_ is null; if loading throws, it stays so.
  scene_.reset();
  load_scene_file(*s, name);
  scene_ = std::move(s);
  accumulator_ = 0;
  if (scene_changed) scene_changed(*scene_);
}

void Engine::frame(double real_seconds) {
  Time& t = time_;
  // Negative time counts as 0, and a long stall as max_frame, which limits the physics steps it
  // can cause.
  const float real = static_cast<float>(std::clamp(real_seconds, 0.0, static_cast<double>(Time::max_frame)));
  t.unscaled_delta = real;
  t.frame_delta = real * t.time_scale;
  t.unscaled_time += real;
  t.time += t.frame_delta;
  ++t.frame;
  if (scene_) {
    Scene& s = *scene_;
    ui_->process_input(s);
    // Fixed physics steps in scaled time; none while the time scale is 0.
    accumulator_ += t.frame_delta;
    // Forgives rounding: with a step of 0.02, a sum of 0.0199999999 still runs one. The remainder
    // carries over to the next frame.
    constexpr double eps = 1e-9;
    while (accumulator_ + eps >= Time::fixed_delta && scene_.get() == &s) {
      accumulator_ -= Time::fixed_delta;
      s.physics_step();
    }
    s.update();
    s.run_due_calls_and_routines();
    if (render) render(s);
    s.run_end_of_frame();
    s.process_removals();
  }
  input_->end_frame();
  virtual_input_->end_frame();
  // Unscaled, so audio keeps advancing while the time scale is 0.
  audio_->update(t.unscaled_delta);
  prefs_->maybe_flush(t.unscaled_time);
  if (!pending_scene_.empty()) load_scene(pending_scene_);
}

}  // namespace eng
