/*
 * Keeps the input state the game polls during a frame, for real devices in Input and for named
 * controls in VirtualInput. Key, pad and virtual events tell the listener first and then change
 * the stored state; a button that really changes also gets a down or up edge. Edges last until
 * end_frame(), which therefore has to run after the frame's readers, while held states and axis
 * values outlive it.
 */
#include "engine/input/input.hpp"

namespace eng {

// The listener hears repeated presses too, but only a change of state makes an edge. A press and
// release within one frame leave both edges set and the key not held, so a quick tap is still
// seen.
void Input::key_event(Key k, bool down) {
  const size_t i = idx(k);
  if (!live_open_ || k == Key::unknown || i >= held_.size()) return;
  if (listener) listener({InputEvent::Kind::key, static_cast<int>(k), down, 0, {}});
  if (down != held_[i]) any_edge_ = true;
  if (down && !held_[i]) went_down_[i] = true;
  if (!down && held_[i]) went_up_[i] = true;
  held_[i] = down;
}

float Input::axis(std::string_view name) const {
  auto pair = [&](Key neg1, Key neg2, Key pos1, Key pos2) {
    // Each side counts once however many of its keys are held, and opposite sides cancel: Left
    // with A gives 0 - 1 = -1, Left with D gives 1 - 1 = 0.
    return (key(pos1) || key(pos2) ? 1.f : 0.f) - (key(neg1) || key(neg2) ? 1.f : 0.f);
  };
  if (name == "Horizontal") return pair(Key::left, Key::a, Key::right, Key::d);
  if (name == "Vertical") return pair(Key::down, Key::s, Key::up, Key::w);
  return 0;
}

void Input::pad_event(PadButton b, bool down) {
  const size_t i = pidx(b);
  if (!live_open_ || i >= pad_count || pad_held_[i] == down) return;  // a second pad holding the same button
  // Reached only on a change, so unlike key_event() the listener hears no repeats.
  if (listener) listener({InputEvent::Kind::pad, static_cast<int>(b), down, 0, {}});
  pad_held_[i] = down;
  (down ? pad_went_down_ : pad_went_up_)[i] = true;
  any_pad_edge_ = true;
}

void Input::end_frame() {
  went_down_.fill(false);
  went_up_.fill(false);
  any_edge_ = false;
  pad_went_down_.fill(false);
  pad_went_up_.fill(false);
  any_pad_edge_ = false;
  pointers_.clear();
}

void VirtualInput::declare_button(std::string_view name) { declared_buttons_.emplace(name); }
void VirtualInput::declare_axis(std::string_view name) { declared_axes_.emplace(name); }

bool VirtualInput::has_button(std::string_view name) const {
  return declared_buttons_.find(name) != declared_buttons_.end() || buttons_.find(name) != buttons_.end();
}
bool VirtualInput::has_axis(std::string_view name) const {
  return declared_axes_.find(name) != declared_axes_.end() || axes_.find(name) != axes_.end();
}

namespace {
template <class Map>
std::vector<std::string> names_of(const std::set<std::string, std::less<>>& declared, const Map& used) {
  // The set merges a name both declared and used into one entry and keeps the result sorted.
  std::set<std::string, std::less<>> all = declared;
  for (const auto& entry : used) all.insert(entry.first);
  return {all.begin(), all.end()};
}
}  // namespace

std::vector<std::string> VirtualInput::button_names() const { return names_of(declared_buttons_, buttons_); }
std::vector<std::string> VirtualInput::axis_names() const { return names_of(declared_axes_, axes_); }

float VirtualInput::axis(std::string_view name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.f : it->second;
}

void VirtualInput::set_axis(std::string_view name, float v) {
  if (listener) listener({InputEvent::Kind::axis, 0, false, v, std::string(name)});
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
  if (listener) listener({InputEvent::Kind::press, 0, true, 0, std::string(name)});
  auto it = buttons_.find(name);
  // The entry stays after release, so has_button() holds from the first press on, even for an
  // undeclared name.
  if (it == buttons_.end()) it = buttons_.emplace(std::string(name), Button{}).first;
  if (!it->second.held) it->second.down = true;
  it->second.held = true;
}

void VirtualInput::release(std::string_view name) {
  if (listener) listener({InputEvent::Kind::release, 0, false, 0, std::string(name)});
  auto it = buttons_.find(name);
  // A release without a press makes no edge and no entry, though the listener has already heard
  // it.
  if (it == buttons_.end() || !it->second.held) return;
  it->second.held = false;
  it->second.up = true;
}

void VirtualInput::end_frame() {
  for (auto& [name, b] : buttons_) b.down = b.up = false;
}

}  // namespace eng
