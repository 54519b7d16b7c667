/*
 * Runs a scene's objects through their whole life. Spawning and loading build objects in a batch
 * that goes live together; components then wait in start_queue_, join the update lists through
 * added_ once started, and are called stage by stage. Delayed calls and routines are kept beside
 * the objects and refer to their targets through Ref handles, which are checked before use.
 * Removal is two-step: destroy only marks, and process_removals deactivates, calls on_destroy,
 * ends the life tokens and then frees. The update lists hold raw pointers, so forget_removed has
 * to run before the objects are erased.
 */
#include "engine/core/scene.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/profile.hpp"
#include "engine/core/simulation.hpp"
#include "engine/core/template.hpp"

namespace eng {

// A live scene gets its simulation here if the engine has a maker. Without one the scene still
// runs: the stages test simulation_ before using it, and physics() throws.
Scene::Scene(Engine& engine, std::string name, Kind kind) : engine_(&engine), name_(std::move(name)) {
  if (kind == Kind::live && engine.make_simulation) engine.make_simulation(*this);
}

PhysicsWorld& Scene::physics() const {
  if (!physics_) throw std::logic_error("the scene '" + name_ + "' has no physics world");
  return *physics_;
}

// Both arguments must describe the same world. Replacing simulation_ frees the previous one, so
// physics_ is changed along with it.
void Scene::set_simulation(std::unique_ptr<SceneSimulation> s, PhysicsWorld* world) {
  simulation_ = std::move(s);
  physics_ = world;
}

// Builds the copy inside its own load, so nothing in it wakes until it is complete, counted and
// placed. The limit is tested twice: before the build for a scene that is already full, and after
// it for a copy made of many objects.
GameObject& Scene::instantiate(const Template& t, Vec2 position, float rotation, GameObject* parent) {
  if (!t.spawn) throw std::logic_error("the template '" + t.name + "' has no way to be copied");
  // Reads objects_.size() when called, so after an abort the message gives the count without the
  // copy.
  const auto refused = [&](const std::string& copy) {
    return SpawnRefused("the scene '" + name_ + "' holds " + std::to_string(objects_.size()) +
                        " objects, and a copy of '" + t.name + "'" + copy + " would take it past the " +
                        std::to_string(max_objects) + " a scene may hold");
  };
  if (objects_.size() >= max_objects) throw refused("");
  ProfileScope spawning(engine_->profile(), Profile::spawning);
  begin_load();
  GameObject* root = nullptr;
  // A throw in the middle of a build must still lower loading_depth_. Otherwise the scene would
  // stay in loading mode and later objects would never go live.
  try {
    root = &t.spawn(*this, t, parent);
  } catch (...) {
    abort_load();
    throw;
  }
  if (loading_depth_ == 1 && objects_.size() > max_objects) {
    // Counted once the copy is built (a section is many objects); it never went live. A copy
    // built inside another is counted with that one.
    const size_t with_copy = objects_.size();
    // With 4090 objects and a copy of 10, with_copy is 4100, above 4096. The abort brings the
    // count back to 4090, so the message says 10 objects.
    abort_load();
    throw refused(" (" + std::to_string(with_copy - objects_.size()) + " objects)");
  }
  // Placed before end_load, so awake and on_enable already see the final position and rotation.
  root->set_position(position);
  root->set_rotation(rotation);
  end_load();
  return *root;
}

// Only SpawnRefused becomes null; other errors, such as bad template data, still reach the caller.
GameObject* Scene::try_instantiate(const Template& t, Vec2 position, float rotation, GameObject* parent) {
  try {
    return &instantiate(t, position, rotation, parent);
  } catch (const SpawnRefused& e) {
    if (!std::exchange(refusal_reported_, true))
      engine_->report(std::string(e.what()) + "; it was not spawned (further refusals in this scene are not reported)");
    return nullptr;
  }
}

// Works in whole passes: every live component is disabled before the first on_destroy, and every
// on_destroy runs before an object is freed, so the callbacks can still reach other objects.
// Routine frames are destroyed by hand because the scene took them over from their Routine.
Scene::~Scene() {
  tearing_down_ = true;
  for (auto& o : objects_)
    for (auto& c : o->components_)
      if (c->live_) {
        c->live_ = false;
        c->on_disable();
      }
  for (auto& o : objects_)
    for (auto& c : o->components_)
      if (c->awoken_) c->on_destroy();
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  calls_.clear();
  objects_.clear();
}

// Gives the object the next order number, which keeps the update lists in creation order. During a
// load the object only joins loaded_ and stays dormant until end_load; otherwise it is live at
// once.
GameObject& Scene::create_object(std::string name, GameObject* parent) {
  auto o = std::make_unique<GameObject>(*this, std::move(name));
  o->order_ = next_object_order_++;
  GameObject* p = o.get();
  objects_.push_back(std::move(o));
  if (parent) {
    p->parent_ = parent;
    parent->children_.push_back(p);
  }
  if (loading()) {
    loaded_.push_back(p);
  } else {
    p->live_ = true;
    p->refresh_active(false);
  }
  return *p;
}

// Takes over an object from another scene. It gets a new order number, so it sorts after
// everything already here, and its components need the same number because merge_added compares
// their own copy of it.
GameObject& Scene::adopt(std::unique_ptr<GameObject> o) {
  GameObject* p = o.get();
  p->scene_ = this;
  p->order_ = next_object_order_++;
  for (auto& c : p->components_) {
    c->object_order_ = p->order_;
    if (c->started_) track(*c);  // the rest join when they start
  }
  objects_.push_back(std::move(o));
  return *p;
}

void Scene::begin_load() { ++loading_depth_; }

// Loads nest, and only the outermost end brings objects to life. A template spawned inside another
// raises the depth to 2, so its end_load just returns and its objects wait for the outer one.
void Scene::end_load() {
  if (--loading_depth_ > 0) return;
  std::vector<GameObject*> batch;
  // Emptied before any callback runs, so a load begun by an awake or on_enable collects a batch of
  // its own.
  batch.swap(loaded_);
  for (GameObject* o : batch) o->live_ = true;
  for (GameObject* o : batch)
    if (!o->parent_ || std::find(batch.begin(), batch.end(), o->parent_) == batch.end()) o->refresh_active(false);
  // Every awake of the batch before any on_enable: references between them are all in place.
  for (GameObject* o : batch) {
    if (!o->active_in_hierarchy_) continue;
    // Walked by index with the size read again each turn, because awake may add components and
    // grow the vector.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
      }
    }
  }
  for (GameObject* o : batch) {
    // The active test is repeated for each component: an on_enable that deactivates its object
    // keeps the remaining ones from being enabled.
    for (size_t i = 0; i < o->components_.size() && o->active_in_hierarchy_; ++i) {
      Component& c = *o->components_[i];
      if (c.awoken_ && c.enabled_ && !c.live_) {
        c.live_ = true;
        c.on_enable();
        if (!c.started_) queue_start(c);
      }
    }
  }
}

