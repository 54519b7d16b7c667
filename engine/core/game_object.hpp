#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace eng {

class Scene;

// A scene object: name, tag, layer, active flag, parent and children, a 2D transform and components.
class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Scene& scene() const { return *scene_; }
  LifeToken& life_token() { return life_; }
  Ref<GameObject> ref() { return Ref<GameObject>(this); }

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  bool compare_tag(std::string_view t) const { return tag_ == t; }
  void set_tag(std::string t);
  int layer() const { return layer_; }
  void set_layer(int layer);  // takes effect at once for contacts and queries

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool active);
  bool removal_pending() const { return removal_pending_; }
  bool persistent() const { return persistent_; }
  void set_persistent(bool p) { persistent_ = p; }  // carried into the next scene

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  void set_parent(GameObject* parent, bool keep_world_position = true);
  GameObject* find_child(std::string_view name_or_path) const;  // "Child" or "Child/Grandchild"
  std::string path() const;                                    // "Root/Child"

  // Transform. Rotation is about the view axis, in degrees.
  Vec2 local_position() const { return local_position_; }
  float local_rotation() const { return local_rotation_; }
  Vec2 local_scale() const { return local_scale_; }
  void set_local_position(Vec2 p);
  void set_local_rotation(float degrees);
  void set_local_scale(Vec2 s);
  Vec2 position() const;
  float rotation() const;
  Vec2 lossy_scale() const;
  void set_position(Vec2 world);
  void set_rotation(float world_degrees);
  Vec2 transform_point(Vec2 local) const;        // local point to world
  Vec2 inverse_transform_point(Vec2 world) const;
  // For the physics step: moves the object to its body's pose without telling the body.
  void set_pose_from_body(Vec2 world, float world_degrees);

  // Components.
  template <class T, class... Args>
  T& add_component(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* get_component() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* get_component_in_children() const {  // this object first, then children depth-first
    if (T* t = get_component<T>()) return t;
    for (GameObject* ch : children_)
      if (T* t = ch->get_component_in_children<T>()) return t;
    return nullptr;
  }
  template <class T>
  T* get_component_in_parent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->get_component<T>()) return t;
    return nullptr;
  }
  Component* get_component(std::string_view class_name) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Component;
  void attach(std::unique_ptr<Component> c);
  void refresh_active(bool notify);
  void notify_transform_changed();
  void set_world_from(Vec2 world);
  // Adds to the count of this object and of every ancestor.
  void add_transform_listeners(int64_t n);

  Scene* scene_;
  uint64_t order_ = 0;  // its place among the scene's objects (Scene::objects() is in this order)
  LifeToken life_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool live_ = false;  // its components have been through awake; false while a scene or template loads
  bool removal_pending_ = false;
  bool persistent_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Vec2 local_position_;
  float local_rotation_ = 0;
  Vec2 local_scale_{1, 1};
  std::vector<std::unique_ptr<Component>> components_;
  // Components on this object and below it that hear of transform changes.
  int64_t transform_listeners_ = 0;
};

}  // namespace eng
