#include "game/player/LongClickButton.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/describe.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"

void eng::FieldTraits<game::LongClickBinding>::load(game::LongClickBinding& b, const nlohmann::json& j,
                                                    const LoadContext& c) {
  const bool well_formed = j.is_object() && j.size() == 3 && j.contains("target") && j.contains("component") &&
                           j.contains("operation") && j["target"].is_string() && j["component"].is_string() &&
                           j["operation"].is_string();
  if (!well_formed)
    c.fail("a binding is {\"target\": \"Path/To/Object\", \"component\": \"Class\", \"operation\": \"Name\"}, got " +
           j.dump());
  const std::string path = j["target"].get<std::string>();
  GameObject* target = c.resolve(path);
  if (!target) c.fail("binding target: no object at path '" + path + "'");
  std::string error;
  if (!b.bind(target, j["component"].get<std::string>(), j["operation"].get<std::string>(), error))
    c.fail("binding: " + error);
}

void eng::FieldTraits<game::LongClickBinding>::dump(const game::LongClickBinding& b, nlohmann::json& out) {
  const GameObject* t = b.target.get();
  out = nlohmann::json{{"target", t ? nlohmann::json(t->path()) : nlohmann::json(nullptr)},
                       {"component", b.component},
                       {"operation", b.operation}};
}

namespace game {

ENG_DESCRIBE(LongClickButton) {
  c.field("pointerDown", &LongClickButton::pointerDown)
      .field("pointerDownTimer", &LongClickButton::pointerDownTimer)
      .field("requiredHoldTime", &LongClickButton::requiredHoldTime)
      .field("onLongClick", &LongClickButton::onLongClick)
      .field("fillImage", &LongClickButton::fillImage);
}

void LongClickButton::on_pointer_down() { pointerDown = true; }

void LongClickButton::on_pointer_up() { Reset(); }

void LongClickButton::Reset() {
  pointerDownTimer = 0;
  pointerDown = false;
  if (fillImage) fillImage->set_fill_amount(0);
}

void LongClickButton::update() {
  if (!pointerDown) return;
  pointerDownTimer += time().delta();
  if (pointerDownTimer > requiredHoldTime) {
    // A bound operation may remove this button: keep a handle and stop if it goes.
    eng::Ref<LongClickButton> self(this);
    const std::vector<LongClickBinding> bound = onLongClick;
    for (const LongClickBinding& b : bound) {
      b.call();
      if (!self) return;
    }
    Reset();
  }
  if (fillImage) fillImage->set_fill_amount(requiredHoldTime > 0 ? pointerDownTimer / requiredHoldTime : 0);
}

}  // namespace game
