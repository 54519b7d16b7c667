#pragma once
// A small engine over the test content folder, and a behaviour with one field of each kind the
// dump and the scripts care about.
#include <memory>
#include <string>
#include <utility>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "tests/support/scene_world.hpp"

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

// The scene world over the test content, with the engine's classes and Probe.
inline testsupport::WorldOptions min_world() {
  return testsupport::WorldOptions()
      .content_from(content_min())
      .engine_classes_only()
      .with_classes([](ClassRegistry& r) { r.add<Probe>(); });
}

// An engine of that world, taken out of it.
inline std::unique_ptr<Engine> make_engine() { return std::move(testsupport::SceneWorld(min_world()).engine); }

inline Scene& empty_scene(Engine& e, const std::string& name = "Built") {
  e.set_scene(std::make_unique<Scene>(e, name));
  return *e.scene();
}

}  // namespace eng::data_test
