/*
 * Runs a confirmation question whose open state is simply whether its object is active. Opening
 * copies the strings into the text objects and activates the panel; cancelling or confirming
 * deactivates it. A one-time action from ask waits in action_ until either of those clears it.
 */
#include "game/screen/ConfirmPanel.hpp"

#include <utility>

#include "engine/core/describe.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"

namespace game {

ENG_DESCRIBE(ConfirmPanel) {
  c.field("title", &ConfirmPanel::title)
      .field("warning", &ConfirmPanel::warning)
      .field("confirm_text", &ConfirmPanel::confirm_text)
      .field("on_confirm", &ConfirmPanel::on_confirm)
      .field("TitleText", &ConfirmPanel::TitleText)
      .field("WarningText", &ConfirmPanel::WarningText)
      .field("ConfirmText", &ConfirmPanel::ConfirmText)
      .op("Open", &ConfirmPanel::Open)
      .op("Cancel", &ConfirmPanel::Cancel)
      .op("Confirm", &ConfirmPanel::Confirm);
}

void ConfirmPanel::awake() { show_texts(); }

void ConfirmPanel::show_texts() {
  if (eng::Text* t = TitleText.get()) t->set_text(title);
  if (eng::Text* t = WarningText.get()) t->set_text(warning);
  if (eng::Text* t = ConfirmText.get()) t->set_text(confirm_text);
}

void ConfirmPanel::Open() {
  show_texts();
  object().set_active(true);
}

// Dropping the action keeps a later Open and Confirm from running what was refused here.
void ConfirmPanel::Cancel() {
  action_ = nullptr;
  object().set_active(false);
}

void ConfirmPanel::Confirm() {
  // Closed first and the action taken out first: what it calls may open the panel again, or
  // leave the scene.
  if (!is_open()) return;
  std::function<void()> action = std::move(action_);
  // A moved-from std::function has no specified content, so it is emptied explicitly.
  action_ = nullptr;
  object().set_active(false);
  for (const eng::UiBinding& b : on_confirm) b.call();
  if (action) action();
}

// The warning is stored before Open, which copies it to the text. A second ask before an answer
// replaces the first action.
void ConfirmPanel::ask(std::string warning_text, std::function<void()> action) {
  warning = std::move(warning_text);
  action_ = std::move(action);
  Open();
}

// Also false while a parent is inactive, and Confirm then does nothing.
bool ConfirmPanel::is_open() const { return object().active_in_hierarchy(); }

}  // namespace game
