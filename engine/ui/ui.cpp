/*
 * Turns pointer events, pad buttons and key edges into press, release and click hooks on the
 * scene's objects. process_input runs them in a fixed order: injected events, the pointer queue,
 * the pad, then keys. Any hook may remove objects or switch scenes, so targets are held as Refs
 * that read null once the object is gone, and dispatch reports whether the scene is still current;
 * callers stop at once when it is not. Hit tests collect the UI anew into the shared elements_
 * buffer, so no loop over that buffer may call one and go on.
 */
#include "engine/ui/ui.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/axis_touch_button.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace eng {

namespace {
constexpr size_t max_pointers = 16;

// Only layout and looks: such an element hands the pointer to an ancestor that can use it.
bool carries_only_ui_parts(const GameObject& o) {
  // An object without components passes too, so handler_of climbs past it.
  for (const auto& c : o.components()) {
    const Component* p = c.get();
    if (!dynamic_cast<const RectTransform*>(p) && !dynamic_cast<const Image*>(p) && !dynamic_cast<const Text*>(p))
      return false;
  }
  return true;
}

// A sprite in the world that acts as a button: hit-tested through the camera on its sprite's box.
bool is_world_button(const GameObject& o) {
  // Objects with a RectTransform are hit through their canvas; leaving them out here keeps
  // focus_targets from listing one twice.
  if (o.get_component<RectTransform>()) return false;
  const SpriteRenderer* sr = o.get_component<SpriteRenderer>();
  const Button* b = o.get_component<Button>();
  return sr && sr->enabled() && b && b->enabled();
}

// Drawn later = on top: sorting layer, then order, then creation.
bool drawn_after(const SpriteRenderer& a, const SpriteRenderer& b) {
  // The creation serial settles ties, so the winner does not depend on the order in which objects
  // are visited.
  if (a.sorting_index() != b.sorting_index()) return a.sorting_index() > b.sorting_index();
  if (a.order != b.order) return a.order > b.order;
  return a.creation_serial() > b.creation_serial();
}
}  // namespace

Ui::Ui(Engine& engine) : engine_(&engine) {
  presses_.reserve(max_pointers);
  canvases_.reserve(8);
  elements_.reserve(256);
}

Ui::~Ui() = default;

void Ui::set_screen_size(int w, int h) {
  w_ = std::max(1, w);
  h_ = std::max(1, h);
}

bool Ui::is_pointer_target(const GameObject& o) {
  // An Image alone is enough: a plain picture with raycast_target on stops the pointer from
  // reaching what lies beneath it.
  if (const Image* img = o.get_component<Image>(); img && img->enabled() && img->raycast_target) return true;
  const Button* b = o.get_component<Button>();
  return b && b->enabled();
}

GameObject* Ui::handler_of(GameObject& hit) {
  // Behaviour on the object itself wins. A plain picture inside a button passes the pointer up to
  // that button, the search ending below the canvas. With no such ancestor the picture is returned
  // itself, so a bare panel still absorbs the press.
  if (!carries_only_ui_parts(hit)) return &hit;
  for (GameObject* a = hit.parent(); a && !a->get_component<Canvas>(); a = a->parent())
    if (!carries_only_ui_parts(*a)) return a;
  return &hit;
}

bool Ui::accepts(const GameObject& h) const {
  if (!h.active_in_hierarchy() || h.removal_pending()) return false;
  const Button* b = h.get_component<Button>();
  // Only an enabled Button can refuse here; an object without one takes the pointer, and its
  // components decide what to do with it.
  return !b || !b->enabled() || b->interactable();
}

bool Ui::held(int pointer_id) const {
  // A press whose object is gone does not count, even before process_input clears it out.
  for (const Press& p : presses_)
    if (p.pointer == pointer_id && p.target) return true;
  return false;
}

