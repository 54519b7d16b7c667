#pragma once
// A small world for the physics tests: an engine over a temporary content folder holding
// settings/layers.json, one scene built in code, and behaviours that write down every contact.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/capsule_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/edge_collider2d.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace phystest {

// Writes "<object> <hook> <other object>" to the shared journal; may run an action on a hook.
class ContactLog : public eng::Component {
  ENG_COMPONENT(ContactLog)
 public:
  std::vector<std::string>* journal = nullptr;
  std::function<void(eng::Collider2D& other, const std::string& hook)> action;
  int fixed_updates = 0;

  void on_trigger_enter(eng::Collider2D& o) override { note("trigger_enter", o); }
  void on_trigger_exit(eng::Collider2D& o) override { note("trigger_exit", o); }
  void on_collision_enter(eng::Collider2D& o) override { note("collision_enter", o); }
  void on_collision_exit(eng::Collider2D& o) override { note("collision_exit", o); }
  void fixed_update() override { ++fixed_updates; }

 private:
  void note(const char* hook, eng::Collider2D& o);
};

// The layers every test world has.
inline const char* test_layers_json = R"({
  "layers": ["Default", "Player", "ImmunePlayer", "Hazard", "Ground", "Pickup", "Magnet"],
  "ignore": [["ImmunePlayer", "Hazard"], ["Magnet", "Ground"], ["Magnet", "Magnet"]],
  "sorting_layers": ["Background", "Default"]
})";

// A fresh temporary folder, removed with the object.
struct TempDir {
  TempDir();
  ~TempDir();
  std::filesystem::path path;
};

class PhysicsWorldTest {
 public:
  PhysicsWorldTest();
  ~PhysicsWorldTest();

  eng::Engine& engine() { return *engine_; }
  eng::Scene& scene() { return *scene_; }
  eng::PhysicsWorld& physics() { return scene_->physics(); }
  int layer(const char* name) const { return engine_->physics_settings().layer(name); }
  eng::LayerMask mask(std::initializer_list<std::string_view> names) const {
    return engine_->physics_settings().mask_of(names);
  }
  eng::LayerMask all_layers() const { return eng::LayerMask{~0u}; }

  // Whole physics steps: one frame of exactly one fixed step each.
  void steps(int n);

  // A static box with no body (its collider makes its own static body).
  eng::GameObject& ground(const std::string& name, eng::Vec2 centre, eng::Vec2 size);
  // An object with a Rigidbody2D and a box collider.
  eng::GameObject& body_box(const std::string& name, eng::Vec2 centre, eng::Vec2 size, float gravity_scale = 0);
  ContactLog& log(eng::GameObject& o);  // adds a ContactLog writing to journal

  std::vector<std::string> journal;

 private:
  TempDir dir_;
  std::unique_ptr<eng::Engine> engine_;
  eng::Scene* scene_ = nullptr;
};

}  // namespace phystest