// Undoes a load without calling on_destroy, since nothing in it was woken by end_load. An inner
// abort only lowers the depth; its objects stay in loaded_ for the outermost end or abort.
void Scene::abort_load() {
  if (--loading_depth_ > 0) return;
  for (GameObject* o : loaded_) {
    o->removal_pending_ = true;
    o->life_.end();
    for (auto& c : o->components_) c->life_.end();
    // Only a surviving parent needs unlinking. It also gives back the transform listeners that
    // were counted for this subtree.
    if (o->parent_ && !o->parent_->removal_pending_) {
      auto& sib = o->parent_->children_;
      sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
      o->parent_->add_transform_listeners(-o->transform_listeners_);
    }
  }
  loaded_.clear();
  // Must come before the erase: it reads the life token of each listed component, which would be
  // freed memory afterwards.
  forget_removed();
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->life_.token; }),
                 objects_.end());
}

// Marks the whole subtree and frees nothing, so pointers stay usable for the rest of the frame.
// The early return makes a second call harmless.
void Scene::destroy(GameObject& o) {
  if (o.removal_pending_) return;
  o.removal_pending_ = true;
  removals_pending_ = true;
  for (GameObject* ch : o.children_) destroy(*ch);
}

GameObject* Scene::find(std::string_view name) const {
  for (const auto& o : objects_)
    if (o->active_in_hierarchy_ && o->name_ == name) return o.get();
  return nullptr;
}

GameObject* Scene::find_any(std::string_view name) const {
  if (GameObject* o = find(name)) return o;
  for (const auto& o : objects_)
    if (o->name_ == name) return o.get();
  return nullptr;
}

GameObject* Scene::find_with_tag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o->active_in_hierarchy_ && o->tag_ == tag) return o.get();
  return nullptr;
}