GameObject* Ui::hit_ui(Scene& scene, Vec2 px) {
  collect_ui(scene, w_, h_, canvases_, elements_);
  // Goes from the end, so of overlapping elements the one collected last wins. Each element
  // converts the pixel with its own frame, because canvases can differ in scale.
  for (size_t i = elements_.size(); i-- > 0;) {
    const UiElement& e = elements_[i];
    if (!is_pointer_target(*e.object)) continue;
    if (e.rect().contains(e.frame.from_screen(px))) return handler_of(*e.object);
  }
  return nullptr;
}

GameObject* Ui::hit_test(Scene& scene, Vec2 px) {
  // The canvas comes first: a world button gets only what no UI element has taken.
  if (GameObject* o = hit_ui(scene, px)) return o;
  return hit_world(scene, px);
}

bool Ui::dispatch(Scene& scene, Ref<GameObject> ref, Hook hook) {
  // Scene, object and component count are read again before each hook, since the previous one may
  // have changed them; an iterator or pointer kept across the call could dangle. True also covers
  // an object that vanished midway. After false, the caller must not touch the scene it passed in.
  for (size_t i = 0;; ++i) {
    if (engine_->scene() != &scene) return false;
    GameObject* o = ref.get();
    if (!o || i >= o->components().size()) break;
    // A release reaches a hidden object too, so nothing stays held; presses and clicks do not.
    if (hook != Hook::up && !o->active_in_hierarchy()) break;
    Component& c = *o->components()[i];
    if (!c.enabled()) continue;
    switch (hook) {
      case Hook::down:
        c.on_pointer_down();
        break;
      case Hook::up:
        c.on_pointer_up();
        break;
      case Hook::click:
        c.on_pointer_click();
        break;
    }
  }
  return engine_->scene() == &scene;
}

void Ui::tell_pointer(const GameObject& o, Hook hook) {
  Input& in = engine_->input();
  // The path is built only when someone listens. play_injected looks the object up again by such a
  // path.
  if (in.listener) in.tell({InputEvent::Kind::pointer, static_cast<int>(hook), false, 0, o.path()});
}

void Ui::inject_pointer(InputEvent e) { injected_.push_back(std::move(e)); }

bool Ui::play_injected(Scene& scene) {
  if (injected_.empty()) return true;
  std::vector<InputEvent> events;
  // Swapped out first, so an event injected by a hook waits for the next call instead of growing
  // the vector being walked. If a hook switches scenes, the remaining events are dropped with it.
  events.swap(injected_);
  for (const InputEvent& e : events) {
    GameObject* o = scene.find_path(e.name);
    if (!o) continue;
    if (e.code == pointer_drag_code) {
      // Where the drag took the slider: the same value whatever the window's size now.
      if (Slider* s = o->get_component<Slider>(); s && s->interactable && s->active_and_enabled())
        s->set_normalized_value(e.value);
      continue;
    }
    // The code is cast to Hook below, so anything outside the range up to click is skipped.
    if (e.code < 0 || e.code > static_cast<int>(Hook::click)) continue;
    if (!dispatch(scene, o->ref(), static_cast<Hook>(e.code))) return false;
  }
  return true;
}

void Ui::drag_slider(Slider& s, Vec2 px) {
  // The fill's parent (its "fill area") spans the value range when it has a rect; else the slider.
  const RectTransform* area = nullptr;
  if (GameObject* f = s.fill.get())
    if (GameObject* p = f->parent(); p && p != &s.object()) area = p->get_component<RectTransform>();
  if (!area) area = s.object().get_component<RectTransform>();
  if (!area) return;
  const Canvas* cv = area->canvas();
  const CanvasFrame frame = cv ? cv->frame(w_, h_) : CanvasFrame::fit({320, 180}, w_, h_);
  const UiRect r = area->node(frame).rect();
  // An area without width has no range to measure along and would divide by zero.
  if (r.w <= 0) return;
  // With an area starting at x 100 and 80 wide, a pointer at canvas x 120 gives 0.25. Past either
  // end the value stays at 0 or 1; NaN is caught apart because std::clamp would let it through.
  float t = (frame.from_screen(px).x - r.x) / r.w;
  t = std::isnan(t) ? 0.f : std::clamp(t, 0.f, 1.f);
  s.set_normalized_value(t);
  // A replay keeps where in its range the slider went, not the pixel: it plays back the same in a
  // window of another size.
  Input& in = engine_->input();
  if (in.listener) in.tell({InputEvent::Kind::pointer, pointer_drag_code, false, t, s.object().path()});
}

