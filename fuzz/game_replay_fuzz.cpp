// A run's replay file (voskari --replay FILE, the save folder's replays): the input is the file's
// bytes. They are read as --replay reads them, and once more with a check line made for them, so
// that the reader past the check is reached too; a replay that reads is played on its scene for a
// few frames. Refusal is a ReplayError (or a DataError of the content); anything else is a fault.
#include <algorithm>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/data/content.hpp"
#include "engine/data/replay.hpp"
#include "fuzz/fuzz_support.hpp"

namespace voskari_fuzz {

namespace {

void read_and_play(const std::string& text) {
  eng::Replay r;
  try {
    r = eng::parse_replay(text, "fuzz.vsr");
  } catch (const eng::ReplayError&) {
    return;
  } catch (const std::exception& e) {
    fault("game_replay", std::string("read: not a replay error: ") + e.what());
  }
  (void)eng::write_replay(r);
  try {
    auto e = make_engine();
    if (!e->content().has_scene(r.scene)) return;  // refused by the program before it plays
    r.frames = std::min<int64_t>(r.frames, 40);
    eng::ReplayPlayer player(std::move(r));
    player.start(*e);
    while (!player.done(*e) && !e->quit_requested()) {
      player.before_frame(*e);
      e->frame(player.replay().step);
    }
  } catch (const eng::DataError&) {
  } catch (const std::exception& e) {
    fault("game_replay", std::string("play: not a data error: ") + e.what());
  }
}

}  // namespace

int game_replay_one_input(const uint8_t* data, size_t size) {
  const std::string text(as_text(data, size));
  read_and_play(text);
  std::string body = text.substr(0, text.rfind("check "));
  if (!body.empty() && body.back() != '\n') body += '\n';
  read_and_play(body + "check " + eng::replay_check(body) + "\n");
  return 0;
}

}  // namespace voskari_fuzz

#ifdef VOSKARI_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return voskari_fuzz::game_replay_one_input(data, size);
}
#endif
