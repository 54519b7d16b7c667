#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"

namespace eng {

class Engine;
class PhysicsWorld;

// A spawn refused because the scene holds as many objects as it may.
struct SpawnRefused : std::runtime_error {
  using std::runtime_error::runtime_error;
};
class SceneSimulation;
struct Template;

// One loaded scene: its objects (in creation order), its physics world, its delayed calls and
// routines. The engine drives it through the frame stages below.
class Scene {
 public:
  // A scene that only holds prototypes (never live: no awake, no frames) gets no simulation: a
  // physics world is some 100 KB, and there is one prototype scene for every template.
  enum class Kind { live, prototypes };
  Scene(Engine& engine, std::string name, Kind kind = Kind::live);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return *engine_; }
  const std::string& name() const { return name_; }
  PhysicsWorld& physics() const;
  // The engine's top gives each new scene its simulation (the physics world).
  void set_simulation(std::unique_ptr<SceneSimulation> s, PhysicsWorld* world);

  // A new live object (its components go through awake as they are added).
  GameObject& create_object(std::string name, GameObject* parent = nullptr);
  // The most objects a scene may hold: about ten times the busiest scene the game has (some 300
  // objects), so that no script or runaway spawner can pile up copies until Box2D or the memory
  // gives out. Loading a scene file is not limited; spawning is.
  static constexpr size_t max_objects = 4096;

  // Copies a template; the copy's awake and on_enable run at once, start before its first frame.
  // A copy that would take the scene past max_objects is not made: SpawnRefused.
  GameObject& instantiate(const Template& t, Vec2 position, float rotation = 0, GameObject* parent = nullptr);
  // The same for the game's own spawns: a refused copy is null, the game goes on without it, and
  // the scene's first refusal is reported (Engine::report).
  GameObject* try_instantiate(const Template& t, Vec2 position, float rotation = 0, GameObject* parent = nullptr);
  // Removal takes effect at the end of the frame; the object and its children read as empty after.
  void destroy(GameObject& o);

  GameObject* find(std::string_view name) const;          // first object active in the hierarchy
  GameObject* find_any(std::string_view name) const;      // first active of that name, else first
  GameObject* find_with_tag(std::string_view tag) const;  // first active object with the tag
  GameObject* find_path(std::string_view path) const;     // "Root/Child", active or not
  template <class T>
  T* find_component() const {
    for (const auto& o : objects_)
      if (o->active_in_hierarchy())
        if (T* t = o->template get_component<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  std::vector<GameObject*> roots() const;

  // Loading: objects created between begin_load and end_load go live together at end_load.
  void begin_load();
  void end_load();
  void abort_load();  // a load failed: what it built never goes live and is removed
  bool loading() const { return loading_depth_ > 0; }

  // Frame stages, in the engine's order.
  void run_starts();
  void physics_step();  // every fixed_update, the world step, contact callbacks
  void update();
  void run_due_calls_and_routines();
  void run_end_of_frame();
  void process_removals();

  // Delayed calls and routines (used through Component).
  void schedule_call(Component& c, const OperationInfo& op, float delay);
  void cancel_calls(Component& c);
  void start_routine(GameObject& owner, Routine r);
  void stop_routines_of(GameObject& owner);
  size_t pending_calls() const { return calls_.size(); }
  size_t running_routines() const { return routines_.size(); }

  // Internal: lifecycle bookkeeping from GameObject.
  void queue_start(Component& c);
  void track(Component& c);  // a started component: a candidate for the update lists
  GameObject& adopt(std::unique_ptr<GameObject> o);
  void take_persistent_from(Scene& old);

 private:
  struct Call {
    Ref<Component> target;
    const OperationInfo* op;
    double due;
    uint64_t seq;
  };
  struct RunningRoutine {
    Ref<GameObject> owner;
    Routine::Handle handle;
    int64_t frame;  // frame of the last wait
    double due;     // for timed waits
    bool stopped;
  };
  void resume(RunningRoutine& r);
  void drop_dead_routines();
  // The components that may have an update (or a fixed_update), in the order of objects_ and then
  // of each object's components: the order a walk over every component of every object visits
  // them, without the walk. Only started components are candidates (one that never started is
  // never called: the many on panels that stay hidden cost nothing); each waits in added_ from
  // its start until the next pass. Those found to have none (their first call was the
  // default) are dropped.
  struct UpdateList {
    std::vector<Component*> list;
    bool prune = false;  // some entry turned out to have nothing to call
  };
  void merge_added();
  void forget_removed();  // drops components whose life has ended, before they are freed
  template <bool Fixed>
  void run_list(UpdateList& u);
  UpdateList updates_, fixed_updates_;
  std::vector<Component*> added_;
  uint64_t next_object_order_ = 0;

  Engine* engine_;
  std::string name_;
  std::unique_ptr<SceneSimulation> simulation_;  // declared before objects_: outlives them
  PhysicsWorld* physics_ = nullptr;              // the same object
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Ref<Component>> start_queue_;
  std::vector<Ref<Component>> start_scratch_;
  std::vector<Call> calls_;
  std::vector<Call> due_scratch_;
  std::vector<RunningRoutine> routines_;
  uint64_t call_seq_ = 0;
  int loading_depth_ = 0;
  std::vector<GameObject*> loaded_;
  bool removals_pending_ = false;
  bool tearing_down_ = false;
  bool refusal_reported_ = false;

 public:
  bool tearing_down() const { return tearing_down_; }
};

}  // namespace eng
