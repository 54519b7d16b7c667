#pragma once
// Helpers for the audio tests: a private content folder with tiny WAV files, and an engine whose
// audio service plays from it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace audiotest {

constexpr double frame = 1.0 / 60;

// Keeps OpenAL on its null backend when the suite runs outside CTest (which sets it already), so a
// test run never makes noise or waits for a sound server.
inline void quiet_openal() { ::setenv("ALSOFT_DRIVERS", "null", 0); }

class ContentDir {
 public:
  ContentDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("voskari-audio-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_ / "sounds");
    std::filesystem::create_directories(path_ / "scenes");
  }
  ~ContentDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ContentDir(const ContentDir&) = delete;
  ContentDir& operator=(const ContentDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path sounds() const { return path_ / "sounds"; }

  // A PCM WAV of `seconds` of a quiet square wave.
  void write_wav(const std::string& name, double seconds, int rate = 8000, int channels = 1, int bits = 16) const {
    const uint32_t frames = static_cast<uint32_t>(seconds * rate + 0.5);
    const uint32_t block = static_cast<uint32_t>(channels * bits / 8);
    std::string data;
    for (uint32_t i = 0; i < frames; ++i)
      for (int c = 0; c < channels; ++c) {
        const bool high = (i / 20) % 2 == 0;
        if (bits == 8) {
          data.push_back(static_cast<char>(high ? 160 : 96));
        } else {
          const int16_t v = high ? 2000 : -2000;
          data.push_back(static_cast<char>(v & 0xff));
          data.push_back(static_cast<char>((v >> 8) & 0xff));
        }
      }
    std::string f = "RIFF";
    put32(f, 36 + static_cast<uint32_t>(data.size()));
    f += "WAVEfmt ";
    put32(f, 16);
    put16(f, 1);
    put16(f, static_cast<uint16_t>(channels));
    put32(f, static_cast<uint32_t>(rate));
    put32(f, static_cast<uint32_t>(rate) * block);
    put16(f, static_cast<uint16_t>(block));
    put16(f, static_cast<uint16_t>(bits));
    f += "data";
    put32(f, static_cast<uint32_t>(data.size()));
    write(name + ".wav", f + data);
  }
  void write(const std::string& sound_file, const std::string& bytes) const {
    std::ofstream(sounds() / sound_file, std::ios::binary) << bytes;
  }
  void write_scene(const std::string& name, const std::string& json) const {
    std::ofstream(path_ / "scenes" / (name + ".json")) << json;
  }

 private:
  static void put16(std::string& s, uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
  }
  static void put32(std::string& s, uint32_t v) {
    put16(s, static_cast<uint16_t>(v & 0xffff));
    put16(s, static_cast<uint16_t>(v >> 16));
  }
  std::filesystem::path path_;
};

inline std::unique_ptr<eng::Engine> make_engine(const ContentDir& dir, bool device = false) {
  if (device) quiet_openal();
  auto e = std::make_unique<eng::Runtime>(eng::EngineOptions{dir.path(), "", 1, device});
  e->classes().add<eng::AudioSource>();
  e->set_scene(std::make_unique<eng::Scene>(*e, "T"));
  return e;
}

// An object with a source of `clip` (not playing on awake, so each test starts it itself).
inline eng::AudioSource& add_source(eng::Engine& e, const std::string& clip, const std::string& name = "Src",
                                    eng::GameObject* parent = nullptr) {
  eng::GameObject& o = e.scene()->create_object(name, parent);
  auto& s = o.add_component<eng::AudioSource>();
  s.play_on_awake = false;
  if (!clip.empty()) {
    EXPECT_TRUE(s.set_clip(clip)) << clip;
  }
  return s;
}

inline void frames(eng::Engine& e, int n) {
  for (int i = 0; i < n; ++i) e.frame(frame);
}

}  // namespace audiotest
