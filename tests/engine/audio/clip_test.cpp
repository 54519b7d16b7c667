// Sounds by name: loading from the sounds folder, the decoded length, the cache, and the messages
// for names that have no readable file.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/audio/audio_test_support.hpp"

using namespace audiotest;
using eng::AudioSource;

// Uses the audio service directly, without an engine, to compare what it decodes with what
// write_wav() was asked for.
TEST(Clips, DecodedLengthAndChannels) {
  ContentDir dir;
  struct Case {
    const char* name;
    double seconds;
    int rate, channels, bits;
  };
  // Mono and stereo at 8 and 16 bits, each at another rate, so a mix-up of bytes, samples and
  // frames shows in the length: stereo16 has 66150 frames but 264600 bytes.
  const Case cases[] = {{"mono16", 0.25, 8000, 1, 16},
                        {"stereo16", 1.5, 44100, 2, 16},
                        {"mono8", 0.5, 22050, 1, 8},
                        {"stereo8", 2.0, 11025, 2, 8}};
  for (const Case& c : cases) dir.write_wav(c.name, c.seconds, c.rate, c.channels, c.bits);
  eng::Audio a(false, dir.sounds());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto clip = a.clip(c.name, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name, c.name);
    // The tolerance is one sample frame, because a file can only hold a whole number of them.
    EXPECT_NEAR(clip->length, c.seconds, 1.0 / c.rate);
    EXPECT_EQ(clip->sample_rate, c.rate);
    EXPECT_EQ(clip->channels, c.channels);
    EXPECT_EQ(clip->buffer, 0u) << "the silent backend keeps no samples on a device";
    // Compares addresses, not contents. The first pointer is still held here, so this shows
    // sharing while the clip is in use.
    EXPECT_EQ(a.clip(c.name).get(), clip.get()) << "loaded once, then shared";
  }
}

TEST(Clips, NamesWithoutAReadableFileSayWhatAndWhere) {
  ContentDir dir;
  dir.write("garbage.wav", "this is not a RIFF file at all");
  dir.write_wav("silence", 0);  // a valid header around no samples
  // A path that exists and ends in .wav but is a folder; it has to be reported like a missing
  // sound.
  std::filesystem::create_directories(dir.sounds() / "folder.wav");
  eng::Audio a(false, dir.sounds());
  struct Case {
    const char* name;
    std::vector<std::string> in_message;
  };
  // Three kinds of failure: no such file, a file that cannot be used, and a string refused as a
  // name because it contains path separators. Every listed part must occur in the message.
  const Case cases[] = {
      {"nope", {"no sound named 'nope'", (dir.sounds() / "nope.wav").string()}},
      {"folder", {"no sound named 'folder'"}},
      {"garbage", {"'garbage' could not be read", "garbage.wav"}},
      {"silence", {"'silence' could not be read", "no sound"}},
      {"../sounds/nope", {"is not a sound name"}},
      {"/etc/passwd", {"is not a sound name"}},
      {"sub\\x", {"is not a sound name"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(a.clip(c.name, &error), nullptr);
    for (const std::string& part : c.in_message) EXPECT_NE(error.find(part), std::string::npos) << error;
  }
  // The file may arrive later (a build step writing sounds): a miss is not remembered.
  dir.write_wav("nope", 0.1);
  // Same service and same name as the first row above, so a remembered failure would show here.
  EXPECT_NE(a.clip("nope"), nullptr);
}

// The error must lead to the faulty line of data: the object as a path from its parent, the field
// with its component type, and the scene file.
TEST(Clips, SceneNamingAMissingSoundIsADataError) {
  ContentDir dir;
  dir.write_wav("jump", 0.2);
  dir.write_scene("T", R"({"objects": [
    {"name": "Fine", "components": [{"type": "AudioSource", "clip": "jump"}]},
    {"name": "Hero", "children": [{"name": "JumpSound", "components": [{"type": "AudioSource", "clip": "jmp"}]}]}
  ]})");
  auto e = make_engine(dir);
  try {
    e->load_scene("T");
    FAIL() << "a scene naming a missing sound loaded";
  } catch (const eng::DataError& err) {
    EXPECT_EQ(err.object, "Hero/JumpSound");
    EXPECT_EQ(err.field, "AudioSource.clip");
    EXPECT_NE(err.message.find("no sound named 'jmp'"), std::string::npos) << err.message;
    EXPECT_NE(err.file.find("T.json"), std::string::npos) << err.file;
  }
  // Fine comes first, has a valid clip and would play on awake, yet it must not be heard either.
  EXPECT_EQ(e->audio().voices(), 0) << "nothing from the failed load plays";
}

TEST(Clips, ChangingTheClipInCode) {
  ContentDir dir;
  dir.write_wav("a", 0.5);
  dir.write_wav("b", 0.25);
  auto e = make_engine(dir);
  AudioSource& s = add_source(*e, "a");
  s.play();
  frames(*e, 3);
  // The return value is the only sign of failure here; the source plays on undisturbed.
  EXPECT_FALSE(s.set_clip("missing"));
  EXPECT_EQ(s.clip().name, "a") << "an unknown name keeps the current clip";
  EXPECT_TRUE(s.is_playing());
  EXPECT_TRUE(s.set_clip("b"));
  EXPECT_FALSE(s.is_playing()) << "a new clip stops the old one";
  s.play();
  // 15 frames are 0.25 s, the length of b. With the length of a, 0.5 s, the source would still be
  // playing.
  frames(*e, 15);
  EXPECT_FALSE(s.is_playing()) << "and plays for its own length";
  EXPECT_TRUE(s.set_clip(""));
  s.play();
  EXPECT_FALSE(s.is_playing()) << "nothing to play";
}

#ifdef VOSKARI_CONTENT_DIR
// Compiled only when the build defines the content folder.
TEST(Clips, EveryBuiltSoundLoads) {
  const std::filesystem::path sounds = std::filesystem::path(VOSKARI_CONTENT_DIR) / "sounds";
  eng::Audio a(false, sounds);
  int n = 0;
  std::error_code ec;
  // With ec, a folder that cannot be opened gives an empty loop instead of an exception, and the
  // count at the end reports it.
  for (const auto& f : std::filesystem::directory_iterator(sounds, ec)) {
    if (f.path().extension() != ".wav") continue;
    std::string error;
    // Sounds are asked for by file name without the extension, the same way scenes name them.
    auto clip = a.clip(f.path().stem().string(), &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_GT(clip->length, 0.0) << f.path();
    ++n;
  }
  // The build synthesises the game's sounds; none at all means that step broke.
  EXPECT_GT(n, 0) << "no sounds built in " << sounds;
}
#endif