// For "Root/A/B" the root is "Root" and find_child gets "A/B". Roots may share a name, so the
// search goes on to the next one when a root lacks the child.
GameObject* Scene::find_path(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view root = path.substr(0, slash);
  for (const auto& o : objects_) {
    if (o->parent_ || o->name_ != root) continue;
    if (slash == std::string_view::npos) return o.get();
    if (GameObject* f = o->find_child(path.substr(slash + 1))) return f;
  }
  return nullptr;
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> r;
  for (const auto& o : objects_)
    if (!o->parent_) r.push_back(o.get());
  return r;
}

// The flag keeps a component from being queued twice when it is disabled and enabled again before
// its start.
void Scene::queue_start(Component& c) {
  if (c.start_queued_) return;
  c.start_queued_ = true;
  start_queue_.emplace_back(&c);
}

// Repeats until the queue is empty, so components queued by a start() are started in the same
// call. The swap lets start() add to start_queue_ while the scratch list is walked.
void Scene::run_starts() {
  while (!start_queue_.empty()) {
    start_scratch_.clear();
    start_scratch_.swap(start_queue_);
    for (Ref<Component>& r : start_scratch_) {
      Component* c = r.get();
      if (!c) continue;
      // Cleared before the live test, so a component that is disabled now can be queued again when
      // it is next enabled.
      c->start_queued_ = false;
      if (c->started_ || !c->live_) continue;
      c->started_ = true;
      track(*c);
      c->start();
    }
  }
}

void Scene::track(Component& c) { added_.push_back(&c); }

// Moves the waiting components into both lists, keeping each sorted by object order and then by
// index within the object. A new component goes into both unless already flagged as having nothing
// to call.
void Scene::merge_added() {
  if (added_.empty()) return;
  const auto order = [](const Component* a, const Component* b) {
    return a->object_order_ != b->object_order_ ? a->object_order_ < b->object_order_ : a->index_ < b->index_;
  };
  // Mostly in order already (new objects come last); a component added to an older object is not.
  if (!std::is_sorted(added_.begin(), added_.end(), order)) std::sort(added_.begin(), added_.end(), order);
  for (UpdateList* u : {&updates_, &fixed_updates_}) {
    std::vector<Component*>& l = u->list;
    const size_t old = l.size();
    for (Component* c : added_)
      if (!(u == &updates_ ? c->no_update_ : c->no_fixed_update_)) l.push_back(c);
    // Both halves are sorted, so comparing the first new entry with the last old one is enough.
    // Old orders 1, 4 with a new 6 need no merge; with a new 3 the merge gives 1, 3, 4.
    if (old > 0 && old < l.size() && order(l[old], l[old - 1]))
      std::inplace_merge(l.begin(), l.begin() + static_cast<std::ptrdiff_t>(old), l.end(), order);
  }
  added_.clear();
}

void Scene::forget_removed() {
  const auto gone = [](const Component* c) { return !c->life_.token; };
  std::erase_if(added_, gone);
  std::erase_if(updates_.list, gone);
  std::erase_if(fixed_updates_.list, gone);
}

template <bool Fixed>
void Scene::run_list(UpdateList& u) {
  merge_added();
  // Pruned only here, between passes, because erasing during the walk would shift entries under
  // the index.
  if (u.prune) {
    std::erase_if(u.list, [](const Component* c) { return Fixed ? c->no_fixed_update_ : c->no_update_; });
    u.prune = false;
  }
  // Entries never move during the pass: components added by a call wait in added_ (and have not
  // started, so the walk over every object would not have called them either).
  std::vector<Component*>& l = u.list;
  Profile* const p = engine_->profile() && engine_->profile()->by_class() ? engine_->profile() : nullptr;
  for (size_t i = 0; i < l.size(); ++i) {
    Component& c = *l[i];
    // Tested right before each call, since an earlier component in the same pass may have disabled
    // this one or its object.
    if (!c.live_ || !c.started_ || (Fixed ? c.no_fixed_update_ : c.no_update_) || !c.object_->active_in_hierarchy_)
      continue;
    if (p) {
      ProfileScope in_class(p, p->class_section(c.class_info()));
      Fixed ? c.fixed_update() : c.update();
    } else if constexpr (Fixed) {
      c.fixed_update();
    } else {
      c.update();
    }
    if (Fixed ? c.no_fixed_update_ : c.no_update_) u.prune = true;
  }
}