void Ui::process_input(Scene& scene) {
  // Presses on objects that are gone (removed, or the scene changed) must not hold a pointer slot.
  presses_.erase(std::remove_if(presses_.begin(), presses_.end(), [](const Press& p) { return !p.target; }),
                 presses_.end());
  if (!play_injected(scene)) return;
  std::vector<PointerEvent>& queue = engine_->input().pointer_queue();
  for (size_t i = 0; i < queue.size(); ++i) {
    // Read by index and copied, so `e` stays valid if the queue grows while hooks run.
    const PointerEvent e = queue[i];
    auto pressed = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.pointer == e.id; });
    switch (e.kind) {
      case PointerEvent::Kind::down: {
        focus_shown_ = false;  // the player went back to the screen
        if (pressed != presses_.end()) {
          // A second press of the same pointer ends the first without a click.
          const Ref<GameObject> old = pressed->target;
          // Erased before the hook runs: held() then already answers no for this pointer, and the
          // iterator is not needed once hooks can change things.
          presses_.erase(pressed);
          if (GameObject* o = old.get()) tell_pointer(*o, Hook::up);
          if (!dispatch(scene, old, Hook::up)) return;
        }
        GameObject* hit = hit_test(scene, e.screen);
        // A refused press leaves no entry, so the later release of that pointer finds nothing and
        // does nothing either.
        if (!hit || !accepts(*hit) || presses_.size() >= max_pointers) break;  // swallowed
        Press p;
        p.pointer = e.id;
        p.target = hit->ref();
        if (Slider* s = hit->get_component<Slider>(); s && s->interactable && s->active_and_enabled()) p.drag = s;
        // Stored before the hooks run, so held() is already true inside them.
        presses_.push_back(p);
        tell_pointer(*hit, Hook::down);
        if (!dispatch(scene, p.target, Hook::down)) return;
        // The press alone moves the slider to the pointer, before any move event. The hooks may
        // have removed the object, so it is reached through the Ref and not through `hit`.
        if (Slider* s = p.drag.get()) drag_slider(*s, e.screen);
        break;
      }
      case PointerEvent::Kind::move:
        // The target is fixed at the press, so dragging goes on when the pointer leaves the
        // slider. Its state is checked at each move: switched off midway it stands still, switched
        // on again it follows.
        if (pressed != presses_.end())
          if (Slider* s = pressed->drag.get(); s && s->interactable && s->active_and_enabled())
            drag_slider(*s, e.screen);
        break;
      case PointerEvent::Kind::up: {
        if (pressed == presses_.end()) break;
        const Ref<GameObject> target = pressed->target;
        presses_.erase(pressed);
        if (GameObject* t = target.get()) tell_pointer(*t, Hook::up);
        if (!dispatch(scene, target, Hook::up)) return;
        GameObject* t = target.get();
        // The release hook has run wherever the pointer was; a click also needs the object to have
        // survived it and to be what lies under the pointer now. Sliding off a button before
        // letting go therefore cancels the click.
        if (t && hit_test(scene, e.screen) == t && accepts(*t)) {
          tell_pointer(*t, Hook::click);
          if (!dispatch(scene, target, Hook::click)) return;
        }
        break;
      }
    }
  }
  // The pad goes before the keys because it sends some of its buttons on as key events, which
  // process_keys then looks for.
  if (!process_pad(scene)) return;
  process_keys(scene);
}

