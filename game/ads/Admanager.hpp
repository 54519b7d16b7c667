#pragma once
// The ad manager kept across scenes: one instance for the whole game.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class Admanager : public eng::Component {
  ENG_COMPONENT(Admanager)
 public:
  // The surviving manager; empty before the first one is created.
  static Admanager* Instance() { return instance_.get(); }
  void awake() override;

 private:
  static eng::Ref<Admanager> instance_;
};

}  // namespace game
