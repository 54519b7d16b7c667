#include "game/run/pickups/whole_number.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/ui/text.hpp"

namespace game {

namespace {
// Writes the rounded number into buf; returns its length.
int format_whole(char* buf, size_t size, float v) {
  double r = std::isfinite(v) ? std::round(static_cast<double>(v)) : 0.0;
  if (r == 0) r = 0;  // -0 reads as 0
  // Read-outs change every frame: whole numbers go through to_chars, not printf's float path.
  if (std::fabs(r) < 1e18) {
    const auto [end, ec] = std::to_chars(buf, buf + size, static_cast<long long>(r));
    if (ec == std::errc()) return static_cast<int>(end - buf);
  }
  return std::snprintf(buf, size, "%.0f", r);
}
}  // namespace

std::string whole_number(float v, std::string_view suffix) {
  char buf[64];
  const int n = format_whole(buf, sizeof buf, v);  // a float's widest whole number fits
  std::string s(buf, static_cast<size_t>(n));
  s += suffix;
  return s;
}

void show_whole_number(eng::Text* text, float v, std::string_view suffix) {
  if (!text) return;
  char buf[64];
  const int n = format_whole(buf, sizeof buf, v);  // a float's widest whole number fits
  const std::string_view number(buf, static_cast<size_t>(n));
  const std::string& now = text->text;
  if (now.size() == number.size() + suffix.size() && now.starts_with(number) && now.ends_with(suffix)) return;
  text->set_text(whole_number(v, suffix));
}

}  // namespace game
