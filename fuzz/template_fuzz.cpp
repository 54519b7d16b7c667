// Template files: the input is content/templates/Fuzz.json, placed by a scene and spawned again by
// a running one, as the course spawns its pieces.
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/template.hpp"
#include "engine/data/content.hpp"
#include "engine/data/state_dump.hpp"
#include "fuzz/fuzz_support.hpp"

namespace voskari_fuzz {

int template_one_input(const uint8_t* data, size_t size) {
  ContentFile file("templates/Fuzz.json", as_text(data, size));
  ContentFile scene("scenes/FuzzTemplate.json", R"({"objects": [{"template": "Fuzz", "position": [100, 40]}]})");
  return expect_data_errors_only("template", [] {
    auto e = make_engine();
    e->load_scene("FuzzTemplate");
    run_frames(*e, 10);
    // A second copy into the live scene, as spawners make them.
    const eng::Template& t = e->content().template_named("Fuzz");
    e->scene()->instantiate(t, {300, 40});
    run_frames(*e, 10);
    (void)eng::state_dump_text(*e);  // every field as loaded, written back out
  });
}

}  // namespace voskari_fuzz

#ifdef VOSKARI_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return voskari_fuzz::template_one_input(data, size);
}
#endif
