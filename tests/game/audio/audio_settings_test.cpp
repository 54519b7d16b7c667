// Volumes and mutes: the keys the settings panel writes, the mixer they drive (−35 dB and below
// is silence), the mute switches applied to a scene's sources, the one menu music that lives
// across scenes, music areas and contact sounds.
#include <gtest/gtest.h>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/ui/slider.hpp"
#include "game/audio/AudioSettings.hpp"
#include "game/audio/ContactSounds.hpp"
#include "game/audio/DONT.hpp"
#include "game/audio/MuteAudio.hpp"
#include "game/audio/Muter.hpp"
#include "game/progress/keys.hpp"
#include "tests/game/game_world.hpp"

namespace {

// Reads one mixer parameter in dB. The 999 start value lies outside every volume used here, so an
// unknown parameter fails the EXPECT_TRUE and then the caller's comparison too, instead of passing
// by chance.
float mixer(gametest::GameWorld& w, const char* parameter) {
  float db = 999;
  EXPECT_TRUE(w.engine->audio().get_parameter(parameter, db));
  return db;
}

// The settings panel's audio controls as the template lays them out, on a canvas.
eng::GameObject& audio_panel(gametest::GameWorld& w) {
  // The panel is instantiated as a child of this canvas, which is why the tests reach its parts by
  // paths that begin with "Canvas/AudioSettings/".
  eng::GameObject& canvas = w.spawn(R"({"name": "Canvas", "components": [{"type": "Canvas"}]})");
  return w.scene().instantiate(w.engine->content().template_named("AudioSettings"), {0, 0}, 0, &canvas);
}

// Moves both sliders and follows each value to its two destinations: the stored key, which keeps
// the exact slider value, and the mixer parameter, which drops to -80 once the slider is at -35 or
// lower.
TEST(AudioSettings, SlidersWriteTheKeysAndDriveTheMixerSilentFromMinus35) {
  struct Case {
    float music, sound;
    float music_db, sound_db;
  };
  // The values sit on both sides of the cut. -34.9 reaches the mixer unchanged, while -35 itself
  // already becomes -80, so the limit belongs to silence. Each case also gives the two sliders
  // different values, so a swap of music and sound would show.
  for (const Case c : {Case{0, -10, 0, -10}, Case{-34.9f, -35, -34.9f, -80}, Case{-40, -34, -80, -34}}) {
    SCOPED_TRACE(c.music);
    gametest::GameWorld w;
    audio_panel(w);
    w.frame();
    w.get<eng::Slider>("Canvas/AudioSettings/MusicSlider").set_value(c.music);
    w.get<eng::Slider>("Canvas/AudioSettings/SoundSlider").set_value(c.sound);
    w.frame();
    // The fallback of 1 is not a value in the table, so a key that was never written fails here
    // instead of matching by accident.
    EXPECT_FLOAT_EQ(w.prefs().get<float>(game::keys::musicVolume, 1), c.music);
    EXPECT_FLOAT_EQ(w.prefs().get<float>(game::keys::soundVolume, 1), c.sound);
    EXPECT_FLOAT_EQ(mixer(w, "musicVolume"), c.music_db);
    EXPECT_FLOAT_EQ(mixer(w, "soundVolume"), c.sound_db);
    // The music group's gain must follow the parameter. At -80 dB it has to be exactly 0, not the
    // tiny non-zero factor that the plain dB conversion would give.
    EXPECT_FLOAT_EQ(w.engine->audio().group_gain(eng::AudioGroup::music),
                    c.music_db <= -80 ? 0.f : eng::Mixer::db_to_gain(c.music_db));
  }
}

// The reverse direction: the keys are stored before the panel exists, and the panel must take them
// over instead of writing its template values. The sound value of -38 shows that silence is
// applied only on the way to the mixer: the slider still stands at -38 while the mixer gets -80.
TEST(AudioSettings, ThePanelOpensOnTheSavedVolumes) {
  gametest::GameWorld w;
  w.prefs().set<float>(game::keys::musicVolume, -12);
  w.prefs().set<float>(game::keys::soundVolume, -38);
  audio_panel(w);
  w.frame();
  EXPECT_FLOAT_EQ(w.get<eng::Slider>("Canvas/AudioSettings/MusicSlider").value(), -12);
  EXPECT_FLOAT_EQ(w.get<eng::Slider>("Canvas/AudioSettings/SoundSlider").value(), -38);
  EXPECT_FLOAT_EQ(mixer(w, "musicVolume"), -12);
  EXPECT_FLOAT_EQ(mixer(w, "soundVolume"), -80);
}

TEST(AudioSettings, APanelShownAgainStartsFromWhatAnotherPanelSaved) {
  gametest::GameWorld w;
  eng::GameObject& canvas = w.spawn(R"({"name": "Canvas", "components": [{"type": "Canvas"}]})");
  const eng::Template& t = w.engine->content().template_named("AudioSettings");
  eng::GameObject& menu = w.scene().instantiate(t, {0, 0}, 0, &canvas);
  eng::GameObject& pause = w.scene().instantiate(t, {0, 0}, 0, &canvas);
  // Both copies come from one template and share a parent, so the second needs its own name for
  // the path lookups at the end of the test to reach it.
  pause.set_name("PauseAudio");
  w.frame();
  // Both panels have run a frame by now, so this one already holds the old volumes when it is
  // switched off. That makes its slider stale once the other panel saves -20, and showing it again
  // has to refresh the slider before anything is written back.
  pause.set_active(false);
  menu.get_component<game::AudioSettings>()->musicSlider->set_value(-20);
  menu.get_component<game::MuteAudio>()->MuteSoundOption();
  w.frame();
  menu.set_active(false);
  pause.set_active(true);
  w.frame();
  EXPECT_FLOAT_EQ(pause.get_component<game::AudioSettings>()->musicSlider->value(), -20);
  EXPECT_FLOAT_EQ(w.prefs().get<float>(game::keys::musicVolume, 0), -20) << "the other panel does not write back its old slider";
  EXPECT_FLOAT_EQ(mixer(w, "musicVolume"), -20);
  EXPECT_FALSE(w.find("Canvas/PauseAudio/MuteSoundButton").active_self());
  EXPECT_TRUE(w.find("Canvas/PauseAudio/UnMuteSoundButton").active_self());
}

// Covers both branches of the setter. With no SetAudio key it stores 0 for both volumes and sets
// the key to 1; with the key present it leaves the stored volumes alone and only applies them. The
// checks follow the spawn without a frame, so the work must be done during creation.
TEST(AudioSetter, FirstLaunchSavesZeroDecibelsThenLaterScenesApplyTheSavedVolumes) {
  gametest::GameWorld w;
  // Moves the mixer away from 0 first, so that the 0 read below can only come from the setter. The
  // -5 values in the component's own fields must not win either.
  w.engine->audio().set_parameter("musicVolume", -20);
  w.spawn(R"({"name": "Audio", "components": [{"type": "AudioSetter", "musicVolume": -5, "soundVolume": -5}]})");
  EXPECT_EQ(w.prefs().get<int>(game::keys::SetAudio, 0), 1);
  EXPECT_FLOAT_EQ(w.prefs().get<float>(game::keys::musicVolume, 1), 0);
  EXPECT_FLOAT_EQ(w.prefs().get<float>(game::keys::soundVolume, 1), 0);
  EXPECT_FLOAT_EQ(mixer(w, "musicVolume"), 0);

  w.prefs().set<float>(game::keys::musicVolume, -35);
  w.prefs().set<float>(game::keys::soundVolume, -7);
  // Only the scene is replaced. The preferences and the mixer belong to the world and carry over,
  // so SetAudio is still 1 and the second setter takes the later-launch branch.
  w.engine->set_scene(std::make_unique<eng::Scene>(*w.engine, "Next"));
  w.spawn(R"({"name": "Audio", "components": [{"type": "AudioSetter"}]})");
  EXPECT_FLOAT_EQ(mixer(w, "musicVolume"), -80);
  EXPECT_FLOAT_EQ(mixer(w, "soundVolume"), -7);
  EXPECT_FLOAT_EQ(w.prefs().get<float>(game::keys::musicVolume, 1), -35) << "the saved value stays as the player set it";
}

TEST(MuteAudio, ButtonsSaveTheSwitchesAndShowTheOtherButtonOfThePair) {
  gametest::GameWorld w;
  audio_panel(w);
  w.frame();
  auto& m = w.get<game::MuteAudio>("Canvas/AudioSettings");
  // Looks the button up by path on each call and keeps no reference, so the same lambda works on
  // the new panel after the scene change. The reference m belongs to the first scene and must not
  // be used after that point.
  auto shown = [&](const char* name) { return w.find(std::string("Canvas/AudioSettings/") + name).active_self(); };
  EXPECT_TRUE(shown("MuteMusicButton"));
  EXPECT_FALSE(shown("UnMuteMusicButton"));
  m.MuteMusicOption();
  m.MuteSoundOption();
  EXPECT_EQ(w.prefs().get<int>(game::keys::MuteMusic, 0), 1);
  EXPECT_EQ(w.prefs().get<int>(game::keys::MuteSound, 0), 1);
  EXPECT_FALSE(shown("MuteMusicButton"));
  EXPECT_TRUE(shown("UnMuteMusicButton"));
  EXPECT_FALSE(shown("MuteSoundButton"));
  EXPECT_TRUE(shown("UnMuteSoundButton"));
  m.UnMuteSoundOption();
  // The fallback is 1 here because 0 is expected: unmuting has to store a 0, and a missing key
  // would fail.
  EXPECT_EQ(w.prefs().get<int>(game::keys::MuteSound, 1), 0);
  EXPECT_TRUE(shown("MuteSoundButton"));
  EXPECT_FALSE(shown("UnMuteSoundButton"));

  // A new panel shows the saved switches.
  w.engine->set_scene(std::make_unique<eng::Scene>(*w.engine, "Next"));
  // No frame runs before the checks, so the panel has to choose its visible buttons while it is
  // being created.
  audio_panel(w);
  EXPECT_FALSE(shown("MuteMusicButton"));
  EXPECT_TRUE(shown("UnMuteMusicButton"));
  EXPECT_TRUE(shown("MuteSoundButton"));
}

// Ten sound sources, the four musics and a Muter over them.
std::string muted_scene(const char* muter_extra = "") {
  // MenuMusic is not wired to a field of the Muter like the other three musics; FindMenuMusic
  // makes the Muter look for it. DeathMusic and DungeonMusic have no clip, which is enough because
  // the tests read only whether a source is enabled.
  std::string s =
      R"([{"name": "MenuMusic", "tag": "MenuMusic", "components": [{"type": "AudioSource", "clip": "music_menu", "group": "music"}]},
    {"name": "GameMusic", "components": [{"type": "AudioSource", "clip": "music_run", "group": "music"}]},
    {"name": "DeathMusic", "components": [{"type": "AudioSource", "group": "music"}]},
    {"name": "DungeonMusic", "components": [{"type": "AudioSource", "group": "music"}]})";
  for (int i = 1; i <= 10; ++i)
    s += R"(, {"name": "S)" + std::to_string(i) + R"(", "components": [{"type": "AudioSource", "clip": "jump"}]})";
  s += R"(, {"name": "Muter", "components": [{"type": "Muter", "GameMusic": "GameMusic", "DeathMusic": "DeathMusic",
      "DungeonMusic": "DungeonMusic", "FindMenuMusic": true)";
  // Wires Sound1 to S1 and so on up to Sound10, matching the objects made by the loop above.
  for (int i = 1; i <= 10; ++i) s += ", \"Sound" + std::to_string(i) + "\": \"S" + std::to_string(i) + "\"";
  // The extra text lands inside the Muter component's JSON object, before its closing brace, so a
  // non-empty value must start with a comma.
  return s + muter_extra + "}]}]";
}