bool Ui::box_of(Scene& scene, GameObject& o, Vec2& lo, Vec2& hi) {
  if (const RectTransform* rt = o.get_component<RectTransform>()) {
    const Canvas* cv = rt->canvas();
    const CanvasFrame frame = cv ? cv->frame(w_, h_) : CanvasFrame::fit({320, 180}, w_, h_);
    const UiRect r = rt->node(frame).rect();
    // The result is in window pixels with y down, so the upper edge goes into lo. At 1280 × 720
    // and scale 4, a rect from y 20 to y 50 gives lo.y 520 and hi.y 640.
    lo = frame.to_screen({r.x, r.y + r.h});
    hi = frame.to_screen({r.x + r.w, r.y});
    return true;
  }
  const SpriteRenderer* sr = o.get_component<SpriteRenderer>();
  const Camera* cam = Camera::main(scene);
  // Without a camera or a sprite there is no box, and lo and hi are left as they were.
  if (!sr || !cam || !sr->current_sprite()) return false;
  const Bounds b = sr->bounds();
  lo = cam->world_to_screen({b.min.x, b.max.y}, w_, h_);
  hi = cam->world_to_screen({b.max.x, b.min.y}, w_, h_);
  return true;
}

bool Ui::action_controls_shown(Scene& scene) {
  collect_ui(scene, w_, h_, canvases_, elements_);
  // Gathered into a list of its own because covered() refills elements_, which must not happen
  // while looping over it. One usable, uncovered button is enough for process_pad to treat the pad
  // as game controls.
  std::vector<GameObject*> actions;
  for (const UiElement& e : elements_)
    if (const Button* b = e.object->get_component<Button>(); b && b->act_on_press && b->accepts_input())
      actions.push_back(e.object);
  for (GameObject* o : actions)
    if (!covered(scene, *o)) return true;
  return false;
}

void Ui::focus_targets(Scene& scene, std::vector<FocusTarget>& out) {
  out.clear();
  collect_ui(scene, w_, h_, canvases_, elements_);
  // Kept apart from elements_ for the hit_test calls further down, which collect the UI again.
  std::vector<GameObject*> found;
  for (const UiElement& e : elements_) {
    if (!e.rect_transform) continue;
    const Button* b = e.object->get_component<Button>();
    const Slider* sl = e.object->get_component<Slider>();
    // Buttons that act on press are left out; process_pad reaches those through keys, not through
    // the focus.
    if ((b && b->accepts_input() && !b->act_on_press) || (sl && sl->interactable && sl->active_and_enabled()))
      found.push_back(e.object);
  }
  for (const auto& o : scene.objects())
    if (o->active_in_hierarchy() && !o->removal_pending() && is_world_button(*o))
      if (const Button* b = o->get_component<Button>(); b->accepts_input() && !b->act_on_press) found.push_back(o.get());
  for (GameObject* o : found) {
    FocusTarget t{o, {}, {}};
    if (!box_of(scene, *o, t.lo, t.hi) || t.hi.x <= t.lo.x || t.hi.y <= t.lo.y) continue;
    // Only what a tap at its centre would reach: nothing under a panel.
    const Vec2 c{(t.lo.x + t.hi.x) / 2, (t.lo.y + t.hi.y) / 2};
    // A target whose centre lies outside the window is dropped, so the focus does not move to
    // something scrolled out of sight.
    if (c.x < 0 || c.y < 0 || c.x > w_ || c.y > h_) continue;
    GameObject* hit = hit_test(scene, c);
    if (hit != o && hit != handler_of(*o)) continue;
    out.push_back(t);
  }
}

