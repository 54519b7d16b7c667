#pragma once
// A small engine over the test content folder, and a behaviour with one field of each kind the
// dump and the scripts care about.
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene.hpp"
#include "engine/register_engine.hpp"

namespace eng::data_test {

inline std::string content_min() { return std::string(VOSKARI_TEST_DATA) + "/content_min"; }

class Probe : public Component {
  ENG_COMPONENT(Probe)
 public:
  int count = 3;
  float speed = 1.5f;
  std::string label = "hi";
  Ref<GameObject> target;
  void Bump() { ++count; }
};

inline std::unique_ptr<Engine> make_engine() {
  EngineOptions o;
  o.content_dir = content_min();
  auto e = std::make_unique<Runtime>(o);
  register_engine_classes(e->classes());
  e->classes().add<Probe>();
  return e;
}

inline Scene& empty_scene(Engine& e, const std::string& name = "Built") {
  e.set_scene(std::make_unique<Scene>(e, name));
  return *e.scene();
}

}  // namespace eng::data_test