TEST(Muter, TheSavedSwitchesDisableOrEnableTheScenesSources) {
  struct Case {
    int mute_music, mute_sound;
    bool music_on, sound_on;
  };
  for (const Case c : {Case{1, 0, false, true}, Case{0, 1, true, false}, Case{1, 1, false, false}}) {
    // Labels a failure with both switches as two digits: 10 is music muted only, 1 is sound muted
    // only, 11 is both.
    SCOPED_TRACE(c.mute_music * 10 + c.mute_sound);
    gametest::GameWorld w;
    // The switches must be stored before the spawn, because the sources are checked straight after
    // it with no frame in between.
    w.prefs().set<int>(game::keys::MuteMusic, c.mute_music);
    w.prefs().set<int>(game::keys::MuteSound, c.mute_sound);
    w.spawn(muted_scene());
    for (const char* m : {"MenuMusic", "GameMusic", "DeathMusic", "DungeonMusic"})
      EXPECT_EQ(w.get<eng::AudioSource>(m).enabled(), c.music_on) << m;
    for (int i = 1; i <= 10; ++i)
      EXPECT_EQ(w.get<eng::AudioSource>("S" + std::to_string(i)).enabled(), c.sound_on) << i;
  }
}

TEST(Muter, UpddateAppliesTheSwitchesToTheFirstEightSoundsOnly) {
  gametest::GameWorld w;
  w.spawn(muted_scene());
  auto& muter = w.get<game::Muter>("Muter");
  // Sets the component's fields directly and leaves the stored keys unset, so the result shows
  // that Upddate works from the fields.
  muter.MuteSound = 1;
  muter.MuteMusic = 1;
  muter.Upddate();
  for (int i = 1; i <= 8; ++i) EXPECT_FALSE(w.get<eng::AudioSource>("S" + std::to_string(i)).enabled()) << i;
  EXPECT_TRUE(w.get<eng::AudioSource>("S9").enabled());
  EXPECT_TRUE(w.get<eng::AudioSource>("S10").enabled());
  EXPECT_FALSE(w.get<eng::AudioSource>("MenuMusic").enabled()) << "found by name at creation";
  // The sources are disabled at this point, so a value treated as "not muted" would enable
  // GameMusic again and fail the check.
  muter.MuteMusic = 2;  // neither muted nor not: nothing changes
  muter.Upddate();
  EXPECT_FALSE(w.get<eng::AudioSource>("GameMusic").enabled());
}

