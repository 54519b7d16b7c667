/*
 * Keeps the parent-child tree of scene objects, derives world transforms from local ones, and
 * drives component callbacks as objects become active or inactive. World position, rotation and
 * scale are not stored but computed up the parent chain on each call. Activity, by contrast, is
 * cached per object and pushed down by refresh_active after a flag or a parent changes. A count of
 * transform listeners is kept on every ancestor, so a change can skip subtrees where nobody
 * listens.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>

#include "engine/core/scene.hpp"

namespace eng {

namespace {
Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
// A zero scale on an axis gives 0 there rather than infinity or NaN, so that axis of the original
// point is lost.
Vec2 div(Vec2 a, Vec2 b) { return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0}; }
}  // namespace

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

// Components hear of a new tag through the same callback as a new layer.
void GameObject::set_tag(std::string t) {
  if (tag_ == t) return;
  tag_ = std::move(t);
  for (auto& c : components_) c->on_layer_changed();
}

void GameObject::set_layer(int layer) {
  if (layer_ == layer) return;
  layer_ = layer;
  for (auto& c : components_) c->on_layer_changed();
}

void GameObject::set_active(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  refresh_active(true);
}

// Own flag and parent's effective flag must both hold: a child with active_self_ false stays off
// when its parent turns on. While live_ is false the flag is updated but no component is called.
void GameObject::refresh_active(bool notify) {
  const bool now = active_self_ && (!parent_ || parent_->active_in_hierarchy_);
  if (now != active_in_hierarchy_) {
    active_in_hierarchy_ = now;
    if (live_ && notify) {
      if (now) {
        // Awake every component before any on_enable, as when an object is first created.
        for (size_t i = 0; i < components_.size(); ++i) {
          Component& c = *components_[i];
          if (!c.awoken_) {
            c.awoken_ = true;
            c.awake();
          }
        }
        // Indexed, because a callback may add components and invalidate iterators. The flag is
        // tested again each round since an on_enable may deactivate this object, and the rest must
        // then stay disabled.
        for (size_t i = 0; i < components_.size() && active_in_hierarchy_; ++i) {
          Component& c = *components_[i];
          if (c.enabled_ && !c.live_) {
            c.live_ = true;
            c.on_enable();
            if (!c.started_) scene_->queue_start(c);
          }
        }
      } else {
        for (size_t i = 0; i < components_.size(); ++i) {
          Component& c = *components_[i];
          if (c.live_) {
            c.live_ = false;
            c.on_disable();
          }
        }
        scene_->stop_routines_of(*this);
      }
    }
  }
  // Children come last because they read this object's updated flag.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->refresh_active(notify);
}

// On an object that is not live or not active, the component is only stored and awake waits. The
// listener count is raised before awake, so a move made there is already heard.
void GameObject::attach(std::unique_ptr<Component> c) {
  Component& comp = *c;
  comp.object_ = this;
  comp.object_order_ = order_;
  comp.index_ = static_cast<uint32_t>(components_.size());
  components_.push_back(std::move(c));
  if (comp.hears_transform_) add_transform_listeners(1);
  if (!live_ || !active_in_hierarchy_) return;
  comp.awoken_ = true;
  comp.awake();
  // Checked again after awake, which may have deactivated the object or already enabled this
  // component; live_ prevents a second on_enable.
  if (comp.enabled_ && active_in_hierarchy_ && !comp.live_) {
    comp.live_ = true;
    comp.on_enable();
    scene_->queue_start(comp);
  }
}

// Walks each component's base chain, so a base class name also finds a derived component; the
// first attached match wins.
Component* GameObject::get_component(std::string_view class_name) const {
  for (const auto& c : components_) {
    for (const ClassInfo* info = &c->class_info(); info; info = info->base)
      if (info->name == class_name) return c.get();
  }
  return nullptr;
}

void GameObject::set_parent(GameObject* parent, bool keep_world_position) {
  if (parent == parent_ || parent == this) return;
  // World values must be read before unlinking, as they depend on the old parent.
  const Vec2 wp = position();
  const float wr = rotation();
  const Vec2 ws = lossy_scale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_->add_transform_listeners(-transform_listeners_);
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    parent_->add_transform_listeners(transform_listeners_);
  }
  if (keep_world_position) {
    // With an unrotated, unscaled parent at (4, 0), an object at world (10, 0) gets local (6, 0).
    local_position_ = parent_ ? parent_->inverse_transform_point(wp) : wp;
    local_rotation_ = parent_ ? wr - parent_->rotation() : wr;
    local_scale_ = parent_ ? div(ws, parent_->lossy_scale()) : ws;
  }
  refresh_active(true);
  notify_transform_changed();
}

// An empty path returns this object. Among siblings with the same name the first is followed,
// without backtracking if the rest of the path fails under it.
GameObject* GameObject::find_child(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const GameObject* ch : cur->children_)
      if (ch->name_ == part) {
        next = ch;
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

std::string GameObject::path() const {
  // One pass up and one string: no recursion, whatever the depth.
  size_t size = 0;
  for (const GameObject* o = this; o; o = o->parent_) size += o->name_.size() + 1;
  // The string starts as all slashes and names are written from the end: for "Root/Child" the size
  // is 5 + 6 - 1 = 10, Child goes in at 5, Root at 0, and the slash at 4 remains.
  std::string out(size - 1, '/');
  size_t end = out.size();
  for (const GameObject* o = this; o; o = o->parent_) {
    end -= o->name_.size();
    out.replace(end, o->name_.size(), o->name_);
    if (end > 0) --end;
  }
  return out;
}

void GameObject::set_local_position(Vec2 p) {
  local_position_ = p;
  notify_transform_changed();
}
void GameObject::set_local_rotation(float d) {
  local_rotation_ = d;
  notify_transform_changed();
}
void GameObject::set_local_scale(Vec2 s) {
  local_scale_ = s;
  notify_transform_changed();
}

Vec2 GameObject::position() const { return parent_ ? parent_->transform_point(local_position_) : local_position_; }
float GameObject::rotation() const { return parent_ ? parent_->rotation() + local_rotation_ : local_rotation_; }
Vec2 GameObject::lossy_scale() const { return parent_ ? mul(parent_->lossy_scale(), local_scale_) : local_scale_; }

// Scale, then rotate, then translate; the inverse undoes these in reverse. With position (10, 0),
// scale 2 and no rotation, local (3, 1) becomes (16, 2).
Vec2 GameObject::transform_point(Vec2 local) const {
  return position() + rotate(mul(local, lossy_scale()), rotation());
}

Vec2 GameObject::inverse_transform_point(Vec2 world) const {
  return div(rotate(world - position(), -rotation()), lossy_scale());
}

void GameObject::set_position(Vec2 world) {
  local_position_ = parent_ ? parent_->inverse_transform_point(world) : world;
  notify_transform_changed();
}

void GameObject::set_rotation(float world_degrees) {
  local_rotation_ = parent_ ? world_degrees - parent_->rotation() : world_degrees;
  notify_transform_changed();
}

// Skips notify_transform_changed, so listeners on this object and its descendants are not called.
void GameObject::set_pose_from_body(Vec2 world, float world_degrees) {
  local_position_ = parent_ ? parent_->inverse_transform_point(world) : world;
  local_rotation_ = parent_ ? world_degrees - parent_->rotation() : world_degrees;
}

void GameObject::notify_transform_changed() {
  if (transform_listeners_ == 0) return;  // a sprite's art, a panel: nothing below needs telling
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->hears_transform_) components_[i]->on_transform_changed();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->notify_transform_changed();
}

// A negative n takes a subtree's listeners off its former ancestors.
void GameObject::add_transform_listeners(int64_t n) {
  if (n == 0) return;
  for (GameObject* o = this; o; o = o->parent_) o->transform_listeners_ += n;
}

}  // namespace eng
