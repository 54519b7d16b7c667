#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/ui_binding.hpp"

namespace eng {
class Image;
}

namespace game {

// One operation called by a long click; read from the same data form as a Button's on_click:
// {"target": "Path/To/Object", "component": "Class", "operation": "Name"}.
struct LongClickBinding : eng::UiBinding {};

}  // namespace game

template <>
struct eng::FieldTraits<game::LongClickBinding> {
  static constexpr const char* type = "binding";
  static void load(game::LongClickBinding& b, const nlohmann::json& j, const LoadContext& c) {
    FieldTraits<UiBinding>::load(b, j, c);
  }
  static void dump(const game::LongClickBinding& b, nlohmann::json& out) { FieldTraits<UiBinding>::dump(b, out); }
  static void remap(game::LongClickBinding& b, const CloneMap& m) { FieldTraits<UiBinding>::remap(b, m); }
};

namespace game {

// A button that acts only once it has been held for requiredHoldTime seconds; its fill image shows
// how far the hold has got. Letting go early does nothing and empties the fill.
class LongClickButton : public eng::Component {
  ENG_COMPONENT(LongClickButton)
 public:
  bool pointerDown = false;
  float pointerDownTimer = 0;
  float requiredHoldTime = 1;
  std::vector<LongClickBinding> onLongClick;
  eng::Ref<eng::Image> fillImage;

  void update() override;
  void on_pointer_down() override;
  void on_pointer_up() override;

 private:
  void Reset();
};

}  // namespace game
