#pragma once
// Templates with parameters: a repeated part (a shop's node, a row, a tile) is one template whose
// root declares "parameters": ["name", ...]; each copy gives their values in "with":
//   {"template": "DashNode", "with": {"node": "DashCharges2", "title": "Charges II", "at": [-24, 41]}}
// Inside the template, a string that is exactly "{name}" becomes the value as given (a number, a
// list, ...); "{name}" inside a longer string is replaced by the value's text (a string or a number).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace eng {

struct LoadContext;

// The parameters a template declares ("parameters" of its root), empty if none. Fails through c on a
// declaration that is not a list of names.
std::vector<std::string> template_parameters(const nlohmann::json& data, const LoadContext& c);

// The template's data for one copy: every parameter replaced by the value in `with`, the declaration
// dropped. Fails through c (the copy's place, field "with") on a value missing or not declared, or
// on a name in the template that is not a parameter.
nlohmann::json expand_template(const nlohmann::json& data, const std::string& template_file,
                               const nlohmann::json& with, const LoadContext& c);

}  // namespace eng
