#pragma once
// What a contact touched. Every collider speaks for its object: a collider on a child without a
// body of its own belongs to its parent's body, so a component looked for on "the other object" is
// looked for on the collider's own object first and then on the object that carries its body.
#include "engine/core/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game {

template <class T>
T* on_contact(const eng::Collider2D& other) {
  if (T* t = other.object().get_component<T>()) return t;
  if (const eng::Rigidbody2D* body = other.attached_body())
    if (&body->object() != &other.object()) return body->object().get_component<T>();
  return nullptr;
}

}  // namespace game
