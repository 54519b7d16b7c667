// Course sections drawn in Tiled: the input is content/sections/Fuzz.tmj, read as a template,
// placed by a scene and spawned again ahead of the hero, as the section spawner does.
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/template.hpp"
#include "engine/data/content.hpp"
#include "engine/data/state_dump.hpp"
#include "fuzz/fuzz_support.hpp"

namespace voskari_fuzz {

int section_one_input(const uint8_t* data, size_t size) {
  ContentFile file("sections/Fuzz.tmj", as_text(data, size));
  ContentFile scene("scenes/FuzzSection.json", R"({"objects": [{"template": "Fuzz", "position": [0, 0]}]})");
  return expect_data_errors_only("section", [] {
    auto e = make_engine();
    e->load_scene("FuzzSection");
    run_frames(*e, 10);
    const eng::Template& t = e->content().template_named("Fuzz");
    e->scene()->instantiate(t, {1600, 0});
    run_frames(*e, 10);
    (void)eng::state_dump_text(*e);  // every field as loaded, written back out
  });
}

}  // namespace voskari_fuzz

#ifdef VOSKARI_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return voskari_fuzz::section_one_input(data, size);
}
#endif
