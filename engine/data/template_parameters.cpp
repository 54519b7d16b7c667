/*
 * Replaces "{name}" placeholders in a template's JSON with the values one copy supplies.
 * expand_template first reads and checks the declared names, then requires `with` to hold exactly
 * those names, and only then lets Expansion walk the data and build a new tree. Expansion relies
 * on those checks when it looks a value up. Problems are reported through a LoadContext: one
 * pointing at the template for a bad declaration, the caller's own for the rest.
 */
#include "engine/data/template_parameters.hpp"

#include <algorithm>

#include "engine/core/fields.hpp"
#include "engine/core/json_text.hpp"

namespace eng {

using nlohmann::json;

namespace {

bool name_char(char ch, bool first) {
  return ch == '_' || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (!first && ch >= '0' && ch <= '9');
}

// The length of a "{name}" at s[at], or 0 when there is none there.
size_t placeholder_at(const std::string& s, size_t at) {
  // The shortest placeholder is "{a}", so two more characters must follow the brace; the size test
  // also keeps the read of s[at + 1] inside the string.
  if (s[at] != '{' || at + 2 >= s.size() || !name_char(s[at + 1], true)) return 0;
  size_t end = at + 2;
  while (end < s.size() && name_char(s[end], false)) ++end;
  return end < s.size() && s[end] == '}' ? end + 1 - at : 0;
}

std::string joined(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += (s.empty() ? "" : ", ") + n;
  return s;
}

class Expansion {
 public:
  Expansion(const std::vector<std::string>& names, const json& with, const std::string& file, const LoadContext& c)
      : names_(names), with_(with), file_(file), c_(c) {}

  json value(const json& v) const {
    if (v.is_object()) {
      json out = json::object();
      // Only values are expanded; a key holding "{name}" keeps its text.
      for (auto it = v.begin(); it != v.end(); ++it) out[it.key()] = value(it.value());
      return out;
    }
    if (v.is_array()) {
      json out = json::array();
      for (const json& e : v) out.push_back(value(e));
      return out;
    }
    if (v.is_string()) return text(v.get_ref<const std::string&>());
    return v;
  }

 private:
  const json& given(const std::string& name) const {
    // The lookup below is on a const object, where the key must exist. A declared name is sure to
    // be in `with`, because expand_template has checked it.
    if (std::find(names_.begin(), names_.end(), name) == names_.end())
      c_.fail(file_ + ": '{" + name + "}' is not a parameter of the template (its parameters: " + joined(names_) + ")");
    return with_[name];
  }

  json text(const std::string& s) const {
    if (s.find('{') == std::string::npos) return s;
    // A placeholder that fills the string returns the value with its JSON type: with n = 5, "{n}"
    // gives the number 5, while "x{n}" gives the text "x5".
    if (placeholder_at(s, 0) == s.size()) return given(s.substr(1, s.size() - 2));
    std::string out;
    for (size_t i = 0; i < s.size();) {
      const size_t n = placeholder_at(s, i);
      // A brace that opens no placeholder is copied as it stands. Inserted text is not scanned
      // again.
      if (!n) {
        out += s[i++];
        continue;
      }
      const std::string name = s.substr(i + 1, n - 2);
      const json& v = given(name);
      if (v.is_string())
        out += v.get_ref<const std::string&>();
      else if (v.is_number())
        out += v.dump();
      else
        c_.fail("'" + name + "' stands inside a text in " + file_ + ": it must be a string or a number, got " +
                brief_json(v));
      i += n;
    }
    return out;
  }

  const std::vector<std::string>& names_;
  const json& with_;
  const std::string& file_;
  const LoadContext& c_;
};

}  // namespace

std::vector<std::string> template_parameters(const json& data, const LoadContext& c) {
  std::vector<std::string> names;
  if (!data.is_object() || !data.contains("parameters")) return names;
  const json& p = data["parameters"];
  if (!p.is_array()) c.fail("\"parameters\" is a list of names, got " + brief_json(p));
  for (const json& n : p) {
    const std::string s = n.is_string() ? n.get<std::string>() : std::string();
    // Wrapping the name in braces tests it with the scanner that later finds it: "a-b" makes
    // "{a-b}", which is no placeholder, so 0 is compared with 5.
    if (s.empty() || placeholder_at("{" + s + "}", 0) != s.size() + 2)
      c.fail("\"parameters\": a parameter is a name of letters, digits and _, got " + brief_json(n));
    if (std::find(names.begin(), names.end(), s) != names.end()) c.fail("\"parameters\": '" + s + "' is named twice");
    names.push_back(s);
  }
  return names;
}

json expand_template(const json& data, const std::string& template_file, const json& with, const LoadContext& c) {
  LoadContext declared = c;
  declared.file = template_file;
  declared.object.clear();
  declared.field = "parameters";
  const std::vector<std::string> names = template_parameters(data, declared);
  if (!with.is_object()) c.fail("expected the template's parameters as an object, got " + brief_json(with));
  for (auto it = with.begin(); it != with.end(); ++it)
    if (std::find(names.begin(), names.end(), it.key()) == names.end())
      c.fail("'" + it.key() + "' is not a parameter of the template (" +
             (names.empty() ? std::string("it has none") : "its parameters: " + joined(names)) + ")");
  for (const std::string& n : names)
    if (!with.contains(n)) c.fail("the copy gives no '" + n + "' (the template's parameters: " + joined(names) + ")");
  json body = data;
  body.erase("parameters");
  return Expansion(names, with, template_file, c).value(body);
}

}  // namespace eng
