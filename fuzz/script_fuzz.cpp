// Scripts: the input is a script's text. It is parsed as --script parses its file; a script that
// parses is then run on the run scene (its `dump` lines left out, so that no input writes files
// of its own choosing), first frame by frame and then every action still waiting at once.
#include <limits>
#include <utility>

#include "engine/data/script.hpp"
#include "engine/input/input.hpp"
#include "fuzz/fuzz_support.hpp"
#include "game/progress/vocabulary.hpp"

namespace voskari_fuzz {

int script_one_input(const uint8_t* data, size_t size) {
  eng::Script script;
  try {
    script = eng::parse_script(as_text(data, size), "fuzz.txt");
  } catch (const eng::ScriptError&) {
    return 0;
  } catch (const std::exception& e) {
    fault("script", std::string("parse: not a script error: ") + e.what());
  }
  std::erase_if(script.actions, [](const eng::ScriptAction& a) { return a.kind == eng::ScriptAction::Kind::dump; });
  if (script.actions.empty()) return 0;
  try {
    auto e = make_engine();
    e->virtual_input().declare_button(game::input::Jump);
    e->virtual_input().declare_axis(game::input::Horizontal);
    e->load_scene("Game");
    eng::ScriptRunner runner(std::move(script));
    for (int frame = 0; frame < 30 && !e->quit_requested(); ++frame) {
      runner.run_due(*e, e->time().unscaled_time);
      e->frame(1.0 / 60);
    }
    runner.run_due(*e, std::numeric_limits<double>::max());
    run_frames(*e, 5);
  } catch (const eng::ScriptError&) {
  } catch (const eng::DataError&) {
  } catch (const std::exception& e) {
    fault("script", std::string("run: neither a script nor a data error: ") + e.what());
  }
  return 0;
}

}  // namespace voskari_fuzz

#ifdef VOSKARI_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return voskari_fuzz::script_one_input(data, size);
}
#endif
