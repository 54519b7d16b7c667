#include "app/session.hpp"

#include <SDL.h>

#include <filesystem>
#include <iostream>

#include "engine/data/content.hpp"
#include "engine/data/state_dump.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/register_engine.hpp"
#include "game/progress/key_ranges.hpp"
#include "game/register_game.hpp"

namespace voskari {

namespace {

std::filesystem::path default_save_dir() {
  char* p = SDL_GetPrefPath("Voskari", "Voskari");
  if (!p) return {};
  std::filesystem::path dir(p);
  SDL_free(p);
  return dir;
}

eng::EngineOptions engine_options(const Options& o, bool audio_device) {
  eng::EngineOptions e;
  e.seed = o.seed;
  e.audio_device = audio_device;
  if (o.content_dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(*o.content_dir, ec))
      throw UsageError("--content: no content folder at '" + o.content_dir->string() + "'");
    e.content_dir = *o.content_dir;
  } else {
    e.content_dir = VOSKARI_CONTENT_DIR;
    std::error_code ec;
    if (!std::filesystem::is_directory(e.content_dir, ec))
      throw RunError("the built content is missing at '" + e.content_dir.string() +
                     "': build the voskari_content target, or give --content DIR");
  }
  if (o.save_dir) {
    e.save_dir = *o.save_dir;
    // A folder that cannot be made is reported by the save store, which then keeps the run going.
    std::error_code ec;
    std::filesystem::create_directories(e.save_dir, ec);
  } else {
    e.save_dir = default_save_dir();
    if (e.save_dir.empty())
      std::cerr << "voskari: no save folder (" << SDL_GetError()
                << "); progress of this session will not be kept. Give --save-dir DIR to keep it.\n";
  }
  return e;
}

}  // namespace

Session::Session(const Options& options, bool audio_device) : options_(options) {
  if (options.script) script_.emplace(eng::load_script(*options.script));
  engine_ = std::make_unique<eng::Engine>(engine_options(options, audio_device));
  eng::register_engine_classes(engine_->classes());
  game::register_game_classes(engine_->classes());
  game::declare_key_ranges(engine_->prefs());
  show_save_warning();
  if (!engine_->content().has_scene(options.scene))
    throw UsageError("--scene: no scene named '" + options.scene + "' in " +
                     engine_->content().path("scenes").string());
  engine_->load_scene(options.scene);
}

Session::~Session() = default;

void Session::before_frame() {
  if (script_) script_->run_due(*engine_, engine_->time().unscaled_time);
  show_save_warning();  // e.g. the save could not be written since
}

void Session::finish() {
  if (script_)
    for (const eng::ScriptAction* a : script_->pending())
      std::cerr << "voskari: " << script_->script().file << ":" << a->line << ": not run, the run ended at "
                << engine_->time().unscaled_time << " s: " << a->source << "\n";
  if (options_.dump) {
    try {
      eng::write_state_dump(*engine_, *options_.dump);
    } catch (const std::runtime_error& e) {
      throw RunError(e.what());
    }
  }
  engine_->prefs().flush();
  show_save_warning();
}

void Session::show_save_warning() {
  const std::string& w = engine_->prefs().warning();
  if (w.empty() || w == last_warning_) return;
  last_warning_ = w;
  size_t pos = 0;
  while (pos < w.size()) {
    size_t end = w.find('\n', pos);
    if (end == std::string::npos) end = w.size();
    std::string line = w.substr(pos, end - pos);
    if (!line.empty() && shown_warnings_.insert(line).second) std::cerr << "voskari: " << line << "\n";
    pos = end + 1;
  }
}

}  // namespace voskari
