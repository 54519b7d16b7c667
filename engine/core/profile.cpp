/*
 * Turns raw tick counts per section into seconds and builds the JSON timing report. Sections and
 * component classes share one index space: fixed sections come first, and classes are appended as
 * class_section first meets them. Ticks gain a meaning in seconds only when figures are asked for,
 * by comparing them with the steady clock over the profile's whole life.
 */
#include "engine/core/profile.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/fields.hpp"

namespace eng {

namespace {
// Must stay in the order of the Section enum, which indexes it.
const char* const section_names[] = {"other", "starting", "engine", "scene", "box2d", "contacts",
                                     "calls", "spawning", "save",   "render", "audio"};
double to_seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }
}  // namespace

Profile::Profile(bool by_class)
    : by_class_(by_class),
      begun_(clock::now()),
      begun_ticks_(ticks()),
      last_(begun_ticks_),
      totals_(first_class, 0),
      names_(std::begin(section_names), std::end(section_names)) {}

// If 2 s of wall time saw 4 billion ticks, a tick is 0.5 ns and a section with 1 billion ticks
// took 0.5 s.
double Profile::seconds_per_tick() const {
  const double wall = to_seconds(clock::now() - begun_);
  const uint64_t t = ticks() - begun_ticks_;
  return t > 0 ? wall / static_cast<double>(t) : 0.0;
}

// Classes are keyed by the address of their ClassInfo. Totals and names grow together so one index
// serves both.
int Profile::class_section(const ClassInfo& c) {
  const auto [it, added] = classes_.try_emplace(&c, static_cast<int>(totals_.size()));
  if (added) {
    totals_.push_back(0);
    names_.push_back(c.name);
  }
  return it->second;
}

// Leaves out time the open section has run since the last enter or leave; an unknown index throws.
double Profile::seconds(int section) const {
  return static_cast<double>(totals_.at(static_cast<size_t>(section))) * seconds_per_tick();
}

double Profile::wall_seconds() const { return to_seconds(clock::now() - begun_); }

nlohmann::ordered_json Profile::report(size_t top) const {
  // Charge what runs now to the section open, without changing the profile.
  std::vector<uint64_t> ticks_in = totals_;
  ticks_in[static_cast<size_t>(stack_.back())] += ticks() - last_;
  const double wall = to_seconds(clock::now() - begun_);
  const double per_tick = seconds_per_tick();
  std::vector<double> t;
  for (uint64_t n : ticks_in) t.push_back(static_cast<double>(n) * per_tick);
  std::vector<std::pair<double, std::string>> classes;
  double components = 0;
  for (size_t i = first_class; i < t.size(); ++i) {
    const double s = t[i];
    // Sums every class, including those the top limit later drops from the list.
    components += s;
    classes.emplace_back(s, names_[i]);
  }
  std::stable_sort(classes.begin(), classes.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  nlohmann::ordered_json by_class = nlohmann::ordered_json::object();
  for (size_t i = 0; i < classes.size() && i < top; ++i) by_class[classes[i].second] = classes[i].first;
  const double box2d = t[Section::box2d];
  nlohmann::ordered_json r;
  r["wall_s"] = wall;
  r["frames"] = frames_;
  r["physics_steps"] = physics_steps_;
  r["box2d_step_s"] = box2d;
  r["components_s"] = components;
  r["components"] = by_class;
  for (int s = 0; s < first_class; ++s)
    if (s != Section::box2d) r[names_[static_cast<size_t>(s)] + "_s"] = t[static_cast<size_t>(s)];
  r["whole_over_box2d"] = box2d > 0 ? wall / box2d : 0.0;
  return r;
}

}  // namespace eng
