/*
 * Defines the shared journal and describes Recorder's fields and its Ping operation by name.
 */
#include "tests/engine/core/core_test_classes.hpp"

#include "engine/core/describe.hpp"

namespace coretest {
std::vector<std::string> journal;

ENG_DESCRIBE(Recorder) {
  c.field("label", &Recorder::label).field("speed", &Recorder::speed).field("target", &Recorder::target);
  c.op("Ping", &Recorder::Ping);
}
}  // namespace coretest
