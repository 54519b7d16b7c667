#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/core/fields.hpp"

namespace eng {

// Component classes by name, for data loading and scripts.
class ClassRegistry {
 public:
  template <class T>
  void add() { add(T::static_info()); }
  void add(const ClassInfo& info);
  const ClassInfo* find(std::string_view name) const;
  const std::map<std::string, const ClassInfo*, std::less<>>& all() const { return classes_; }

 private:
  std::map<std::string, const ClassInfo*, std::less<>> classes_;
};

}  // namespace eng
