#pragma once

namespace eng {
class ClassRegistry;
// Registers every engine component class by name, for data loading and scripts.
void register_engine_classes(ClassRegistry& r);
}  // namespace eng
