#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/template.hpp"

namespace eng {

// The content folder: data files read once and kept.
class Content final : public TemplateSource {
 public:
  explicit Content(std::filesystem::path dir);
  ~Content() override;
  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path path(std::string_view relative) const { return dir_ / std::string(relative); }

  // Reads and parses a JSON file of the content folder; throws DataError naming the file.
  std::shared_ptr<const nlohmann::json> json_file(std::string_view relative);
  const Template* find_template(const std::string& name, const LoadContext& c) override;  // fails through c
  const Template& template_named(const std::string& name);                                // throws DataError
  bool has_scene(std::string_view name) const;
  // Every template read so far, in the order read (the templates a template is built from come
  // before it); prototypes built later may add more at the end.
  const std::vector<const Template*>& templates_read() const { return read_order_; }
  // The copy of a template with parameters that `with` gives (engine/data/template_parameters.hpp),
  // made once for each set of values and kept like a template. Fails through c, the copy's place.
  const Template* with_parameters(const Template& t, const nlohmann::json& with, const LoadContext& c);
  // Lets go of every template's prototype (before the services their components use go away).
  void drop_prototypes();

 private:
  const Template* find_template(const std::string& name, const LoadContext& c, std::vector<std::string>& expanding);
  void check_nested(const nlohmann::json& d, const Template& t, std::vector<std::string>& expanding,
                    const std::string& object);

  std::filesystem::path dir_;
  std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> files_;
  std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
  std::vector<const Template*> read_order_;
  std::map<std::string, std::unique_ptr<Template>, std::less<>> copies_;  // by template name and values
};

}  // namespace eng
