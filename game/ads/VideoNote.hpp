#pragma once
// A line under a video button that says why the button is greyed ("No video right now"), taken
// from the video flow that greys it; empty while the button can be pressed.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

class VideoFlow;

class VideoNote : public eng::Component {
  ENG_COMPONENT(VideoNote)
 public:
  eng::Ref<eng::Button> Button;  // the video button; its flow is found in the scene
  eng::Ref<eng::Text> Note;      // where the reason is written (at start: this object's text)

  void start() override;
  void update() override;

 private:
  const VideoFlow* flow();
  eng::Ref<eng::Component> flow_;  // the component that is the flow, once found
};

}  // namespace game