TEST(MenuMusic, OneMenuMusicPlaysOnAcrossSceneChanges) {
  for (const char* keeper : {"DontDestroy", "DONT"}) {
    SCOPED_TRACE(keeper);
    gametest::GameWorld w;
    const std::string music = R"({"name": "MenuMusic", "tag": "MenuMusic", "components": [
        {"type": "AudioSource", "clip": "music_menu", "loop": true, "group": "music"}, {"type": ")" +
                              std::string(keeper) + R"("}]})";
    w.spawn(music);
    w.run(1);
    // The address is kept to identify this very component. Comparing it after each scene change
    // tells a surviving source from a new one that merely has the same name and clip.
    eng::AudioSource* first = &w.get<eng::AudioSource>("MenuMusic");
    ASSERT_TRUE(first->is_playing());
    for (int scene = 0; scene < 3; ++scene) {
      w.engine->set_scene(std::make_unique<eng::Scene>(*w.engine, "Menu"));
      w.spawn(music);  // each menu scene brings its own
      w.run(0.5);
      int menu_music = 0;
      // Counts by tag, since the surviving object and the newcomer share it. A count of 1 together
      // with the unchanged address means that the newcomer was the one removed.
      for (const auto& o : w.scene().objects()) menu_music += o->compare_tag("MenuMusic") ? 1 : 0;
      EXPECT_EQ(menu_music, 1);
      EXPECT_EQ(&w.get<eng::AudioSource>("MenuMusic"), first) << "the first one keeps playing";
      EXPECT_TRUE(first->is_playing());
    }
    // The source has played 1 s plus three times 0.5 s, about 2.5 s in all. A restart at any of
    // the scene changes would leave at most 1.5 s.
    EXPECT_GT(first->playback_time(), 2.0f) << "never restarted";
  }
}

