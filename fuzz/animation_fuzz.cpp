// Animation files: the input is content/animations/fuzz.json, played by an animator whose
// parameters are driven through every kind of value, as the hero's behaviours drive its own.
#include <chrono>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/state_dump.hpp"
#include "engine/render/animator.hpp"
#include "fuzz/fuzz_support.hpp"

namespace voskari_fuzz {

int animation_one_input(const uint8_t* data, size_t size) {
  ContentFile file("animations/fuzz.json", as_text(data, size));
  // The reader keeps each file until its time stamp or size changes; a stamp of its own for each
  // input, so that no input is served the one before it.
  static int64_t stamp = 0;
  std::error_code ec;
  fs::last_write_time(file.path(), fs::file_time_type(std::chrono::seconds(1'000'000'000 + ++stamp)), ec);
  ContentFile scene("scenes/FuzzAnimation.json", R"({"objects": [{"name": "A", "components": [
      {"type": "SpriteRenderer", "sprite": "white"}, {"type": "Animator", "controller": "fuzz"}]}]})");
  return expect_data_errors_only("animation", [] {
    auto e = make_engine();
    e->load_scene("FuzzAnimation");
    eng::GameObject* a = e->scene()->find("A");
    auto* animator = a ? a->get_component<eng::Animator>() : nullptr;
    if (!animator || !animator->controller.data) fault("animation", "loaded without its animator");
    const auto controller = animator->controller.data;
    for (int frame = 0; frame < 40; ++frame) {
      for (const auto& p : controller->parameters) {
        using Kind = eng::AnimationController::ParamKind;
        switch (p.kind) {
          case Kind::boolean:
            animator->set_bool(p.name, frame % 3 == 0);
            break;
          case Kind::number:
            animator->set_float(p.name, static_cast<float>(frame % 5) - 2.0f);
            break;
          case Kind::integer:
            animator->set_integer(p.name, frame % 4 - 1);
            break;
          case Kind::trigger:
            if (frame % 7 == 0) animator->set_trigger(p.name);
            break;
        }
      }
      if (frame == 20) animator->restart();
      e->frame(1.0 / 30);
    }
    (void)eng::state_dump_text(*e);
  });
}

}  // namespace voskari_fuzz

#ifdef VOSKARI_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return voskari_fuzz::animation_one_input(data, size);
}
#endif
