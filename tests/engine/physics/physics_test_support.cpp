/*
 * Sets up and tears down the world a physics test runs in. The fixture writes layers.json before
 * making the Runtime, gives the scene to the engine and keeps a plain pointer to it, through which
 * the helpers add objects. Contacts reported during steps reach the fixture's journal through
 * note.
 */
#include "tests/engine/physics/physics_test_support.hpp"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "engine/core/describe.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/runtime/runtime.hpp"

namespace phystest {

ENG_DESCRIBE(ContactLog) {}

// The line is written before the action runs, so contacts the action itself causes come later in
// the journal; either may be unset.
void ContactLog::note(const char* hook, eng::Collider2D& o) {
  if (journal) journal->push_back(object().name() + " " + hook + " " + o.object().name());
  if (action) action(o, hook);
}

// The process id keeps parallel runs apart and the counter keeps folders within one run apart;
// remove_all clears what an earlier process with the same id left.
TempDir::TempDir() {
  static std::atomic<int> counter{0};
  path = std::filesystem::temp_directory_path() /
         ("voskari_phys_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
}

PhysicsWorldTest::PhysicsWorldTest() {
  std::filesystem::create_directories(dir_.path / "settings");
  std::ofstream(dir_.path / "settings" / "layers.json") << test_layers_json;
  engine_ = std::make_unique<eng::Runtime>(eng::EngineOptions{dir_.path, "", 1, false});
  auto s = std::make_unique<eng::Scene>(*engine_, "T");
  scene_ = s.get();
  engine_->set_scene(std::move(s));
}

// Logs in the scene point at journal, so the engine goes while it still exists.
PhysicsWorldTest::~PhysicsWorldTest() { engine_.reset(); }

void PhysicsWorldTest::steps(int n) {
  for (int i = 0; i < n; ++i) engine_->frame(eng::Time::fixed_delta);
}

eng::GameObject& PhysicsWorldTest::ground(const std::string& name, eng::Vec2 centre, eng::Vec2 size) {
  eng::GameObject& o = scene_->create_object(name);
  o.set_position(centre);
  o.add_component<eng::BoxCollider2D>().set_size(size);
  return o;
}

eng::GameObject& PhysicsWorldTest::body_box(const std::string& name, eng::Vec2 centre, eng::Vec2 size,
                                            float gravity_scale) {
  eng::GameObject& o = scene_->create_object(name);
  o.set_position(centre);
  auto& rb = o.add_component<eng::Rigidbody2D>();
  rb.set_gravity_scale(gravity_scale);
  o.add_component<eng::BoxCollider2D>().set_size(size);
  return o;
}

ContactLog& PhysicsWorldTest::log(eng::GameObject& o) {
  auto& l = o.add_component<ContactLog>();
  l.journal = &journal;
  return l;
}

}  // namespace phystest
