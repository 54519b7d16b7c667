#pragma once
// The start's check of the content: the scenes given are built where nothing runs (no awake, no
// physics, no frame) and thrown away, and every template, course section and animation that they
// and the scene already loaded reach is built into its prototype, as a first spawn would. Bad
// content then stops the start with the file, the object and the field, instead of a run minutes
// later when a section of the second pool first comes up. The work goes in steps, so that the
// window can show its menu meanwhile.
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Engine;
class Scene;
class SceneBuild;

class ContentCheck {
 public:
  ContentCheck(Engine& engine, std::vector<std::string> scenes);
  ~ContentCheck();
  ContentCheck(const ContentCheck&) = delete;
  ContentCheck& operator=(const ContentCheck&) = delete;

  // Work for about `seconds` (at least one unit: a file, an object entry, a component's fields, a
  // prototype); true when everything is checked. Throws DataError naming file, object and field.
  bool step(double seconds);
  void finish();
  bool done() const { return done_; }

 private:
  bool step_once();  // one unit of work; true when everything is checked

  Engine& engine_;
  std::vector<std::string> scenes_;
  size_t next_scene_ = 0;
  std::unique_ptr<Scene> scene_;  // the scene being built, never live
  std::unique_ptr<SceneBuild> build_;
  size_t next_template_ = 0;
  bool done_ = false;
};

}  // namespace eng
