/*
 * Describes Probe's fields and its Bump operation by name, so that code knowing only the names can
 * reach them.
 */
#include "data_test_support.hpp"

#include "engine/core/describe.hpp"

namespace eng::data_test {

ENG_DESCRIBE(Probe) {
  c.field("count", &Probe::count)
      .field("speed", &Probe::speed)
      .field("label", &Probe::label)
      .field("target", &Probe::target)
      .op("Bump", &Probe::Bump);
}

}  // namespace eng::data_test
