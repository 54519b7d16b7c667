#pragma once
// A player in code. Before every frame it looks at what the camera shows and presses the keys of
// the run's on-screen buttons (jump, slide, dash, the leaf) or taps the panels' buttons (start,
// revive, the arena's end screen), through the same input layer a person's keys and taps go
// through: it never moves the hero nor calls the game's operations. A recorder on that layer
// catches its input as it would a person's.
//
// It plans each action from a simple model of the hero's motion (run, jump arc, slide) against the
// boxes it sees: of the moments at which the action clears what is ahead, the best is the middle
// of the window. Its skill moves that moment by a random amount, hides what came into view less
// than its reaction time ago, and now and then skips an action.
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/input/keys.hpp"
#include "game/bot/skill.hpp"
#include "game/bot/view.hpp"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace game::bot {

// How it pays for a revive: crystals where the offer takes them and the free video where there is
// one; rubies are kept (for the dash tree).
struct RevivePolicy {
  bool crystals = true;
  bool video = true;
  bool rubies = false;
};

// One action the bot took, where, and against what (for calibration and the report).
struct Action {
  std::string what;     // "jump", "slide", "dash", "leaf"
  float hero_x = 0;     // the hero's x when it was pressed
  std::string against;  // the kind it was meant for
  std::string section;
  float best_x = 0;     // where the middle of the window was
  float window = 0;     // half the window's width, units
  float section_x = 0;  // where the section of what it was meant for begins
};

class RunBot {
 public:
  RunBot(Skill skill, uint64_t seed, RevivePolicy policy = {});

  // Before each engine frame.
  void before_frame(eng::Engine& engine);

  const Skill& skill() const { return skill_; }
  const std::vector<Action>& actions() const { return actions_; }
  // What the hero was touching when it last lost its health or its run (kind, section), or "".
  const std::string& last_hit() const { return last_hit_; }
  // The course sections the hero has stood in, in order (the opening first).
  const std::vector<std::string>& sections() const { return sections_; }
  const std::string& last_hit_section() const { return last_hit_section_; }
  // The harmful thing the hero touched before the last frame, or "".
  const std::string& touching() const { return near_kind_; }
  void forget_run();
  // Taps a shown, pressable button as a finger does (down now, up at the next frame); false if it
  // cannot be tapped.
  bool tap(eng::Engine& engine, eng::GameObject& button);
  void clear_actions() { actions_.clear(); }
  void set_arena_seconds(double s) { arena_seconds = s; }
  // Whether its leaf takes health from enemies (the player knows what the save owns: damage
  // tiers); a leaf thrown on the ground stops the hero for a moment, so it throws only then.
  void set_leaf_hurts(bool h) { leaf_hurts_ = h; }  // a new scene: what was seen and planned goes
  // Whether it climbs to the arena's gate when it sees one (the campaign's choice, run by run).
  void set_take_gate(bool t) { take_gate_ = t; }
  // Whether the gate was in view during this run.
  bool saw_gate() const { return saw_gate_; }

 private:
  struct Plan {
    std::string what;
    double start = 0, end = 0;  // absolute times (s) at which the action clears the threat
    double noise = 0;
    bool missed = false;
  };
  void press(eng::Engine& engine, eng::Key k);
  void play_run(eng::Engine& engine, eng::GameObject& hero, double now);
  void play_arena(eng::Engine& engine, eng::GameObject& hero, double now);
  void panels(eng::Engine& engine);
  bool tap(eng::Engine& engine, const char* path);
  // The time (s from now) at which the hero would first be hurt with this action at t_act
  // (what: "", "jump", "slide"), within the horizon; a large number if never.
  double first_hurt(const std::vector<Seen>& seen, eng::Vec2 hero, float vx, const std::string& what, double t_act,
                    double horizon, const Seen** by, const Box* goal = nullptr, double* goal_at = nullptr,
                    float* landed_at = nullptr) const;
  // A jump toward the gate: onto it or onto higher ground on the way; true if one was pressed.
  bool climb_to_gate(eng::Engine& engine, const std::vector<Seen>& known, const Seen& gate, eng::Vec2 p,
                     double now);
  Box foreseen(const Seen& s, double t) const;  // its box t seconds from now
  void note_hit(const std::vector<Seen>& seen, eng::Vec2 hero);

  Skill skill_;
  RevivePolicy policy_;
  std::mt19937_64 rng_;
  std::vector<eng::Key> held_;  // pressed last frame, released now
  bool finger_down_ = false;    // a tap's finger, lifted at the next frame
  eng::Vec2 finger_at_{0, 0};
  std::map<const eng::GameObject*, double> first_seen_;
  struct Motion {
    eng::Vec2 pos;
    double at = 0;  // when it was last seen to move
    eng::Vec2 vel, accel;
    float floor = -1e9f;  // the top of the ground under it
  };
  std::map<const eng::GameObject*, Motion> motion_;
  std::map<const eng::GameObject*, Plan> plans_;
  double busy_until_ = 0;  // an action under way
  double last_leaf_ = -10;
  double last_tap_ = -10;
  eng::Vec2 last_hero_{0, 0};
  bool have_last_hero_ = false;
  float vx_ = 125;
  std::vector<Action> actions_;
  std::string last_hit_, last_hit_section_;
  std::vector<std::string> sections_;
  float section_at_ = -1e9f;  // where the last section entered begins
  float last_health_ = 1;
  std::string near_kind_, near_section_;  // harmful things touching the hero before this frame
  double revive_wait_ = -1;
  bool leaf_hurts_ = false;
  bool take_gate_ = false, saw_gate_ = false;
  // A plank that lets the hero through from below turns its collider off while the hero is under
  // it; the player still sees it, so the bot keeps where it last saw each one for a while.
  std::map<const eng::GameObject*, std::pair<double, Seen>> planks_;
  const void* scene_ = nullptr;
  std::string scene_name_;
  double scene_since_ = 0;
  std::deque<std::pair<double, eng::Vec2>> track_;
  std::optional<double> arena_since_;
  double arena_seconds = 90;  // how long it fights in the arena before leaving with the coins
};

}  // namespace game::bot
