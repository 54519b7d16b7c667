// Settings files: the first byte picks the file (the layers and their collision matrix, the scene
// list with its build indices, the ad network's settings); the rest is its text. The engine is
// made over it as at start, a scene of two colliding bodies runs, the ads are set up and a scene
// is loaded in the background by build index.
#include "engine/services/ads.hpp"
#include "engine/services/services.hpp"
#include "fuzz/fuzz_support.hpp"

namespace voskari_fuzz {

int settings_one_input(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const files[] = {"settings/layers.json", "settings/scenes.json", "settings/ads.json"};
  const uint8_t pick = data[0];
  ContentFile file(files[pick % 3], as_text(data + 1, size - 1));
  ContentFile scene("scenes/FuzzSettings.json", R"({"objects": [
      {"name": "Floor", "layer": "Ground", "position": [0, 0],
       "components": [{"type": "BoxCollider2D", "size": [400, 20]}]},
      {"name": "Body", "layer": "Player", "position": [0, 60],
       "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [20, 40]}]}]})");
  return expect_data_errors_only("settings", [pick] {
    auto e = make_engine();
    e->load_scene("FuzzSettings");
    eng::AdProvider& ads = eng::ad_provider(*e);
    ads.initialize(eng::ad_settings(*e).app_id);
    auto ad = ads.create_rewarded_ad(eng::ad_settings(*e).revive_unit);
    ad->load();
    run_frames(*e, 10);
    if (ad->is_loaded()) ad->show();
    e->load_scene_in_background(static_cast<int>(pick / 3) % 16);
    run_frames(*e, 10);
  });
}

}  // namespace voskari_fuzz

#ifdef VOSKARI_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return voskari_fuzz::settings_one_input(data, size);
}
#endif
