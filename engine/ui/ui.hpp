#pragma once
#include "engine/core/math.hpp"

namespace eng {

class Engine;
class GameObject;
class Scene;

// Delivers pointer events to UI elements and world-space buttons, and keys bound to buttons.
class Ui {
 public:
  explicit Ui(Engine& engine);
  ~Ui();
  void set_screen_size(int w, int h);  // window pixels; headless runs keep 1280 × 720
  int screen_width() const { return w_; }
  int screen_height() const { return h_; }
  void process_input(Scene& scene);    // pointer queue and bound keys, once per frame
  bool click(GameObject& o);           // a press and release on the object's button; false if none

 private:
  Engine* engine_;
  int w_ = 1280, h_ = 720;
};

}  // namespace eng
