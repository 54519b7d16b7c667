#pragma once
// With VOSKARI_BENCH_DUMPS=DIR in the environment, a benchmark writes the state dump of its scene
// at a fixed point of its run (after its set-up, or at the end of a run of fixed length) to
// DIR/NAME.json, so that two builds can be checked to play the same (tools/same_dumps.sh).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/data/state_dump.hpp"

namespace bench {

inline void dump_for_comparison(eng::Engine& e, const std::string& name) {
  const char* dir = std::getenv("VOSKARI_BENCH_DUMPS");
  if (!dir || !*dir) return;
  std::filesystem::create_directories(dir);
  eng::write_state_dump(e, (std::filesystem::path(dir) / (name + ".json")).string());
}

}  // namespace bench