void Ui::move_focus(Scene& scene, Vec2 d) {
  std::vector<FocusTarget> targets;
  focus_targets(scene, targets);
  // With nothing to focus, the old focus is forgotten and not kept for a later screen.
  if (targets.empty()) {
    focus_ = {};
    return;
  }
  const FocusTarget* current = nullptr;
  for (const FocusTarget& t : targets)
    if (t.object == focus_.get()) current = &t;
  // When the focus is hidden or its object is no longer a target, this call only places and shows
  // it; the direction is not used, so the first press of a direction never skips past the starting
  // button.
  if (!current || !focus_shown_) {
    // Where the focus starts: the button bound to Enter (the screen's main action), else the top-left one.
    const FocusTarget* first = nullptr;
    for (const FocusTarget& t : targets) {
      if (const Button* b = t.object->get_component<Button>())
        for (const KeyBinding& k : b->keys)
          if (k.key == Key::enter && !first) first = &t;
    }
    // Tops within 1 pixel count as one row, where the leftmost wins: with tops at 100.4 and 100,
    // the left button is chosen even though it sits slightly lower.
    if (!first)
      for (const FocusTarget& t : targets)
        if (!first || t.lo.y < first->lo.y - 1 || (std::abs(t.lo.y - first->lo.y) <= 1 && t.lo.x < first->lo.x)) first = &t;
    focus_ = first->object->ref();
    focus_shown_ = true;
    return;
  }
  // A zero direction only asks for the focus to be shown, which it already is.
  if (d.x == 0 && d.y == 0) return;
  const Vec2 from{(current->lo.x + current->hi.x) / 2, (current->lo.y + current->hi.y) / 2};
  const FocusTarget* best = nullptr;
  float best_score = 0;
  for (const FocusTarget& t : targets) {
    if (&t == current) continue;
    const Vec2 c{(t.lo.x + t.hi.x) / 2, (t.lo.y + t.hi.y) / 2};
    const float dx = c.x - from.x, dy = c.y - from.y;
    // `along` is the distance in the direction of d, `across` the distance to its side. Sideways
    // counts double: 100 along and 30 across scores 160 and beats a target straight ahead at 170.
    // At 100 along and 260 across a target is out, since 260 exceeds 250.
    const float along = dx * d.x + dy * d.y;
    const float across = std::abs(dx * d.y - dy * d.x);
    if (along <= 1 || across > along * 2.5f) continue;  // not that way
    const float score = along + 2 * across;
    if (!best || score < best_score) {
      best = &t;
      best_score = score;
    }
  }
  if (best) focus_ = best->object->ref();
}

