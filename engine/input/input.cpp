#include "engine/input/input.hpp"

namespace eng {

void Input::key_event(Key k, bool down) {
  const size_t i = idx(k);
  if (k == Key::unknown || i >= held_.size()) return;
  if (down != held_[i]) any_edge_ = true;
  if (down && !held_[i]) went_down_[i] = true;
  if (!down && held_[i]) went_up_[i] = true;
  held_[i] = down;
}

float Input::axis(std::string_view name) const {
  auto pair = [&](Key neg1, Key neg2, Key pos1, Key pos2) {
    return (key(pos1) || key(pos2) ? 1.f : 0.f) - (key(neg1) || key(neg2) ? 1.f : 0.f);
  };
  if (name == "Horizontal") return pair(Key::left, Key::a, Key::right, Key::d);
  if (name == "Vertical") return pair(Key::down, Key::s, Key::up, Key::w);
  return 0;
}

void Input::end_frame() {
  went_down_.fill(false);
  went_up_.fill(false);
  any_edge_ = false;
  pointers_.clear();
}

float VirtualInput::axis(std::string_view name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.f : it->second;
}

void VirtualInput::set_axis(std::string_view name, float v) {
  auto it = axes_.find(name);
  if (it == axes_.end())
    axes_.emplace(std::string(name), v);
  else
    it->second = v;
}

bool VirtualInput::button(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.held;
}
bool VirtualInput::button_down(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.down;
}
bool VirtualInput::button_up(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.up;
}

void VirtualInput::press(std::string_view name) {
  auto it = buttons_.find(name);
  if (it == buttons_.end()) it = buttons_.emplace(std::string(name), Button{}).first;
  if (!it->second.held) it->second.down = true;
  it->second.held = true;
}

void VirtualInput::release(std::string_view name) {
  auto it = buttons_.find(name);
  if (it == buttons_.end() || !it->second.held) return;
  it->second.held = false;
  it->second.up = true;
}

void VirtualInput::end_frame() {
  for (auto& [name, b] : buttons_) b.down = b.up = false;
}

}  // namespace eng