void Scene::physics_step() {
  ProfileScope in_scene(engine_->profile(), Profile::scene);
  if (Profile* p = engine_->profile()) p->count_physics_step();
  run_starts();
  Time& t = engine_->time();
  // While this is set, Time::delta() returns fixed_delta. It covers the simulation step as well,
  // so contact callbacks delivered there read the fixed step too.
  t.in_physics_step = true;
  run_list<true>(fixed_updates_);
  if (simulation_) simulation_->step(Time::fixed_delta);
  t.in_physics_step = false;
}

void Scene::update() {
  ProfileScope in_scene(engine_->profile(), Profile::scene);
  run_starts();
  run_list<false>(updates_);
  // Delivers contacts queued outside a step, for example when an update disabled a collider.
  if (simulation_) simulation_->dispatch_contacts();
}

// Due on the scaled clock, so a paused game holds its delayed calls. Only the address of op is
// kept, so it must outlive the call.
void Scene::schedule_call(Component& c, const OperationInfo& op, float delay) {
  calls_.push_back(Call{Ref<Component>(&c), &op, engine_->time().time + delay, call_seq_++});
}

void Scene::cancel_calls(Component& c) {
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [&](const Call& k) { return k.target.get() == &c; }),
               calls_.end());
}

// Takes ownership of the coroutine frame and runs it to its first wait. With an inactive or
// removed owner the frame is destroyed without running any of its body.
void Scene::start_routine(GameObject& owner, Routine r) {
  Routine::Handle h = r.release();
  if (!h) return;
  if (!owner.active_in_hierarchy_ || owner.removal_pending_) {
    h.destroy();
    return;
  }
  routines_.push_back(RunningRoutine{Ref<GameObject>(&owner), h, engine_->time().frame, 0, false});
  resume(routines_.back());
  // One that ended at once waits for the end of the pass to be dropped: this may be a routine
  // starting another during a pass, and dropping now would shift the entries the pass walks.
}

// Only marks them: the caller may be one of these routines, and a coroutine must not be destroyed
// while it is running.
void Scene::stop_routines_of(GameObject& owner) {
  for (auto& r : routines_)
    if (r.owner.get() == &owner) r.stopped = true;
}

void Scene::resume(RunningRoutine& entry) {
  // Copy out first: the routine may start others, which can move the vector.
  Routine::Handle h = entry.handle;
  // The index stays right after the vector moves, because running routines only append; entries
  // are erased in drop_dead_routines, after the passes.
  const size_t index = static_cast<size_t>(&entry - routines_.data());
  h.resume();
  RunningRoutine& e = routines_[index];
  if (h.done()) {
    e.stopped = true;
    return;
  }
  const Time& t = engine_->time();
  auto& p = h.promise();
  // Remembers the frame and turns the requested seconds into a due time. A wait of 0.5 made at
  // time 10.0 is due at 10.5 on its own clock; a next_frame wait made in frame 7 is resumed from
  // frame 8.
  e.frame = t.frame;
  if (p.wait == WaitKind::scaled_seconds) e.due = t.time + p.seconds;
  if (p.wait == WaitKind::real_seconds) e.due = t.unscaled_time + p.seconds;
}

// Destroys the frame, which also runs the destructors of the routine's locals, then drops the
// entry. An inactive owner ends its routines for good; they do not continue when it is activated
// again.
void Scene::drop_dead_routines() {
  auto dead = [](RunningRoutine& r) {
    GameObject* o = r.owner.get();
    if (r.stopped || !o || !o->active_in_hierarchy_) {
      if (r.handle) r.handle.destroy();
      r.handle = {};
      return true;
    }
    return false;
  };
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), dead), routines_.end());
}

