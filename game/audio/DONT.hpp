#pragma once
// Menu music kept across scenes. DONT keeps the first of its kind and removes later arrivals;
// DontDestroy does the same by the "MenuMusic" tag.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class DONT : public eng::Component {
  ENG_COMPONENT(DONT)
 public:
  static DONT* Instance() { return instance_.get(); }  // the surviving DONT, if any
  void awake() override;

 private:
  static eng::Ref<DONT> instance_;
};

class DontDestroy : public eng::Component {
  ENG_COMPONENT(DontDestroy)
 public:
  void awake() override;
};

}  // namespace game
