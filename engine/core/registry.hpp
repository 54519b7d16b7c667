#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.hpp"

namespace eng {

class GameObject;
struct Template;

// Component classes by name, for data loading and scripts.
class ClassRegistry {
 public:
  template <class T>
  void add() { add(T::static_info()); }
  void add(const ClassInfo& info);
  const ClassInfo* find(std::string_view name) const;
  const std::map<std::string, const ClassInfo*, std::less<>>& all() const { return classes_; }

  // Rules a whole template must keep beyond its fields (a course section's length and its
  // spawner, for one), run on each template's prototype once it is built. A rule throws DataError
  // naming the file, the object and the field.
  using TemplateRule = std::function<void(const Template&, const GameObject& root)>;
  void add_template_rule(TemplateRule rule) { template_rules_.push_back(std::move(rule)); }
  const std::vector<TemplateRule>& template_rules() const { return template_rules_; }

 private:
  std::map<std::string, const ClassInfo*, std::less<>> classes_;
  std::vector<TemplateRule> template_rules_;
};

}  // namespace eng
