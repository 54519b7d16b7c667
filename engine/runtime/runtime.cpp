#include "engine/runtime/runtime.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <limits>

#include "engine/audio/audio.hpp"
#include "engine/core/profile.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/content.hpp"
#include "engine/data/content_check.hpp"
#include "engine/data/scene_job.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/services/services.hpp"
#include "engine/ui/ui.hpp"

namespace eng {

Runtime::Runtime(EngineOptions options)
    : Engine(std::move(options)),
      content_(std::make_unique<Content>(options_.content_dir)),
      prefs_(options_.save_dir.empty() ? std::make_unique<PrefStore>()
                                       : std::make_unique<PrefStore>(options_.save_dir / "save.db")),
      input_(std::make_unique<Input>()),
      virtual_input_(std::make_unique<VirtualInput>()),
      physics_settings_(std::make_unique<PhysicsSettings>()),
      audio_(std::make_unique<Audio>(options_.audio_device, options_.content_dir / "sounds")),
      ui_(std::make_unique<Ui>(*this)),
      scene_list_(std::make_unique<SceneList>()),
      services_(std::make_unique<Services>()) {
  Parts parts;
  parts.content = content_.get();
  parts.prefs = prefs_.get();
  parts.input = input_.get();
  parts.virtual_input = virtual_input_.get();
  parts.physics_settings = physics_settings_.get();
  parts.layer_names = physics_settings_.get();
  parts.templates = content_.get();
  parts.audio = audio_.get();
  parts.ui = ui_.get();
  parts.scene_list = scene_list_.get();
  parts.services = services_.get();
  attach(parts);
  screen_size_changed = [ui = ui_.get()](int w, int h) { ui->set_screen_size(w, h); };
  make_simulation = [](Scene& s) {
    auto world = std::make_unique<PhysicsWorld>(s);
    PhysicsWorld* raw = world.get();
    s.set_simulation(std::move(world), raw);
  };
  const auto layers = options_.content_dir / "settings" / "layers.json";
  if (std::filesystem::exists(layers)) physics_settings_->load(layers);
  const auto scenes = options_.content_dir / "settings" / "scenes.json";
  if (std::filesystem::exists(scenes)) scene_list_->load(scenes);
}

Runtime::~Runtime() {
  content_check_.reset();
  cancel_scene_jobs();
  scene_.reset();
  content_->drop_prototypes();  // their components may hold sounds and sprites of the services below
  prefs_->flush();
}

void Runtime::set_scene(std::unique_ptr<Scene> s) {
  cancel_scene_jobs();
  prefs_->flush();
  if (scene_ && s) s->take_persistent_from(*scene_);
  scene_ = std::move(s);
  accumulator_ = 0;
  if (scene_ && scene_changed) scene_changed(*scene_);
}

void Runtime::load_scene(const std::string& name) {
  finish_content_check();
  pending_scene_.clear();
  cancel_scene_jobs();
  prefs_->flush();
  auto s = std::make_unique<Scene>(*this, name);
  if (scene_) s->take_persistent_from(*scene_);
  if (scene_starting) scene_starting(name);  // the old scene still there, the new one not yet awake
  scene_.reset();
  load_scene_file(*s, name);
  scene_ = std::move(s);
  accumulator_ = 0;
  if (scene_changed) scene_changed(*scene_);
}

void Runtime::frame(double real_seconds) {
  Profile* const profile = profile_;
  ProfileScope in_engine(profile, Profile::engine);
  if (profile) profile->count_frame();
  Time& t = time_;
  const float real = static_cast<float>(std::clamp(real_seconds, 0.0, static_cast<double>(Time::max_frame)));
  t.unscaled_delta = real;
  t.frame_delta = real * t.time_scale;
  t.unscaled_time += real;
  t.time += t.frame_delta;
  ++t.frame;
  t.in_frame = true;
  if (scene_) {
    Scene& s = *scene_;
    ui_->process_input(s);
    // Fixed physics steps in scaled time; none while the time scale is 0.
    accumulator_ += t.frame_delta;
    constexpr double eps = 1e-9;
    while (accumulator_ + eps >= Time::fixed_delta && scene_.get() == &s) {
      accumulator_ -= Time::fixed_delta;
      s.physics_step();
    }
    s.update();
    s.run_due_calls_and_routines();
    if (render) {
      ProfileScope in_render(profile, Profile::render);
      render(s);
    }
    s.run_end_of_frame();
    s.process_removals();
  }
  input_->end_frame();
  virtual_input_->end_frame();
  {
    ProfileScope in_audio(profile, Profile::audio);
    audio_->update(t.unscaled_delta);
  }
  {
    ProfileScope in_save(profile, Profile::save);
    if (options_.flush_on_wall_clock)
      prefs_->maybe_flush(t.unscaled_time, std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
    else
      prefs_->maybe_flush(t.unscaled_time);
  }
  if (!pending_scene_.empty())
    change_scene_now();
  else
    step_scene_jobs();
  // From the second frame on: the first frame shows without waiting for the check's first part
  // (a whole scene or template built, a large one taking a good part of a second in a browser).
  if (content_check_ && t.frame > 1) {
    // Dropped on a fault too: the error goes up once, and a later change does not meet it again.
    std::unique_ptr<ContentCheck> check = std::move(content_check_);
    if (!check->step(content_check_seconds_))
      content_check_ = std::move(check);
    else if (content_check_passed)
      content_check_passed();
  }
  t.in_frame = false;
}

void Runtime::start_content_check(std::vector<std::string> scenes, double seconds_per_frame) {
  content_check_ = std::make_unique<ContentCheck>(*this, std::move(scenes));
  content_check_seconds_ = seconds_per_frame;
}

void Runtime::finish_content_check() {
  if (!content_check_) return;
  std::unique_ptr<ContentCheck> check = std::move(content_check_);
  check->finish();
  if (content_check_passed) content_check_passed();
}

namespace {
std::string staying_in(const Scene* s) { return s ? "; staying in '" + s->name() + "'" : std::string(); }
}  // namespace

void Runtime::change_scene_now() {
  finish_content_check();
  const std::string name = std::exchange(pending_scene_, {});
  if (!content_->has_scene(name)) {
    report("no scene named '" + name + "' in " + content_->path("scenes").string() + staying_in(scene_.get()));
    return;
  }
  // Built whole before the current scene goes, so that bad data leaves the game where it was.
  SceneJob job(*this, name, scene_list_->index_of(name));
  job.step(std::numeric_limits<size_t>::max());
  if (job.failed()) {
    report("cannot load the scene '" + name + "': " + job.error() + staying_in(scene_.get()));
    return;
  }
  go_live(job);
}

std::shared_ptr<const SceneJob> Runtime::load_scene_in_background(int build_index) {
  const std::string* name = scene_list_->scene_of(build_index);
  if (!name) {
    report("no scene has build index " + std::to_string(build_index) + " in the scene list" + staying_in(scene_.get()));
    return nullptr;
  }
  return load_scene_in_background(*name);
}

std::shared_ptr<const SceneJob> Runtime::load_scene_in_background(const std::string& name) {
  finish_content_check();
  if (!content_->has_scene(name)) {
    report("no scene named '" + name + "' in " + content_->path("scenes").string() + staying_in(scene_.get()));
    return nullptr;
  }
  auto job = std::make_shared<SceneJob>(*this, name, scene_list_->index_of(name));
  scene_jobs_.push_back(job);
  return job;
}

void Runtime::step_scene_jobs() {
  while (!scene_jobs_.empty()) {
    SceneJob& job = *scene_jobs_.front();
    // Built at the end of an earlier frame: the loading screen has shown it full; now it goes live.
    if (!job.finished() && job.built()) {
      const std::shared_ptr<SceneJob> keep = scene_jobs_.front();
      go_live(*keep);
      return;
    }
    if (!job.finished()) {
      job.step(scene_load_budget_);
      if (job.failed())
        report("cannot load the scene '" + job.scene_name() + "': " + job.error() + staying_in(scene_.get()));
      else
        return;
    }
    scene_jobs_.erase(scene_jobs_.begin());
  }
}

void Runtime::go_live(SceneJob& job) {
  cancel_scene_jobs(&job);
  std::unique_ptr<Scene> s = job.take_built();
  {
    ProfileScope in_save(profile_, Profile::save);
    prefs_->flush();
  }
  if (scene_) s->take_persistent_from(*scene_);
  if (scene_starting) scene_starting(s->name());  // the old scene still there, the new one not yet awake
  scene_.reset();
  scene_ = std::move(s);
  accumulator_ = 0;
  job.mark_done();
  // Every awake and on_enable of the new scene, after the old one is gone; a load they ask for
  // (a tutorial redirect) is queued from here on.
  scene_->end_load();
  if (scene_changed) scene_changed(*scene_);
}

void Runtime::cancel_scene_jobs(const SceneJob* except) {
  std::vector<std::shared_ptr<SceneJob>> jobs;
  jobs.swap(scene_jobs_);
  for (const auto& j : jobs)
    if (j.get() != except) j->cancel();
}

}  // namespace eng
