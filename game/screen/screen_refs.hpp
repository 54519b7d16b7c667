#pragma once
// The few things the shop and stats screens do to the objects they point at. Every reference is
// optional (a screen may leave out a read-out or a panel), so each of these does nothing on an
// empty one; a text is set only when it changes, so its glyphs are not laid out again every frame.
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace game::screen {

inline void put(const eng::Ref<eng::Text>& t, std::string_view s) {
  if (eng::Text* text = t.get(); text && text->text != s) text->set_text(std::string(s));
}

inline void enable(const eng::Ref<eng::Button>& b, bool on) {
  if (eng::Button* button = b.get()) button->set_interactable(on);
}

inline void show(const eng::Ref<eng::GameObject>& o, bool on = true) {
  if (eng::GameObject* object = o.get()) object->set_active(on);
}

}  // namespace game::screen
