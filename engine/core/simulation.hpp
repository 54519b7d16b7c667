#pragma once
// What a scene steps on each physics tick. The physics world implements it; the engine's top
// gives every scene one, so the core knows no physics library.
namespace eng {

class SceneSimulation {
 public:
  virtual ~SceneSimulation() = default;
  virtual void step(float dt) = 0;       // one fixed step, contacts delivered
  virtual void dispatch_contacts() = 0;  // contacts queued outside a step (a collider disabled, ...)
};

}  // namespace eng
