#pragma once
// A yes-or-no question in front of something that cannot be undone (a reset that deletes saved
// data). The panel covers the whole screen, so nothing behind it takes a tap or a key while it is
// open; it says what will be lost and calls its confirm operations only on the red button.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/ui_binding.hpp"

namespace eng {
class Text;
}

namespace game {

class ConfirmPanel : public eng::Component {
  ENG_COMPONENT(ConfirmPanel)
 public:
  std::string title = "Are you sure?";
  std::string warning;                     // what will be deleted, in the player's words
  std::string confirm_text = "Delete";     // the red button's label
  std::vector<eng::UiBinding> on_confirm;  // called in order when the player confirms
  eng::Ref<eng::Text> TitleText;
  eng::Ref<eng::Text> WarningText;
  eng::Ref<eng::Text> ConfirmText;

  void awake() override;

  // Shows the panel (a button's operation). Shown again, it keeps what it was asked before.
  void Open();
  // Hides the panel; nothing else happens.
  void Cancel();
  // Hides the panel, then calls `on_confirm` and the action given to `ask`, if any.
  void Confirm();

  // From code: shows the panel with this warning; `action` runs on confirm, once.
  void ask(std::string warning_text, std::function<void()> action);
  bool is_open() const;

 private:
  void show_texts();
  std::function<void()> action_;
};

}  // namespace game