bool Ui::process_pad(Scene& scene) {
  Input& in = engine_->input();
  // Returning true means the scene is still current, here because nothing ran; false comes only
  // from a dispatch that ended the scene.
  if (!in.any_pad_edge()) return true;
  static constexpr PadButton all[] = {PadButton::a,     PadButton::b,     PadButton::x,  PadButton::y,
                                      PadButton::left_shoulder, PadButton::right_shoulder, PadButton::start,
                                      PadButton::back,  PadButton::up,    PadButton::down, PadButton::left,
                                      PadButton::right};
  // Let go of keys the pad pressed, whatever the screen shows now.
  for (PadButton b : all) {
    const size_t i = static_cast<size_t>(b);
    if (pad_sent_key_[i] != Key::unknown && in.pad_up(b)) {
      // Lets go of the key that was sent at the press, not of the one the button maps to now;
      // otherwise a change from play to menu in between would leave the old key held.
      in.key_event(pad_sent_key_[i], false);
      pad_sent_key_[i] = Key::unknown;
    }
  }
  // A pad button pressed and let go since the last frame (a quick press on a slow frame) presses
  // its key and lets go of it within this frame: the key is seen pressed once, and not left held.
  const auto send_key = [&](PadButton b, Key k) {
    const size_t i = static_cast<size_t>(b);
    in.key_event(k, true);
    if (in.pad(b))
      pad_sent_key_[i] = k;
    else
      in.key_event(k, false);
  };
  if (action_controls_shown(scene)) {
    // During play the focus is hidden, so the next menu starts again from its main button.
    focus_shown_ = false;
    for (PadButton b : all)
      if (in.pad_down(b) && in.pad_key(b) != Key::unknown && pad_sent_key_[static_cast<size_t>(b)] == Key::unknown)
        send_key(b, in.pad_key(b));
    return true;
  }
  // Menus: B and Start go back (Escape), as long as the pad holds them.
  for (PadButton b : {PadButton::b, PadButton::start})
    if (in.pad_down(b) && pad_sent_key_[static_cast<size_t>(b)] == Key::unknown) send_key(b, Key::escape);
  // Window directions with y down, so up is (0, -1). The order must match dir_buttons, as one
  // index reads both.
  const Vec2 dirs[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  const PadButton dir_buttons[] = {PadButton::up, PadButton::down, PadButton::left, PadButton::right};
  for (int k = 0; k < 4; ++k) {
    if (!in.pad_down(dir_buttons[k])) continue;
    Slider* s = focus_shown_ && focus_ ? focus_->get_component<Slider>() : nullptr;
    // Left and right on a focused slider move its value by a twentieth of the range, from 0.50 to
    // 0.55 for instance; up and down still move the focus away from it.
    if (s && dirs[k].x != 0 && s->interactable && s->active_and_enabled()) {
      s->set_normalized_value(s->normalized_value() + 0.05f * dirs[k].x);
      continue;
    }
    move_focus(scene, dirs[k]);
  }
  if (in.pad_down(PadButton::a)) {
    // With no focus on show, A only brings it up, so nothing is pressed that the player could not
    // see was chosen.
    if (!focus_shown_ || !focus_) {
      move_focus(scene, {0, 0});
    } else if (accepts(*focus_)) {
      pad_pressed_ = focus_;
      if (!dispatch(scene, pad_pressed_, Hook::down)) return false;
    }
  }
  // Checked after the press, so a tap that begins and ends within one frame still gives press,
  // release and click.
  if (in.pad_up(PadButton::a) && pad_pressed_) {
    const Ref<GameObject> target = pad_pressed_;
    pad_pressed_ = {};
    if (!dispatch(scene, target, Hook::up)) return false;
    // The click needs the focus to be on the same object still; moving it away while A is held
    // cancels the click, though the release was sent.
    if (target && target.get() == focus_.get() && accepts(*target))
      if (!dispatch(scene, target, Hook::click)) return false;
  }
  return true;
}

bool Ui::focus_box(Scene& scene, Vec2& lo, Vec2& hi) {
  GameObject* f = focus();
  // The focus outlives frames and screens, so it may rest on an object that is hidden, about to be
  // removed or in another scene; none of these gets a box.
  if (!f || !f->active_in_hierarchy() || f->removal_pending() || &f->scene() != &scene) return false;
  return box_of(scene, *f, lo, hi);
}

bool Ui::process_keys(Scene& scene) {
  const Input& in = engine_->input();
  if (!in.any_key_edge()) return true;  // nothing pressed or let go: no button to look for
  const auto& objects = scene.objects();
  // Walked by index with the size read each time, since a hook may add objects.
  for (size_t i = 0; i < objects.size(); ++i) {
    GameObject& o = *objects[i];
    Button* b = o.get_component<Button>();
    if (!b || b->keys.empty()) continue;
    bool down = false, up = false, held_now = false;
    for (const KeyBinding& k : b->keys) {
      down = down || in.key_down(k.key);
      up = up || in.key_up(k.key);
      // With two bound keys held, letting go of one is no release: held_now stays true and down is
      // false, so the button remains pressed.
      held_now = held_now || in.key(k.key);
    }
    if (!down && !up) continue;
    const Ref<Button> button(b);
    const Ref<GameObject> ref = o.ref();
    // Release first: a key let go and pressed again within one frame is a click and a new press.
    if (b->key_held_ && up && (!held_now || down)) {
      b->key_held_ = false;
      if (!dispatch(scene, ref, Hook::up)) return false;
      if (button && button->accepts_input() && !dispatch(scene, ref, Hook::click)) return false;
    }
    // A null `button` means a hook removed it, and then `b` and `o` may be gone too; this test has
    // to stay ahead of covered(), which reads `o`.
    if (!button || button->key_held_ || !down || !button->accepts_input()) continue;
    // A key does what a tap on its button would: nothing while a panel covers the button.
    if (covered(scene, o)) continue;
    button->key_held_ = true;
    if (!dispatch(scene, ref, Hook::down)) return false;
    // No key is held any more, so no later release edge would come; the release and the click are
    // sent now, or the button would stay pressed.
    if (!held_now && button) {  // pressed and let go within the frame
      button->key_held_ = false;
      if (!dispatch(scene, ref, Hook::up)) return false;
      if (button && button->accepts_input() && !dispatch(scene, ref, Hook::click)) return false;
    }
  }
  return true;
}

bool Ui::covered(Scene& scene, GameObject& o) {
  const RectTransform* rt = o.get_component<RectTransform>();
  if (!rt) return false;  // a world-space button: nothing is drawn over it on the canvas
  const Canvas* cv = rt->canvas();
  const CanvasFrame frame = cv ? cv->frame(w_, h_) : CanvasFrame::fit({320, 180}, w_, h_);
  const UiRect r = rt->node(frame).rect();
  const Vec2 centre = frame.to_screen({r.x + r.w / 2, r.y + r.h / 2});
  GameObject* hit = hit_ui(scene, centre);
  // Finding nothing at the centre does not count as covered. A hit on a plain picture inside the
  // button has already been led back to the button by hit_ui.
  return hit && hit != &o && hit != handler_of(o);
}

const char* Ui::click_refusal(const GameObject& o) const {
  if (!is_pointer_target(o) && !is_world_button(o)) return refusal_no_button;
  if (!o.active_in_hierarchy() || o.removal_pending()) return refusal_hidden;
  // The handler is asked, not the object, because it is what click() presses. The cast only fits
  // handler_of's signature; that function changes nothing.
  if (!accepts(*handler_of(const_cast<GameObject&>(o)))) return refusal_not_interactable;
  return nullptr;
}

bool Ui::click(GameObject& o) {
  if (click_refusal(o)) return false;
  // One click event is reported for the whole sequence; the three dispatches below report nothing
  // themselves.
  engine_->input().tell({InputEvent::Kind::click, 0, false, 0, o.path()});
  // Scene and handler are taken before the hooks run, as `o` may not outlive them. True means the
  // press was sent, not that the click followed: a hook may have removed or disabled the handler.
  Scene& scene = o.scene();
  const Ref<GameObject> h = handler_of(o)->ref();
  if (!dispatch(scene, h, Hook::down) || !dispatch(scene, h, Hook::up)) return true;
  if (h && accepts(*h)) dispatch(scene, h, Hook::click);
  return true;
}

GameObject* Ui::hit_world(Scene& scene, Vec2 px) {
  const Camera* cam = Camera::main(scene);
  if (!cam) return nullptr;
  const Vec2 p = cam->screen_to_world(px, w_, h_);
  GameObject* best = nullptr;
  const SpriteRenderer* best_sr = nullptr;
  for (const auto& o : scene.objects()) {
    if (!o->active_in_hierarchy() || o->removal_pending() || !is_world_button(*o)) continue;
    const SpriteRenderer& sr = *o->get_component<SpriteRenderer>();
    // Without a current sprite there is no box to hit. The test uses the whole box, edges
    // included, so transparent corners of a sprite count as well.
    if (!sr.current_sprite()) continue;
    const Bounds b = sr.bounds();
    if (p.x < b.min.x || p.x > b.max.x || p.y < b.min.y || p.y > b.max.y) continue;
    if (!best_sr || drawn_after(sr, *best_sr)) {
      best = o.get();
      best_sr = &sr;
    }
  }
  return best;
}

}  // namespace eng
