/*
 * Rewrites a text line whenever the reason given by a video flow differs from what the text shows.
 * The flow is found by scanning the scene's components for a VideoFlow whose video_button() is the
 * same button as this note's.
 */
#include "game/ads/VideoNote.hpp"

#include <string>

#include "engine/core/describe.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/video_flow.hpp"

namespace game {

ENG_DESCRIBE(VideoNote) { c.field("Button", &VideoNote::Button).field("Note", &VideoNote::Note); }

void VideoNote::start() {
  if (!Note) Note = object().get_component<eng::Text>();
}

// The flow that greys this button: looked up until found, then kept (a removed one reads as empty).
const VideoFlow* VideoNote::flow() {
  if (eng::Component* c = flow_.get()) return dynamic_cast<const VideoFlow*>(c);
  if (!Button) return nullptr;
  for (const auto& o : scene().objects())
    for (const auto& c : o->components())
      if (const auto* f = dynamic_cast<const VideoFlow*>(c.get()); f && f->video_button() == Button.get()) {
        flow_ = c.get();
        return f;
      }
  return nullptr;
}

void VideoNote::update() {
  eng::Text* note = Note.get();
  if (!note) return;
  const eng::Button* b = Button.get();
  const VideoFlow* f = flow();
  // No button, a pressable button or no flow yet all yield an empty view, so an old reason is
  // wiped rather than left standing.
  const std::string_view why = b && !b->interactable() && f ? f->greyed_reason() : std::string_view{};
  if (note->text != why) note->set_text(std::string(why));
}

}  // namespace game
