#include "app/session.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/content_stamp.hpp"
#include "app/frame_pacer.hpp"
#include "app/run_replays.hpp"
#include "app/save_folder.hpp"
#include "engine/data/content.hpp"
#include "engine/data/scene_job.hpp"
#include "engine/services/services.hpp"
#include "engine/data/output_file.hpp"
#include "engine/data/state_dump.hpp"
#include "engine/input/input.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/register_engine.hpp"
#include "game/progress/key_ranges.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/register_game.hpp"
#include "game/run/CanvasButtons.hpp"

namespace voskari {

namespace {

namespace fs = std::filesystem;

// The source content folder holds the list of sounds the build synthesises, not the sounds: a
// run on it would stop at the first sound with a data error that hides the real mistake.
std::optional<std::string> missing_built_sound(const fs::path& dir) {
  std::ifstream list(dir / "sounds" / "sounds.list");
  if (!list) return std::nullopt;
  std::string line;
  while (std::getline(list, line)) {
    const size_t b = line.find_first_not_of(" \t\r");
    if (b == std::string::npos || line[b] == '#') continue;
    const std::string name = line.substr(b, line.find_last_not_of(" \t\r") + 1 - b);
    std::error_code ec;
    if (!fs::exists(dir / "sounds" / (name + ".wav"), ec)) return "sounds/" + name + ".wav";
  }
  return std::nullopt;
}

eng::EngineOptions engine_options(const Options& o, bool audio_device) {
  eng::EngineOptions e;
  e.seed = o.seed;
  e.audio_device = audio_device;
  e.flush_on_wall_clock = o.headless;
  if (o.content_dir) {
    std::error_code ec;
    if (!fs::is_directory(*o.content_dir, ec))
      throw UsageError("--content: no content folder at '" + o.content_dir->string() + "'");
    if (const auto sound = missing_built_sound(*o.content_dir))
      throw UsageError("--content takes a built content folder (" + std::string(VOSKARI_CONTENT_DIR) + "); '" +
                       o.content_dir->string() + "' is the source folder (it has no " + *sound +
                       ": the build makes the sounds and sprites)");
    e.content_dir = *o.content_dir;
  } else {
    e.content_dir = VOSKARI_CONTENT_DIR;
    std::error_code ec;
    if (!fs::is_directory(e.content_dir, ec))
      throw RunError("the built content is missing at '" + e.content_dir.string() +
                     "': build the voskari_content target, or give --content DIR");
  }
  if (o.save_dir) {
    e.save_dir = *o.save_dir;
    // A folder that cannot be made is reported by the save store, which then keeps the run going.
    std::error_code ec;
    fs::create_directories(e.save_dir, ec);
  } else if (o.headless) {
    // Tools and tests run headless: they start from an empty store and never touch the player's
    // progress (a script's `pref delete-all` would wipe it). An empty folder keeps it in memory.
    e.save_dir.clear();
  } else {
    std::string why;
    e.save_dir = user_save_folder(why);
    if (e.save_dir.empty())
      std::cerr << "voskari: no save folder (" << why
                << "); progress of this session will not be kept. Give --save-dir DIR to keep it.\n";
  }
  return e;
}

// A replay holds the run's inputs and what it started from; a script line that changes the run in
// another way is said, so that a replay that plays differently is no surprise.
void warn_of_lines_no_replay_holds(const eng::Script& script) {
  using K = eng::ScriptAction::Kind;
  double last_scene = -1;  // a scene line starts the replay again, with the save as it is then
  for (const eng::ScriptAction& a : script.actions)
    if (a.kind == K::scene) last_scene = std::max(last_scene, a.time);
  for (const eng::ScriptAction& a : script.actions) {
    const bool pref = a.kind == K::pref_int || a.kind == K::pref_float || a.kind == K::pref_delete_all;
    const bool changes = a.kind == K::call || a.kind == K::set || a.kind == K::spawn || a.kind == K::move;
    if (changes || (pref && a.time > last_scene))
      std::cerr << "voskari: " << script.file << ":" << a.line << ": not an input: the replay does not hold it ("
                << a.source << ")\n";
  }
}

// Bad output paths are found before the run, not after it.
void check_output_file(const char* flag, const std::optional<std::string>& file) {
  if (!file || *file == "-") return;
  const std::string why = eng::output_file_problem(*file);
  if (!why.empty()) throw UsageError(std::string(flag) + ": cannot write '" + *file + "': " + why);
}

}  // namespace

void check_settings(eng::Engine& engine) {
  for (const char* rel : {"settings/layers.json", "settings/scenes.json", "settings/ads.json"}) {
    const fs::path p = engine.content().path(rel);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec))
      throw eng::DataError{p.string(), "", "",
                           std::string("missing (") + (fs::exists(p, ec) ? "not a file" : "no such file") +
                               "); the game reads its settings from it"};
  }
  (void)eng::ad_settings(engine);  // read now, so that a damaged file stops the start, not the first ad
}

void start_content_check(eng::Engine& engine, const std::string& start_scene, double seconds_per_frame) {
  std::vector<std::string> scenes;
  for (const eng::SceneList::Entry& e : engine.scene_list().entries())
    if (e.scene != start_scene && engine.content().has_scene(e.scene)) scenes.push_back(e.scene);
  engine.start_content_check(std::move(scenes), seconds_per_frame);
}

