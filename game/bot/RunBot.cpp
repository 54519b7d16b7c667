#include "game/bot/RunBot.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui.hpp"
#include "game/run/Damage.hpp"

namespace game::bot {

namespace {

// The hero's motion as a player learns it (measured on the run scene's hero): it runs at the speed
// it is seen to run, a jump rises 54 units under the body's gravity and falls 2.5 times harder,
// a slide keeps it 18 high for 0.66 s. Its body is 20 × 40, 36 × 18 while sliding, feet 22 below
// its position.
constexpr double gravity = 9.81 * 80;
constexpr double fall_factor = 2.5;
const double jump_speed = std::sqrt(2 * gravity * 54);
constexpr double slide_time = 0.66;
constexpr float feet_below = 22;
constexpr double step = 1.0 / 60;
constexpr double horizon = 1.4;  // how far ahead (s) the bot thinks
constexpr float hurt_margin = 3;
constexpr int tap_finger = 5;  // the pointer id of the bot's taps
// A leaf thrown on the ground holds the hero still for this long, its jump button hidden; a jump
// over what comes then wants about this much more.
constexpr double throw_stand = 0.36;
constexpr double throw_lead = 0.9;

bool shown(eng::Scene& s, const char* path) {
  const eng::GameObject* o = s.find_path(path);
  return o && o->active_in_hierarchy();
}

bool pressable(eng::Scene& s, const char* path) {
  const eng::GameObject* o = s.find_path(path);
  if (!o || !o->active_in_hierarchy()) return false;
  const eng::Button* b = o->get_component<eng::Button>();
  return b && b->accepts_input();
}

// Platforms the hero passes through from below and lands on from above.
bool one_way(const Seen& s) {
  return s.kind.find("OneWay") != std::string::npos || s.kind.find("PassThrough") != std::string::npos;
}

// The gap between two boxes along one axis (0 when they overlap on it).
float gap(float lo_a, float hi_a, float lo_b, float hi_b) { return std::max({lo_b - hi_a, lo_a - hi_b, 0.f}); }

// Whether the hero's body, a capsule as the game has it (20 × 40 standing, 36 × 18 lying in a
// slide), comes within `margin` of a box: its rounded ends clear a low hazard's corners that a
// square body would catch, as a jump over a small spike or a cricket does in play.
bool body_touches(double x, double feet, bool sliding, const Box& b, float margin) {
  const float cx = static_cast<float>(x), f = static_cast<float>(feet);
  // The capsule's middle segment and its radius.
  const Box seg = sliding ? Box{{cx - 9, f + 9}, {cx + 9, f + 9}} : Box{{cx, f + 10}, {cx, f + 30}};
  const float r = sliding ? 9.f : 10.f;
  const float dx = gap(seg.lo.x, seg.hi.x, b.lo.x, b.hi.x), dy = gap(seg.lo.y, seg.hi.y, b.lo.y, b.hi.y);
  return dx * dx + dy * dy < (r + margin) * (r + margin);
}

}  // namespace

RunBot::RunBot(Skill skill, uint64_t seed, RevivePolicy policy)
    : skill_(std::move(skill)), policy_(policy), rng_(seed * 0x9E3779B97F4A7C15ull + 7) {}

void RunBot::forget_run() {
  scene_ = nullptr;
  first_seen_.clear();
  motion_.clear();
  plans_.clear();
  busy_until_ = 0;
  last_dash_ = -10;
  progress_x_ = -1e9f;
  have_last_hero_ = false;
  track_.clear();
  arena_since_.reset();
  last_hit_.clear();
  last_hit_section_.clear();
  sections_.clear();
  section_at_ = -1e9f;
  last_health_ = 1;
  saw_gate_ = false;
  planks_.clear();
}

void RunBot::press(eng::Engine& engine, eng::Key k) {
  engine.input().key_event(k, true);
  held_.push_back(k);
}

bool RunBot::tap(eng::Engine& engine, const char* path) {
  eng::Scene* s = engine.scene();
  eng::GameObject* o = s ? s->find_path(path) : nullptr;
  return o && tap(engine, *o);
}

bool RunBot::tap(eng::Engine& engine, eng::GameObject& o) {
  // A finger down on the button's middle now, up again before the next frame: the pointer queue's
  // way, as a person's tap (menu buttons act on the release over them).
  if (engine.ui().click_refusal(o)) return false;
  const eng::RectTransform* rt = o.get_component<eng::RectTransform>();
  if (!rt) return false;
  const eng::Canvas* cv = rt->canvas();
  const int w = engine.ui().screen_width(), h = engine.ui().screen_height();
  const eng::CanvasFrame frame = cv ? cv->frame(w, h) : eng::CanvasFrame::fit({320, 180}, w, h);
  const eng::UiRect r = rt->node(frame).rect();
  const eng::Vec2 at = frame.to_screen({r.x + r.w / 2, r.y + r.h / 2});
  engine.input().pointer_event({eng::PointerEvent::Kind::down, tap_finger, at});
  finger_at_ = at;
  finger_down_ = true;
  last_tap_ = engine.time().unscaled_time;
  return true;
}

void RunBot::before_frame(eng::Engine& engine) {
  for (eng::Key k : held_) engine.input().key_event(k, false);
  held_.clear();
  if (finger_down_) engine.input().pointer_event({eng::PointerEvent::Kind::up, tap_finger, finger_at_});
  finger_down_ = false;
  eng::Scene* scene = engine.scene();
  if (!scene) return;
  panels(engine);
  eng::GameObject* hero = scene->find("Character");
  const double now = engine.time().time;
  if (!hero) {
    if (have_last_hero_ && last_hit_.empty()) last_hit_ = "gone";
    have_last_hero_ = false;
    return;
  }
  if (scene->name() == "Arena")
    play_arena(engine, *hero, now);
  else
    play_run(engine, *hero, now);
}

void RunBot::panels(eng::Engine& engine) {
  eng::Scene& s = *engine.scene();
  const double t = engine.time().unscaled_time;
  if (&s != scene_ || s.name() != scene_name_) scene_ = &s, scene_name_ = s.name(), scene_since_ = t;
  if (t - scene_since_ < 0.5) return;  // a screen is seen before it is tapped
  if (t - last_tap_ < 0.4) return;     // a person's taps are some way apart
  if (pressable(s, "Canvas/Menu/Start")) {
    tap(engine, "Canvas/Menu/Start");
    return;
  }
  if (shown(s, "Canvas/RevivePanel")) {
    if (policy_.crystals && (tap(engine, "Canvas/RevivePanel/Frame/Button500C") ||
                             tap(engine, "Canvas/RevivePanel/Frame/Button1000C")))
      return;
    if (policy_.rubies)
      for (const char* b : {"Button3R", "Button5R", "Button10R", "Button15R", "Button20R", "Button25R"})
        if (tap(engine, (std::string("Canvas/RevivePanel/Frame/") + b).c_str())) return;
    if (policy_.video && shown(s, "Canvas/RevivePanel/Frame/ButtonAdd")) {
      if (tap(engine, "Canvas/RevivePanel/Frame/ButtonAdd")) return;
      if (revive_wait_ < 0) revive_wait_ = t;
      if (t - revive_wait_ < 4) return;  // the video may still be loading
    }
    revive_wait_ = -1;
    tap(engine, "Canvas/RevivePanel/Frame/NoThanks");
    return;
  }
  revive_wait_ = -1;
}

void RunBot::note_hit(const std::vector<Seen>& seen, eng::Vec2 hero) {
  const Box body{{hero.x - 16, hero.y - feet_below - 6}, {hero.x + 16, hero.y + 24}};
  const Seen* near = nullptr;
  float best = 1e9f;
  for (const Seen& s : seen) {
    if (!s.harmful && !s.enemy) continue;
    if (!s.box.overlaps(body)) continue;
    const float d = std::fabs((s.box.lo.x + s.box.hi.x) / 2 - hero.x);
    if (d < best) best = d, near = &s;
  }
  near_kind_ = near ? near->kind : std::string();
  near_section_ = near ? near->section : std::string();
}

Box RunBot::foreseen(const Seen& s, double t) const {
  // Where it will be: on at its speed, falling or rising as it is seen to, not through the ground
  // under it.
  auto m = motion_.find(s.object);
  if (m == motion_.end() || (m->second.vel.x == 0 && m->second.vel.y == 0)) return s.box;
  const float ft = static_cast<float>(t);
  eng::Vec2 shift = m->second.vel * ft;
  shift.y += 0.5f * std::clamp(m->second.accel.y, -3000.f, 3000.f) * ft * ft;
  shift.y = std::max(shift.y, m->second.floor - s.box.lo.y);
  return {s.box.lo + shift, s.box.hi + shift};
}

double RunBot::first_hurt(const std::vector<Seen>& seen, eng::Vec2 hero, float vx, const std::string& what,
                          double t_act, double until, const Seen** by, const Box* goal, double* goal_at,
                          float* landed_at) const {
  double x = hero.x, feet = hero.y - feet_below, vy = 0;
  bool air = false;
  double slide_end = -1;
  bool acted = what.empty();
  *by = nullptr;
  if (goal_at) *goal_at = 1e9;
  if (landed_at) *landed_at = static_cast<float>(feet);
  bool landed_once = false;  // where the action's own landing is: the first after it
  std::vector<Box> at(seen.size());
  for (double t = 0; t < until; t += step) {
    for (size_t i = 0; i < seen.size(); ++i) at[i] = foreseen(seen[i], t);
    if (!acted && t + step / 2 >= t_act) {
      acted = true;
      if (!air && what == "jump") air = true, vy = jump_speed;
      if (!air && what == "slide") slide_end = t + slide_time;
    }
    x += vx * step;
    if (air) {
      vy -= (vy > 0 ? gravity : gravity * fall_factor) * step;
      const double next = feet + vy * step;
      bool landed = false;
      if (vy < 0)
        for (size_t i = 0; i < seen.size(); ++i) {
          const Box& b = at[i];
          // Only ground under the middle of the body carries it: a capsule slides off a corner.
          if (seen[i].solid && b.lo.x < x + 4 && b.hi.x > x - 4 && b.hi.y <= feet + 0.5 && b.hi.y >= next) {
            feet = b.hi.y, vy = 0, air = false, landed = true;
            if (landed_at && acted && !landed_once) *landed_at = static_cast<float>(feet), landed_once = true;
            break;
          }
        }
      if (!landed) {
        feet = next;
        // Falling past a ledge's side (a gap's far edge) is no landing: the hero drops into the gap.
        for (size_t i = 0; i < seen.size(); ++i) {
          const Box& b = at[i];
          if (seen[i].solid && !one_way(seen[i]) && b.hi.y > feet + 1 && body_touches(x, feet, false, b, 0)) {
            *by = &seen[i];
            return t;
          }
        }
      }
    } else {
      bool support = false;
      for (size_t i = 0; i < seen.size(); ++i) {
        const Box& b = at[i];
        // The same on the ground: the hero drops off a ledge once its middle is past the edge.
        if (seen[i].solid && b.lo.x < x + 4 && b.hi.x > x - 4 && std::fabs(b.hi.y - feet) <= 4) {
          support = true;
          feet = b.hi.y;
          break;
        }
      }
      if (!support) air = true, vy = 0;
    }
    const bool sliding = t < slide_end;
    const Box body = sliding ? Box{{float(x - 17), float(feet + 1)}, {float(x + 17), float(feet + 17)}}
                             : Box{{float(x - 9), float(feet)}, {float(x + 9), float(feet + 39)}};
    // Well inside it: a trigger needs more than a graze.
    if (goal && goal_at && *goal_at > t && Box{goal->lo + eng::Vec2{4, 4}, goal->hi - eng::Vec2{4, 4}}.overlaps(body))
      *goal_at = t;
    for (size_t i = 0; i < seen.size(); ++i) {
      const Seen& s = seen[i];
      // What hurts is given a margin: its touch reaches a little past its drawn box.
      if ((s.harmful || s.enemy) && body_touches(x, feet, sliding, at[i], hurt_margin)) {
        *by = &s;
        return t;
      }
      if (s.solid && !one_way(s) && at[i].overlaps(body) && at[i].hi.y > feet + 6) {
        *by = &s;  // a wall: the hero stops and the avalanche comes
        return t;
      }
    }
    if (feet < -80) return t;  // fell into a pit
  }
  return 1e9;
}

void RunBot::play_run(eng::Engine& engine, eng::GameObject& hero, double now) {
  eng::Scene& scene = *engine.scene();
  const eng::Vec2 p = hero.position();
  // Its speed as seen over the last half second (the body moves in physics steps, not frames).
  track_.push_back({now, p});
  while (track_.size() > 2 && now - track_.front().first > 0.5) track_.pop_front();
  // Not through a dash: its burst is no run speed to plan the next jump with.
  if (track_.size() > 2 && now - track_.front().first > 0.2 && now - last_dash_ > 0.7) {
    const double measured = (p.x - track_.front().second.x) / (now - track_.front().first);
    if (measured > 60 && measured < 600) vx_ = static_cast<float>(measured);
  }
  const bool still = have_last_hero_ && std::fabs(p.y - last_hero_.y) < 4.f;
  last_hero_ = p;
  have_last_hero_ = true;
  std::vector<Seen> seen = look(scene, &hero, 120);
  for (const Seen& s : seen)
    if (s.solid && one_way(s)) planks_[s.object] = {now, s};
  for (auto it = planks_.begin(); it != planks_.end();) {
    if (now - it->second.first > 3) {
      it = planks_.erase(it);
      continue;
    }
    if (it->second.first < now &&
        std::none_of(seen.begin(), seen.end(), [&](const Seen& s) { return s.object == it->first; }))
      seen.push_back(it->second.second);
    ++it;
  }
  // Who hurt the hero: what it was touching when its health fell.
  if (const game::Damage* d = hero.get_component<game::Damage>()) {
    if (d->currenthealth < last_health_ - 1e-6f && !near_kind_.empty())
      last_hit_ = near_kind_, last_hit_section_ = near_section_;
    last_health_ = d->currenthealth;
  }
  note_hit(seen, p);
  std::vector<Seen> known;
  std::optional<Seen> gate;  // the arena's gate ahead, once it has been in view long enough
  // How each thing moves, measured when it has moved (the bodies move in physics steps).
  std::map<const eng::GameObject*, Motion> motion;
  for (Seen& s : seen) {
    auto f = first_seen_.emplace(s.thing, now).first;
    const eng::Vec2 c = (s.box.lo + s.box.hi) * 0.5f;
    Motion m{c, now, {0, 0}, {0, 0}, -1e9f};
    auto old = motion_.find(s.object);
    if (old != motion_.end()) {
      m = old->second;
      const double dt = now - m.at;
      if ((c.x != m.pos.x || c.y != m.pos.y) && dt > 1e-4) {
        const eng::Vec2 v = (c - m.pos) * static_cast<float>(1.0 / dt);
        m.accel = m.accel * 0.5f + (v - m.vel) * static_cast<float>(0.5 / dt);
        m.vel = v;
        m.pos = c;
        m.at = now;
      } else if (dt > 0.1) {
        m.vel = m.accel = {0, 0};  // at rest
        m.at = now;
      }
    }
    motion[s.object] = m;
    if (s.kind == "DungeonGate" && s.box.hi.x > p.x) {
      saw_gate_ = true;
      if (now - f->second >= skill_.reaction) gate = s;
      continue;
    }
    if (s.box.hi.x < p.x - 12 && !s.solid) continue;  // behind: out of the way
    if (!s.solid && !s.harmful && !s.enemy) continue;    // pick-ups and trigger areas change nothing
    if (s.box.lo.x > p.x + vx_ * horizon + 80 || s.box.hi.x < p.x - 40) continue;  // beyond what it plans for
    if (s.solid || now - f->second >= skill_.reaction) known.push_back(std::move(s));
  }
  // The ground under each moving thing: where a fall ends.
  for (auto& [object, m] : motion) {
    if (m.vel.x == 0 && m.vel.y == 0) continue;
    const Seen* self = nullptr;
    for (const Seen& s : seen)
      if (s.object == object) self = &s;
    if (!self) continue;
    m.floor = -1e9f;
    for (const Seen& s : seen)
      if (s.solid && s.thing != self->thing && s.box.lo.x < self->box.hi.x && s.box.hi.x > self->box.lo.x &&
          s.box.hi.y <= self->box.lo.y + 1)
        m.floor = std::max(m.floor, s.box.hi.y);
  }
  motion_ = std::move(motion);
  if (!shown(scene, "Canvas/Up") || shown(scene, "Canvas/Menu")) return;  // the run has not started or is over
  // The leaf at an enemy ahead, while there is time for it: a throw holds the hero still, with no
  // jump, for a moment, so not when something would reach it before it could still jump after.
  const auto time_to_throw = [&] {
    const Seen* why = nullptr;
    return first_hurt(known, p, vx_, "", 0, horizon, &why) > throw_stand + throw_lead;
  };
  if (leaf_hurts_ && now - last_leaf_ > 0.6 && pressable(scene, "Canvas/Cast"))
    for (const Seen& s : known)
      if (s.enemy && s.box.lo.x > p.x && s.box.lo.x - p.x < 260 && std::fabs(s.box.lo.y - (p.y - feet_below)) < 60) {
        if (!time_to_throw()) break;
        press(engine, eng::Key::f);
        last_leaf_ = now;
        actions_.push_back({"leaf", p.x, s.kind, s.section, p.x, 0});
        break;
      }
  bool grounded = false;
  for (const Seen& s : known)
    if (still && s.solid && s.box.lo.x < p.x + 10 && s.box.hi.x > p.x - 10 && std::fabs(s.box.hi.y - (p.y - feet_below)) < 4) {
      grounded = true;
      // The section whose ground the hero stands on.
      if (!s.section.empty() && s.section_x > section_at_ && s.box.lo.x <= p.x && s.box.hi.x >= p.x) {
        section_at_ = s.section_x;
        sections_.push_back(s.section);
      }
    }
  if (std::getenv("VOSKARI_BOT_TRACE") && std::getenv("VOSKARI_BOT_TRACE")[0] == '2')
    std::fprintf(stderr, "  x=%.1f y=%.2f still=%d grounded=%d busy=%d\n", p.x, p.y, still, grounded, now < busy_until_);
  if (p.x > progress_x_ + 2 || !grounded) progress_x_ = p.x, progress_at_ = now;
  if (now < busy_until_ || !grounded) return;
  // Held up against a step or a wall on the ground: a player jumps.
  const float feet = p.y - feet_below;
  const bool against = std::any_of(known.begin(), known.end(), [&](const Seen& s) {
    return s.solid && !one_way(s) && s.box.lo.x > p.x && s.box.lo.x < p.x + 16 && s.box.hi.y > feet + 6 &&
           s.box.lo.y < feet + 39;
  });
  if (against && now - progress_at_ > 0.35) {
    press(engine, eng::Key::space);
    busy_until_ = now + 0.5;
    progress_at_ = now;
    actions_.push_back({"jump", p.x, "held up", "", p.x, 0});
    return;
  }
  const Seen* by = nullptr;
  const double f0 = first_hurt(known, p, vx_, "", 0, horizon, &by);
  if (f0 >= horizon) {
    if (gate && take_gate_) climb_to_gate(engine, known, *gate, p, now);
    return;
  }
  // The windows of both actions before the hero would be hurt.
  struct Window {
    std::string what;
    double a = 0, b = -1;
  } best;
  for (const char* what : {"jump", "slide"}) {
    Window cur{what, 0, -1};
    bool open = false;
    const double dur = std::string(what) == "jump" ? 0.75 : slide_time + 0.1;
    for (double t = 0; t <= std::min(f0, 1.2) + 1e-9; t += step) {
      const Seen* why = nullptr;
      // Clear of the threat: past the action's end and a little past where it would have hurt.
      const double until = std::max(t + dur, f0 + 0.3);
      const bool safe = first_hurt(known, p, vx_, what, t, until, &why) >= until;
      if (safe && !open) cur.a = t, open = true;
      if (safe) cur.b = t;
      if (!safe && open) break;  // the first window is the one that counts
    }
    if (open && cur.b - cur.a > best.b - best.a) best = cur;
  }
  if (std::getenv("VOSKARI_BOT_TRACE"))
    std::fprintf(stderr, "x=%.1f feet=%.1f f0=%.2f by=%s window=%s %.2f..%.2f\n", p.x, p.y - feet_below, f0,
                 by ? by->kind.c_str() : "-", best.what.c_str(), best.a, best.b);
  const eng::GameObject* key = by ? by->thing : nullptr;
  auto planned = plans_.find(key);
  if (best.b >= best.a) {
    auto [it, fresh] = plans_.try_emplace(key);
    Plan& plan = it->second;
    if (fresh || plan.what != best.what) {
      std::uniform_real_distribution<double> noise(-skill_.timing_noise, skill_.timing_noise);
      std::bernoulli_distribution miss(skill_.miss_chance);
      plan.what = best.what;
      plan.start = now + best.a;
      plan.noise = skill_.timing_noise > 0 ? noise(rng_) : 0;
      plan.missed = skill_.miss_chance > 0 && miss(rng_);
    }
    // A window already open when first seen starts where it was first seen open.
    if (best.a > step / 2) plan.start = now + best.a;
    plan.end = now + best.b;
    planned = it;
  } else if (planned == plans_.end() || planned->second.what == "done" || planned->second.missed) {
    // No way over or under and nothing decided: the dash, if the save owns it, as the last resort.
    if (f0 < 0.3 && pressable(scene, "Canvas/Dash")) {
      press(engine, eng::Key::left_shift);
      busy_until_ = now + 0.4;
      last_dash_ = now;
      actions_.push_back({"dash", p.x, by ? by->kind : "", by ? by->section : "", p.x, 0});
    }
    return;
  }
  // The press comes at the player's moment: the window's middle moved by its timing. One that falls
  // after the window has closed is still pressed, late, as a person who has decided to jump jumps.
  Plan& plan = planned->second;
  const double centre = (plan.start + plan.end) / 2;
  if (now + step / 2 < centre + plan.noise) return;
  if (plan.missed) return;  // the player did not press in time: the hazard comes
  press(engine, plan.what == "jump" ? eng::Key::space : eng::Key::s);
  busy_until_ = now + (plan.what == "jump" ? 0.15 : slide_time);
  actions_.push_back({plan.what, p.x, by ? by->kind : "", by ? by->section : "",
                      static_cast<float>(p.x + (centre - now) * vx_),
                      static_cast<float>((plan.end - plan.start) / 2 * vx_), by ? by->section_x : 0.f});
  plans_.erase(key);
  plans_[key].missed = true;  // done with this one: never twice for the same threat
  plans_[key].what = "done";
}

bool RunBot::climb_to_gate(eng::Engine& engine, const std::vector<Seen>& known, const Seen& gate, eng::Vec2 p,
                           double now) {
  // Of the jumps that come down unhurt, the ones that reach the gate, else those that land highest
  // (above where it stands, short of the gate): the middle of the first such window of moments.
  const double until = 1.6;
  const float feet = p.y - feet_below;
  auto score = [&](double t) {
    const Seen* why = nullptr;
    double at_goal = 1e9;
    float landed = feet;
    const double hurt = first_hurt(known, p, vx_, "jump", t, until, &why, &gate.box, &at_goal, &landed);
    if (at_goal < hurt) return 1e6f;
    if (hurt < until) return -1.f;
    return landed > feet + 8 && landed < gate.box.hi.y ? landed : -1.f;
  };
  float best = -1;
  double a = -1, b = -1;
  for (double t = 0; t <= 1.2 + 1e-9; t += step) {
    const float sc = score(t);
    if (sc > best + 0.5f) best = sc, a = b = t;
    else if (sc >= best - 0.5f && sc > 0 && b >= t - step * 1.5) b = t;
  }
  if (std::getenv("VOSKARI_BOT_TRACE"))
    std::fprintf(stderr, "gate x=%.1f feet=%.1f gate %.0f..%.0f,%.0f..%.0f best=%.1f %.2f..%.2f\n", p.x, feet, gate.box.lo.x,
                 gate.box.hi.x, gate.box.lo.y, gate.box.hi.y, best, a, b);
  if (best <= 0) return false;
  auto [it, fresh] = plans_.try_emplace(gate.thing);
  Plan& plan = it->second;
  if (fresh || plan.what != "climb") {
    std::uniform_real_distribution<double> noise(-skill_.timing_noise, skill_.timing_noise);
    plan.what = "climb";
    plan.noise = skill_.timing_noise > 0 ? noise(rng_) : 0;
    plan.start = now + a;
  }
  if (a > step / 2) plan.start = now + a;  // as for a threat: a window open when seen starts then
  plan.end = now + b;
  const double centre = (plan.start + plan.end) / 2;
  if (now + step / 2 < centre + plan.noise) return false;
  press(engine, eng::Key::space);
  busy_until_ = now + 0.15;
  actions_.push_back({"jump", p.x, "DungeonGate", gate.section, static_cast<float>(p.x + (centre - now) * vx_),
                      static_cast<float>((b - a) / 2 * vx_), gate.section_x});
  plans_.erase(gate.thing);  // a new plan from the ground it lands on
  return true;
}

void RunBot::play_arena(eng::Engine& engine, eng::GameObject& hero, double now) {
  eng::Scene& scene = *engine.scene();
  const eng::Vec2 p = hero.position();
  if (!arena_since_) arena_since_ = now;
  const std::vector<Seen> seen = look(scene, &hero, 0);
  const Seen* nearest = nullptr;
  for (const Seen& s : seen)
    if (s.enemy && (!nearest || std::fabs(s.box.lo.x - p.x) < std::fabs(nearest->box.lo.x - p.x))) nearest = &s;
  // Leave with what was won before the hero falls: at low health or after a while.
  float health = 1;
  if (const eng::GameObject* bar = scene.find_path("Canvas/Controls/HealthBar"))
    if (const eng::Slider* sl = bar->get_component<eng::Slider>()) health = sl->value();
  if ((health < 0.35f || now - *arena_since_ > arena_seconds) && pressable(scene, "Canvas/Controls/Leave")) {
    press(engine, eng::Key::escape);
    return;
  }
  if (!nearest) return;
  const float d = (nearest->box.lo.x + nearest->box.hi.x) / 2 - p.x;
  if (std::fabs(d) < 45 && now >= busy_until_) {
    press(engine, eng::Key::space);
    busy_until_ = now + 0.5;
  } else if (std::fabs(d) < 300 && now - last_leaf_ > 0.6 && pressable(scene, "Canvas/Controls/Cast")) {
    press(engine, d < 0 ? eng::Key::left : eng::Key::right);  // face it
    press(engine, eng::Key::f);
    last_leaf_ = now;
  }
}

}  // namespace game::bot
