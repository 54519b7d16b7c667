#pragma once
// What the fuzz targets share: a private content folder that mirrors the built one, into which a
// target writes its input as one file, and an engine built over it as the program builds it.
//
// The one-input functions return 0 for every input the game refuses or takes as it should. A
// fault the game must never show (an exception other than the reader's own, a mismatch between
// what was saved and what is read back) is reported and aborts, so that libFuzzer keeps the input
// and the replay test fails on it.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/engine.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/core/fields.hpp"
#include "engine/register_engine.hpp"
#include "game/progress/key_ranges.hpp"
#include "game/register_game.hpp"

namespace voskari_fuzz {

namespace fs = std::filesystem;

// Reports a fault the game must never show and aborts (libFuzzer keeps the input).
[[noreturn]] inline void fault(std::string_view target, std::string_view what) {
  std::fprintf(stderr, "%.*s: fault: %.*s\n", static_cast<int>(target.size()), target.data(),
               static_cast<int>(what.size()), what.data());
  std::abort();
}

// A folder of this process under the temporary folder, removed at exit.
inline const fs::path& scratch_dir() {
  static const fs::path dir = [] {
    std::string templ = (fs::temp_directory_path() / "voskari_fuzz_XXXXXX").string();
    if (!mkdtemp(templ.data())) fault("fuzz", "cannot make a scratch folder");
    // Screenshots a share button writes go here, never into the user's cache folder.
    setenv("XDG_CACHE_HOME", templ.c_str(), 1);
    setenv("XDG_DATA_HOME", templ.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(scratch_dir(), ec);
    });
    return fs::path(templ);
  }();
  return dir;
}

// A content folder that mirrors the built one: every folder is a real folder and every file a
// link to the built file, so that a target can put its input in place of one file and take it
// back afterwards without copying the content.
inline const fs::path& content_dir() {
  static const fs::path dir = [] {
    const fs::path built = VOSKARI_CONTENT_DIR;
    const fs::path mirror = scratch_dir() / "content";
    std::error_code ec;
    fs::create_directories(mirror, ec);
    for (auto it = fs::recursive_directory_iterator(built, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      const fs::path rel = fs::relative(it->path(), built);
      if (it->is_directory())
        fs::create_directories(mirror / rel);
      else
        fs::create_symlink(it->path(), mirror / rel);
    }
    if (ec) fault("fuzz", "cannot mirror the built content at " + built.string() + ": " + ec.message());
    return mirror;
  }();
  return dir;
}

inline void write_file(const fs::path& p, std::string_view bytes) {
  std::error_code ec;
  fs::remove(p, ec);
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) fault("fuzz", "cannot write " + p.string());
}

// The input in place of one file of the mirrored content for as long as it lives; then the file
// is as before (a link to the built file, or absent).
class ContentFile {
 public:
  ContentFile(std::string rel, std::string_view bytes) : rel_(std::move(rel)) {
    const fs::path p = content_dir() / rel_;
    std::error_code ec;
    if (fs::is_symlink(p, ec)) original_ = fs::read_symlink(p, ec);
    write_file(p, bytes);
  }
  ~ContentFile() {
    const fs::path p = content_dir() / rel_;
    std::error_code ec;
    fs::remove_all(p, ec);
    if (!original_.empty()) fs::create_symlink(original_, p, ec);
  }
  ContentFile(const ContentFile&) = delete;
  ContentFile& operator=(const ContentFile&) = delete;
  fs::path path() const { return content_dir() / rel_; }

 private:
  std::string rel_;
  fs::path original_;
};

// An engine over the mirrored content as the program makes it: every class registered, the save
// keys declared, the store in memory, reports kept quiet.
inline std::unique_ptr<eng::Engine> make_engine() {
  eng::EngineOptions o;
  o.content_dir = content_dir();
  auto e = std::make_unique<eng::Runtime>(o);
  eng::register_engine_classes(e->classes());
  game::register_game_classes(e->classes());
  game::declare_save_keys(e->prefs());
  e->on_report = [](const std::string&) {};
  return e;
}

// Runs `body`; a DataError (bad data, refused with its place) is a good outcome, any other
// exception a fault.
template <class Body>
int expect_data_errors_only(std::string_view target, Body&& body) {
  try {
    body();
  } catch (const eng::DataError&) {
  } catch (const std::exception& e) {
    fault(target, std::string("not a data error: ") + e.what());
  } catch (...) {
    fault(target, "an exception of unknown type");
  }
  return 0;
}

// Frames at 60 fps.
inline void run_frames(eng::Engine& e, int frames) {
  for (int i = 0; i < frames && !e.quit_requested(); ++i) e.frame(1.0 / 60);
}

inline std::string_view as_text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace voskari_fuzz
