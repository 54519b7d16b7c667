#pragma once
// The engine that runs: builds every floor's parts (content, the save store, input, physics
// settings, audio, UI, the scene list, the services), owns them, and steps the scene one frame at a
// time. It stands above every engine folder; everything below sees it as the core's Engine.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"

namespace eng {

class ContentCheck;

class Runtime final : public Engine {
 public:
  explicit Runtime(EngineOptions options);
  ~Runtime() override;

  void load_scene(const std::string& name) override;
  std::shared_ptr<const SceneJob> load_scene_in_background(int build_index) override;
  std::shared_ptr<const SceneJob> load_scene_in_background(const std::string& name) override;
  void set_scene(std::unique_ptr<Scene> s) override;
  void frame(double real_seconds) override;
  void start_content_check(std::vector<std::string> scenes, double seconds_per_frame) override;
  void finish_content_check() override;
  bool content_check_pending() const override { return content_check_ != nullptr; }

 private:
  double accumulator_ = 0;
  std::unique_ptr<Content> content_;
  std::unique_ptr<PrefStore> prefs_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<VirtualInput> virtual_input_;
  std::unique_ptr<PhysicsSettings> physics_settings_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Ui> ui_;
  std::unique_ptr<SceneList> scene_list_;
  std::vector<std::shared_ptr<SceneJob>> scene_jobs_;
  std::unique_ptr<ContentCheck> content_check_;
  double content_check_seconds_ = 0;
  std::unique_ptr<Services> services_;  // first to go: an ad or a capture may use the parts above

  void change_scene_now();
  void step_scene_jobs();
  void go_live(SceneJob& job);  // the built scene replaces the current one
  void cancel_scene_jobs(const SceneJob* except = nullptr);
};

}  // namespace eng