Session::Session(const Options& options, bool audio_device, eng::Profile* profile) : options_(options) {
  if (options.script) {
    script_.emplace(eng::load_script(*options.script));
    eng::check_output_files(script_->script());
    if (options.record) warn_of_lines_no_replay_holds(script_->script());
  }
  check_output_file("--dump", options.dump);
  check_output_file("--screenshot", options.screenshot);
  check_output_file("--record", options.record);
  eng::EngineOptions made = engine_options(options, audio_device);
  if (options.replay) {
    // A replay plays on a fresh store of its own: watching never changes the player's save.
    made.save_dir.clear();
    player_.emplace(eng::load_replay(*options.replay));
    eng::check_replay_content(player_->replay(), eng::content_hash(made.content_dir), *options.replay);
    made.seed = player_->replay().seed;
  }
  const uint64_t seed = made.seed;
  const std::filesystem::path save_dir = made.save_dir;
  engine_ = std::make_unique<eng::Runtime>(std::move(made));
  engine_->set_profile(profile);
  eng::register_engine_classes(engine_->classes());
  game::register_game_classes(engine_->classes());
  game::declare_save_keys(engine_->prefs());
  check_settings(*engine_);
  engine_->on_report = [](const std::string& m) { std::cerr << "voskari: " << m << "\n"; };
  // A game controller during a run stands for the keys of the run's controls (see the README);
  // in menus the UI moves a focus with it instead.
  using eng::Key;
  using eng::PadButton;
  eng::Input& pad = engine_->input();
  pad.bind_pad_key(PadButton::a, Key::space);            // jump
  pad.bind_pad_key(PadButton::b, Key::s);                // slide
  pad.bind_pad_key(PadButton::x, Key::left_shift);       // dash
  pad.bind_pad_key(PadButton::y, Key::f);                // the leaf
  pad.bind_pad_key(PadButton::left_shoulder, Key::e);    // the air leaf
  pad.bind_pad_key(PadButton::right_shoulder, Key::q);   // the knives
  pad.bind_pad_key(PadButton::start, Key::escape);       // pause
  pad.bind_pad_key(PadButton::left, Key::left);          // walking in the arena
  pad.bind_pad_key(PadButton::right, Key::right);
  pad.bind_pad_key(PadButton::up, Key::up);
  pad.bind_pad_key(PadButton::down, Key::down);
  // The controls the game reads, so that scripts can tell a real one from a typo.
  engine_->virtual_input().declare_button(game::input::Jump);
  engine_->virtual_input().declare_axis(game::input::Horizontal);
  show_save_warning();
  if (options.record)
    replays_ = std::make_unique<RunReplays>(*engine_, RunReplays::Mode::record_file, *options.record, seed,
                                            frame_seconds());
  else if (options.keep_every_run)
    replays_ = std::make_unique<RunReplays>(*engine_, RunReplays::Mode::every_run, *options.keep_every_run, seed,
                                            frame_seconds());
  else if (!player_ && !save_dir.empty())
    replays_ = std::make_unique<RunReplays>(*engine_, RunReplays::Mode::runs, eng::replay_folder(save_dir), seed,
                                            frame_seconds());
  engine_->scene_starting = [this, seed](const std::string& scene) {
    // Every run starts from the seed, so the same seed lays the same course (the ghost's) and a
    // replay needs no more than it; tools that want runs of many courses give a seed per run.
    uint64_t run_seed = seed;
    if (is_run_scene(scene)) {
      if (options_.run_seed && !player_) run_seed = options_.run_seed();
      engine_->random().seed(run_seed);
    }
    if (replays_) replays_->scene_starting(scene, run_seed);
  };
  const std::string start = player_ ? player_->replay().scene : options.scene;
  if (!engine_->content().has_scene(start)) {
    if (player_) throw eng::ReplayError(*options.replay + ": its scene '" + start + "' is not in this game's content");
    throw UsageError("--scene: no scene named '" + start + "' in " + engine_->content().path("scenes").string());
  }
  if (player_) {
    player_->on_focus_lost = [](eng::Engine& e) { game::pause_for_focus_loss(e); };
    player_->start(*engine_);
  } else {
    engine_->load_scene(start);
  }
  // Content this very program has checked whole before is not checked again; other content (a
  // file changed, another folder, a new build) is, and a check that passes is remembered.
  const std::filesystem::path stamp = content_check_stamp(engine_->options().content_dir);
  if (!content_check_passed_before(stamp)) {
    engine_->content_check_passed = [stamp] { remember_content_check_passed(stamp); };
    start_content_check(*engine_, start, content_check_seconds_per_frame);
    if (options.headless) engine_->finish_content_check();
  }
}

Session::~Session() = default;

double Session::frame_seconds() const {
  if (player_) return player_->replay().step;
  return options_.headless ? 1.0 / options_.fps : game_frame_seconds;
}

std::optional<int64_t> Session::replay_frames() const {
  if (!player_) return std::nullopt;
  return player_->replay().frames;
}

std::optional<std::filesystem::path> Session::take_kept_replay() {
  return replays_ ? replays_->take_kept() : std::nullopt;
}

void Session::after_frame() {
  if (replays_) replays_->after_frame();
}

void Session::focus_lost() {
  if (player_) return;  // a replay plays on as recorded
  engine_->input().tell({eng::InputEvent::Kind::focus_lost, 0, false, 0, {}});
  game::pause_for_focus_loss(*engine_);
}

void Session::before_frame() {
  if (player_) player_->before_frame(*engine_);
  if (script_) script_->run_due(*engine_, engine_->time().unscaled_time);
  for (eng::ScriptRunner& added : added_scripts_) added.run_due(*engine_, engine_->time().unscaled_time);
  show_save_warning();  // e.g. the save could not be written since
}

void Session::run_script_text(const std::string& text) {
  eng::Script added = eng::parse_script(text, "page script");
  eng::check_output_files(added);
  for (eng::ScriptAction& a : added.actions) a.time += engine_->time().unscaled_time;
  added_scripts_.emplace_back(std::move(added));
}

void Session::finish() {
  engine_->finish_content_check();  // a window run that ends on its first frames is checked all the same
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
  if (replays_) replays_->finish();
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