TEST(MusicChange, TheHeroEnteringTheAreaSwitchesTheMusicOnce) {
  gametest::GameWorld w;
  w.spawn(gametest::hero_world());
  // The area is a 60 by 60 trigger placed over the hero's start, so the overlap exists from the
  // first physics steps and nobody has to walk. Its box field names its own object, whose collider
  // is expected to be off afterwards. Old2 has no audio source, which shows that whole objects are
  // switched, not just sources.
  w.spawn(
      R"([{"name": "New", "active": false, "components": [{"type": "AudioSource", "clip": "music_run", "group": "music"}]},
    {"name": "Old", "components": [{"type": "AudioSource", "clip": "music_menu", "group": "music"}]},
    {"name": "Old2", "components": []},
    {"name": "Area", "position": [0, 20], "components": [{"type": "BoxCollider2D", "size": [60, 60], "is_trigger": true},
      {"type": "MusicChange", "box": "Area", "music": "New", "oldmusic": "Old", "oldmusic2": "Old2"}]}])");
  w.run(0.1);
  EXPECT_TRUE(w.find("New").active_self());
  EXPECT_FALSE(w.find("Old").active_self());
  EXPECT_FALSE(w.find("Old2").active_self());
  EXPECT_FALSE(w.get<eng::BoxCollider2D>("Area").enabled()) << "fires once";
}