void Scene::run_due_calls_and_routines() {
  ProfileScope in_calls(engine_->profile(), Profile::calls);
  const Time& t = engine_->time();
  // Delayed calls due now, in order of due time, then of scheduling.
  due_scratch_.clear();
  // Due calls leave calls_ before any of them runs, so one that schedules another with no delay
  // has it run in the next pass. At time 5.0, calls due at 5.0 and 4.9 run in the order 4.9, 5.0,
  // and one due at 5.1 stays.
  auto split = std::stable_partition(calls_.begin(), calls_.end(), [&](const Call& c) { return c.due > t.time; });
  due_scratch_.assign(split, calls_.end());
  calls_.erase(split, calls_.end());
  std::stable_sort(due_scratch_.begin(), due_scratch_.end(),
                   [](const Call& a, const Call& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
  // Checked at the moment of the call, since an earlier call in the batch may have removed the
  // target.
  for (Call& c : due_scratch_)
    if (Component* target = c.target.get())
      if (!target->object().removal_pending()) c.op->call(*target);

  // The count is fixed first: routines started during the pass have already run to their first
  // wait and are not visited again.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RunningRoutine& r = routines_[i];
    GameObject* o = r.owner.get();
    if (r.stopped || !o || !o->active_in_hierarchy_) continue;
    const WaitKind w = r.handle.promise().wait;
    const bool due =
        (w == WaitKind::next_frame && r.frame < t.frame) || (w == WaitKind::scaled_seconds && t.time >= r.due) ||
        (w == WaitKind::real_seconds && t.unscaled_time >= r.due) || (w == WaitKind::none && r.frame < t.frame);
    if (due) resume(routines_[i]);
  }
  drop_dead_routines();
}

void Scene::run_end_of_frame() {
  ProfileScope in_calls(engine_->profile(), Profile::calls);
  const size_t n = routines_.size();
  // Each routine is resumed at most once here, so one that loops on end_of_frame advances once per
  // frame.
  for (size_t i = 0; i < n; ++i) {
    RunningRoutine& r = routines_[i];
    if (r.stopped || !r.owner || !r.owner->active_in_hierarchy_) continue;
    if (r.handle.promise().wait == WaitKind::end_of_frame) resume(routines_[i]);
  }
  drop_dead_routines();
}

// Frees what destroy marked, in stages: deactivate, deliver the last contacts, call on_destroy and
// end lives, clean the lists, then erase. Memory is released last because the earlier stages still
// follow parent and component pointers.
void Scene::process_removals() {
  if (!removals_pending_) return;
  ProfileScope in_scene(engine_->profile(), Profile::scene);
  // Lowered before the callbacks, so a destroy() made by one of them raises it again for the next
  // frame.
  removals_pending_ = false;
  // Deactivate first so colliders end their contacts while both sides still exist.
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject& o = *objects_[i];
    // Only the top of each marked subtree is switched off; its descendants become inactive with
    // it.
    if (o.removal_pending_ && (!o.parent_ || !o.parent_->removal_pending_)) o.set_active(false);
  }
  if (simulation_) simulation_->dispatch_contacts();
  for (size_t i = 0; i < objects_.size(); ++i) {
    auto& o = objects_[i];
    if (!o->removal_pending_ || !o->life_.token) continue;
    if (o->active_in_hierarchy_) continue;  // marked during this pass: next frame
    for (auto& c : o->components_) {
      if (c->awoken_) c->on_destroy();
      c->life_.end();
    }
    o->life_.end();
    // A parent that is being removed too needs no unlinking, as its child list goes with it.
    if (o->parent_ && !o->parent_->removal_pending_) {
      auto& sib = o->parent_->children_;
      sib.erase(std::remove(sib.begin(), sib.end(), o.get()), sib.end());
      o->parent_->add_transform_listeners(-o->transform_listeners_);
    }
  }
  drop_dead_routines();
  forget_removed();
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->life_.token; }),
                 objects_.end());
  // Removals asked for during on_destroy wait for the next frame.
  for (auto& o : objects_)
    if (o->removal_pending_) removals_pending_ = true;
}

// Moves persistent roots with everything below them into this scene. Only the flag on a root
// counts, and a root already marked for removal stays behind.
void Scene::take_persistent_from(Scene& old) {
  std::vector<GameObject*> keep;
  for (auto& o : old.objects_)
    if (!o->parent_ && o->persistent_ && !o->removal_pending_) keep.push_back(o.get());
  auto in_kept_tree = [&](GameObject* o) {
    while (o->parent_) o = o->parent_;
    return std::find(keep.begin(), keep.end(), o) != keep.end();
  };
  // Moving leaves null entries in the old vector, erased just below. The walk up parent_ still
  // works midway, because only ownership changes and the objects keep their addresses.
  for (auto& o : old.objects_)
    if (in_kept_tree(o.get())) adopt(std::move(o));
  old.objects_.erase(std::remove(old.objects_.begin(), old.objects_.end(), nullptr), old.objects_.end());
  // The moved components are alive, so their life tokens cannot tell them apart; their object's
  // new scene does. Left in the old lists, they would be updated by both scenes.
  const auto moved = [&old](const Component* c) { return c->object_->scene_ != &old; };
  std::erase_if(old.added_, moved);
  std::erase_if(old.updates_.list, moved);
  std::erase_if(old.fixed_updates_.list, moved);
}

}  // namespace eng
