#pragma once
// Days of play from an empty save: the bot runs the course through the real run scene (revives,
// the arena when it reaches the gate), and between runs spends its coins in the tier shops with a
// simple policy. Each run leaves one record.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/bot/RunBot.hpp"

namespace eng {
class Engine;
}

namespace game::bot {

struct RunRecord {
  int day = 0, run = 0;
  double distance = 0;
  double crystals = 0, rubies = 0, coins = 0;  // earned in this run (the arena's coins included)
  double owned_crystals = 0, owned_rubies = 0, owned_coins = 0;  // after the run and the shopping
  std::string end;  // "health" (game over after the hero's health ran out), "zone", "gate", "time", "enough"
  std::string cause;          // what it touched last: a hazard's or enemy's kind
  std::string cause_section;  // the section it belonged to
  int sections = 0;           // sections the course had placed (the pool's position)
  int revives = 0;
  bool arena = false;
  int level = 0, experience = 0;
  double arena_coins = 0;  // what the arena paid, of `coins`
  double arena_seconds = 0;
  double seconds = 0;
  float hero_x = 0;  // where the hero was last seen                 // game time of the run
  std::vector<std::string> bought;    // what the shopping after it bought ("r1", "d3" …)
  int cheapest_helpful = 0;           // price of the cheapest helpful item not yet owned (0: none left)
  std::vector<Action> actions;
  std::vector<std::string> course;  // the sections it stood in, in order
  std::string replay;               // the run's replay file, where one was kept
};

struct CampaignOptions {
  int days = 14;
  int runs_per_day = 10;
  // A run that lasts longer is ended (recorded as "time"; it pays no experience, as no game over came):
  // half an hour, past the avalanche's top speed, so that a good player's runs end as the game ends them.
  double max_run_seconds = 1800;
  bool shop = true;
  // How many times a day it takes the arena's gate when it sees it (the first sightings of the day).
  int arena_per_day = 1;
  // Ends a run early (recorded as "enough") once it has this many sections or metres; 0: never.
  int stop_after_sections = 0;
  double stop_at_metres = 0;
  // Called after every frame the campaign plays (the session's replay recorder, which keeps the
  // hero's track and the course laid, so that a kept run also gives its ghost).
  std::function<void()> after_frame;
};

class Campaign {
 public:
  Campaign(eng::Engine& engine, Skill skill, uint64_t seed, CampaignOptions options);
  ~Campaign();
  Campaign(const Campaign&) = delete;
  Campaign& operator=(const Campaign&) = delete;
  // One run from the run scene's opening menu to its end, then the shopping.
  RunRecord play_run(int day, int run);
  std::vector<RunRecord> play_all();

  RunBot& bot() { return bot_; }
  // The seed the run being started lays its course from.
  uint64_t run_seed() const { return seed_ * 1'000'003ull + runs_started_; }

 private:
  std::vector<std::string> shop();
  void shop_tiers(std::vector<std::string>& bought);
  void shop_bonuses(std::vector<std::string>& bought);
  void shop_dash_tree(std::vector<std::string>& bought);
  void shop_stats(std::vector<std::string>& bought);
  void shop_points(std::vector<std::string>& bought);
  // Taps a button (or the first one under an object) and lets the screen answer; false if it
  // could not be tapped (hidden or greyed).
  bool press(eng::GameObject* o, int frames = 3);
  int cheapest_helpful() const;
  void frame();

  eng::Engine& engine_;
  CampaignOptions options_;
  RunBot bot_;
  uint64_t seed_;
  uint64_t runs_started_ = 0;
  int day_ = 0, arenas_today_ = 0;
  std::function<void(const std::string&)> previous_scene_starting_;
};

// One line of JSON per record, for the report.
std::string to_json_line(const RunRecord& r, const std::string& skill, uint64_t seed);

}  // namespace game::bot
