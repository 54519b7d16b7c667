/*
 * Gives engine tests a component that appends its label and the callback's name to one shared
 * journal, so the order of calls can be compared across objects. Frame updates are just counted,
 * which keeps them out of that order.
 */
#pragma once
// Small behaviours that record what the engine did to them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace coretest {

// Shared by all recorders and not emptied here; a test clears it before relying on it.
extern std::vector<std::string> journal;

class Recorder : public eng::Component {
  ENG_COMPONENT(Recorder)
 public:
  std::string label = "r";
  int updates = 0, fixed_updates = 0, calls = 0;
  float speed = 1;
  eng::Ref<eng::GameObject> target;
  void awake() override { journal.push_back(label + ":awake"); }
  void on_enable() override { journal.push_back(label + ":enable"); }
  void start() override { journal.push_back(label + ":start"); }
  void update() override { ++updates; }
  void fixed_update() override { ++fixed_updates; }
  void on_disable() override { journal.push_back(label + ":disable"); }
  void on_destroy() override { journal.push_back(label + ":destroy"); }
  void Ping() { ++calls; journal.push_back(label + ":Ping"); }
};

// The class is registered before the caller gets the engine, with an empty scene already set.
inline std::unique_ptr<eng::Engine> make_engine() {
  auto e = std::make_unique<eng::Runtime>(eng::EngineOptions{"", "", 1, false});
  e->classes().add<Recorder>();
  e->set_scene(std::make_unique<eng::Scene>(*e, "Test"));
  return e;
}

}  // namespace coretest