TEST(MusicDestroy, BecomingActiveSilencesTheOtherMusic) {
  gametest::GameWorld w;
  w.spawn(R"([{"name": "Music", "components": []},
    {"name": "Zone", "active": false, "components": [{"type": "MusicDestroy", "MusicToDesactivate": "Music"}]}])");
  EXPECT_TRUE(w.find("Music").active_self());
  w.find("Zone").set_active(true);
  // Checked without running a frame, so the other music must go off within the set_active call
  // itself.
  EXPECT_FALSE(w.find("Music").active_self());
}

TEST(ContactSounds, EachPlaysOnceForTheTagsItListensTo) {
  struct Case {
    const char* type;
    bool trigger;
    const char* tag;
    bool plays;
  };
  // The second column selects the callback to call. GShieldSound appears with both: a Player
  // trigger plays it, a Player collision does not, so the tag alone is not enough.
  for (const Case c : {Case{"KnifeSound", false, "Player", true}, Case{"KnifeSound", false, "Enemy", false},
                       Case{"BottleSound", false, "Player", true}, Case{"WoodSoundOld", false, "Enemy", true},
                       Case{"WoodSoundOld", false, "Untagged", false}, Case{"GWeaponSound", true, "Enemy", true},
                       Case{"GWeaponSound", true, "Player", false}, Case{"GShieldSound", true, "Player", true},
                       Case{"GShieldSound", false, "Player", false}}) {
    SCOPED_TRACE(std::string(c.type) + " " + c.tag + (c.trigger ? " trigger" : " collision"));
    gametest::GameWorld w;
    // The source must not play on awake, or is_playing would be true before any contact and the
    // negative cases could not pass.
    w.spawn(R"([{"name": "Thing", "components": [{"type": "AudioSource", "clip": "hurt", "play_on_awake": false},
                 {"type": ")" +
            std::string(c.type) + R"("}]},
               {"name": "Other", "tag": ")" +
            c.tag + R"(", "components": [{"type": "BoxCollider2D"}]}])");
    eng::Component* sound = w.find("Thing").get_component(c.type);
    ASSERT_NE(sound, nullptr);
    auto& other = w.get<eng::BoxCollider2D>("Other");
    // The callbacks are called directly with the other collider, so no physics step or real
    // overlap is needed and each case tests only the component's own filter.
    if (c.trigger)
      sound->on_trigger_enter(other);
    else
      sound->on_collision_enter(other);
    EXPECT_EQ(w.get<eng::AudioSource>("Thing").is_playing(), c.plays);
  }
}

TEST(ContactSounds, CoinSoundPlaysTheCoinObjectsSourceWhenTheHeroTouches) {
  gametest::GameWorld w;
  w.spawn(R"([{"name": "Coin", "components": [{"type": "AudioSource", "clip": "crystal", "play_on_awake": false}]},
    {"name": "Pickup", "components": [{"type": "CoinSound"}]},
    {"name": "Hero", "tag": "Player", "components": [{"type": "BoxCollider2D"}]}])");
  auto& coin = w.get<game::CoinSound>("Pickup");
  // The JSON gives the pickup no source, so it must have found the one on the Coin object during
  // creation. The assertion stops the test here if it did not.
  ASSERT_TRUE(coin.CoinSource);
  coin.on_trigger_enter(w.get<eng::BoxCollider2D>("Hero"));
  EXPECT_TRUE(w.get<eng::AudioSource>("Coin").is_playing());
}

}  // namespace
