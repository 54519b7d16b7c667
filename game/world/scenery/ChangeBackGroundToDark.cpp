#include "game/world/scenery/ChangeBackGroundToDark.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/world/chase/Avalanche.hpp"

namespace game {

namespace {
// The run scenes' objects (by path) a section's switch turns on and off when the section sets none.
constexpr const char* green_background = "Sky";
constexpr const char* dark_background = "DarkSky/Night";
constexpr const char* old_music = "GameMusic";
constexpr const char* new_music = "DarkMusic";

void fill(eng::Ref<eng::GameObject>& r, const eng::Scene& s, const char* path) {
  if (!r) r = s.find_path(path);
}

void show(const eng::Ref<eng::GameObject>& r, bool on) {
  if (eng::GameObject* o = r.get()) o->set_active(on);
}

eng::AudioSource* source_of(const eng::Ref<eng::GameObject>& r) {
  eng::GameObject* o = r.get();
  return o ? o->get_component<eng::AudioSource>() : nullptr;
}

// The avalanche ducks the music that plays: from here on that is the dark stretch's, taken over at
// the level the run's music was ducked to, so the switch neither jumps nor escapes the ducking.
void hand_over_music(const eng::Scene& s, eng::AudioSource* old_music, eng::AudioSource* new_music) {
  if (!old_music || !new_music) return;
  new_music->set_volume(old_music->volume());
  for (const auto& o : s.objects())
    if (auto* avalanche = o->get_component<Avalanche>(); avalanche && avalanche->GameMusic == old_music)
      avalanche->GameMusic = new_music;
}
}  // namespace

ENG_DESCRIBE(ChangeBackGroundToDark) {
  c.field("GreenBackground", &ChangeBackGroundToDark::GreenBackground)
      .field("DarkBackground", &ChangeBackGroundToDark::DarkBackground)
      .field("OldMusic", &ChangeBackGroundToDark::OldMusic)
      .field("NewMusic", &ChangeBackGroundToDark::NewMusic);
}

// A switch drawn into a course section cannot point at the scene's objects; it finds them by name.
void ChangeBackGroundToDark::awake() {
  fill(GreenBackground, scene(), green_background);
  fill(DarkBackground, scene(), dark_background);
  fill(OldMusic, scene(), old_music);
  fill(NewMusic, scene(), new_music);
}

void ChangeBackGroundToDark::on_trigger_enter(eng::Collider2D& other) {
  if (!other.object().compare_tag(tags::Player) || object().removal_pending()) return;
  show(GreenBackground, false);
  show(DarkBackground, true);
  show(OldMusic, false);
  show(NewMusic, true);
  hand_over_music(scene(), source_of(OldMusic), source_of(NewMusic));
  scene().destroy(object());
}

}  // namespace game
