// Scene files: the input is content/scenes/Fuzz.json, loaded as the game loads a scene and run
// for a third of a second.
#include "engine/data/state_dump.hpp"
#include "fuzz/fuzz_support.hpp"

namespace voskari_fuzz {

int scene_one_input(const uint8_t* data, size_t size) {
  ContentFile file("scenes/Fuzz.json", as_text(data, size));
  return expect_data_errors_only("scene", [] {
    auto e = make_engine();
    e->load_scene("Fuzz");
    run_frames(*e, 20);
    (void)eng::state_dump_text(*e);  // every field as loaded, written back out
  });
}

}  // namespace voskari_fuzz

#ifdef VOSKARI_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return voskari_fuzz::scene_one_input(data, size);
}
#endif
