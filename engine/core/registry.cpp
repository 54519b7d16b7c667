/*
 * Finds component classes by name, and fields and operations within a class, giving null for
 * unknown names.
 */
#include "engine/core/registry.hpp"

namespace eng {

// Keeps only the address, so info must outlive the registry; a repeated name replaces the earlier
// entry.
void ClassRegistry::add(const ClassInfo& info) { classes_[info.name] = &info; }

const ClassInfo* ClassRegistry::find(std::string_view name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second;
}

const FieldInfo* ClassInfo::field(std::string_view n) const {
  for (const FieldInfo& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const OperationInfo* ClassInfo::operation(std::string_view n) const {
  for (const OperationInfo& o : operations)
    if (o.name == n) return &o;
  return nullptr;
}

}  // namespace eng
