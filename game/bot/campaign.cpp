#include "game/bot/campaign.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui.hpp"
#include "game/progress/keys.hpp"
#include "game/progression/tiers/TierShop.hpp"
#include "game/progression/tiers/tier_prices.hpp"
#include "game/run/Damage.hpp"
#include "game/run/pickups/DistanceCalculator1.hpp"
#include "game/world/chase/LvlManager.hpp"

namespace game::bot {

namespace {

constexpr double frame_time = 1.0 / 60;

// The tiers that help in play, in the order a tie is broken: resistance lowers what every hazard
// deals, damage lets the leaf and the arena's hits count. Health tiers raise what hazards deal and
// the health, speed and regeneration tiers only strengthen the hero's copy, so none of them helps.
struct Family {
  const char* scene;
  const char* prefix;
  const keys::TierFlags* keys;
};
const std::vector<Family>& helpful() {
  static const std::vector<Family> f = {{"ResistShop", "r", &keys::ResistTiers}, {"DamageShop", "d", &keys::DamageTiers}};
  return f;
}

bool shown(eng::Scene& s, const char* path) {
  const eng::GameObject* o = s.find_path(path);
  return o && o->active_in_hierarchy();
}

}  // namespace

Campaign::Campaign(eng::Engine& engine, Skill skill, uint64_t seed, CampaignOptions options)
    : engine_(engine), options_(options), bot_(std::move(skill), seed), seed_(seed) {
  // The tutorial is behind the player: the days count from the first real run.
  engine_.prefs().set<int>(keys::TutorialIsFinished, 1);
  // Each run lays a course of its own: a player does not run the same one every time (a session
  // seeds each run scene alike, which replays want; the campaign draws on from there per run).
  previous_scene_starting_ = engine_.scene_starting;
  engine_.scene_starting = [this](const std::string& scene) {
    if (previous_scene_starting_) previous_scene_starting_(scene);
    if (scene == "Game" || scene == "Game1") engine_.random().seed(seed_ * 1'000'003ull + runs_started_);
  };
}

Campaign::~Campaign() { engine_.scene_starting = previous_scene_starting_; }

void Campaign::frame() {
  bot_.before_frame(engine_);
  engine_.frame(frame_time);
}

int Campaign::cheapest_helpful() const {
  int best = 0;
  for (const Family& f : helpful())
    for (int n = 1; n <= keys::TiersPerFamily; ++n)
      if (engine_.prefs().get<float>(f.keys->key(n), 0) != 1.f) {
        if (!best || tier_price(n) < best) best = tier_price(n);
        break;
      }
  return best;
}

std::vector<std::string> Campaign::shop() {
  std::vector<std::string> bought;
  for (;;) {
    // The cheapest helpful tier the coins cover.
    const float coins = engine_.prefs().get<float>(keys::Coins, 0);
    const Family* family = nullptr;
    int tier = 0;
    for (const Family& f : helpful())
      for (int n = 1; n <= keys::TiersPerFamily; ++n)
        if (engine_.prefs().get<float>(f.keys->key(n), 0) != 1.f) {
          if (tier_price(n) <= coins && (!family || tier_price(n) < tier_price(tier))) family = &f, tier = n;
          break;
        }
    if (!family) return bought;
    engine_.load_scene(family->scene);
    frame();
    eng::Scene& s = *engine_.scene();
    TierShop* shop = s.find_component<TierShop>();
    if (!shop || !shop->buyButton[tier - 1]) return bought;
    if (!bot_.tap(engine_, shop->buyButton[tier - 1]->object())) return bought;  // greyed: not affordable
    frame();
    frame();
    if (shop->BackButton && bot_.tap(engine_, shop->BackButton->object())) {  // saves the balance
      frame();
      frame();
    }
    if (engine_.prefs().get<float>(family->keys->key(tier), 0) != 1.f) return bought;
    bought.push_back(family->prefix + std::to_string(tier));
  }
}

RunRecord Campaign::play_run(int day, int run) {
  RunRecord r;
  r.day = day, r.run = run;
  eng::PrefStore& prefs = engine_.prefs();
  const float crystals0 = prefs.get<float>(keys::Crystals, 0), rubies0 = prefs.get<float>(keys::Rubies, 0),
              coins0 = prefs.get<float>(keys::Coins, 0);
  ++runs_started_;
  bot_.forget_run();
  bot_.set_leaf_hurts(prefs.get<float>(keys::DamageTiers.key(1), 0) == 1.f);
  engine_.load_scene("Game");
  const double start = engine_.time().time;
  double over_since = -1;
  for (;;) {
    frame();
    eng::Scene& s = *engine_.scene();
    r.seconds = engine_.time().time - start;
    if (s.name() == "Arena") {
      r.arena = true;
      if (shown(s, "Canvas/EndScreen")) {
        for (int i = 0; i < 30; ++i) frame();  // the payout is written
        r.end = "gate";
        break;
      }
    } else if (s.name() == "Game") {
      if (const DistanceCalculator1* d = s.find_component<DistanceCalculator1>()) r.distance = d->distance;
      if (const LvlManager* m = s.find_component<LvlManager>()) r.sections = m->LvlsSpawned;
      if (const eng::GameObject* hero = s.find_path("Character")) {
        if (const Damage* h = hero->get_component<Damage>()) r.revives = h->revived;
        if (hero->active_in_hierarchy()) r.hero_x = hero->position().x;
      }
      if (shown(s, "Canvas/GameOver")) {
        if (over_since < 0) over_since = engine_.time().unscaled_time;
        if (engine_.time().unscaled_time - over_since > 1) {
          const eng::GameObject* hero = s.find_path("Character");
          r.end = hero && hero->active_in_hierarchy() ? "health" : "zone";
          break;
        }
      }
    } else {
      r.end = s.name() == "Game1" ? "zone" : "scene " + s.name();
      break;
    }
    if ((options_.stop_after_sections && r.sections > options_.stop_after_sections) ||
        (options_.stop_at_metres > 0 && r.distance >= options_.stop_at_metres)) {
      r.end = "enough";
      break;
    }
    if (r.seconds > options_.max_run_seconds) {
      r.end = "time";
      break;
    }
  }
  const bool ended_by_play = r.end != "gate" && r.end != "time" && r.end != "enough";
  r.cause = ended_by_play ? (bot_.last_hit().empty() ? "unknown" : bot_.last_hit()) : "";
  r.cause_section = ended_by_play ? bot_.last_hit_section() : "";
  r.crystals = prefs.get<float>(keys::Crystals, 0) - crystals0;
  r.rubies = prefs.get<float>(keys::Rubies, 0) - rubies0;
  r.coins = prefs.get<float>(keys::Coins, 0) - coins0;
  r.actions = bot_.actions();
  r.course = bot_.sections();
  bot_.clear_actions();
  if (options_.shop) r.bought = shop();
  r.owned_crystals = prefs.get<float>(keys::Crystals, 0);
  r.owned_rubies = prefs.get<float>(keys::Rubies, 0);
  r.owned_coins = prefs.get<float>(keys::Coins, 0);
  r.level = prefs.get<int>(keys::lvl, 0);
  r.experience = prefs.get<int>(keys::Experience, 0);
  r.cheapest_helpful = cheapest_helpful();
  return r;
}

std::vector<RunRecord> Campaign::play_all() {
  std::vector<RunRecord> all;
  for (int d = 1; d <= options_.days; ++d)
    for (int i = 1; i <= options_.runs_per_day; ++i) all.push_back(play_run(d, i));
  return all;
}

std::string to_json_line(const RunRecord& r, const std::string& skill, uint64_t seed) {
  nlohmann::json j = {{"skill", skill},
                      {"seed", seed},
                      {"day", r.day},
                      {"run", r.run},
                      {"distance", r.distance},
                      {"crystals", r.crystals},
                      {"rubies", r.rubies},
                      {"coins", r.coins},
                      {"owned_crystals", r.owned_crystals},
                      {"owned_rubies", r.owned_rubies},
                      {"owned_coins", r.owned_coins},
                      {"end", r.end},
                      {"cause", r.cause},
                      {"cause_section", r.cause_section},
                      {"sections", r.sections},
                      {"revives", r.revives},
                      {"arena", r.arena},
                      {"level", r.level},
                      {"experience", r.experience},
                      {"seconds", r.seconds},
                      {"hero_x", r.hero_x},
                      {"bought", r.bought},
                      {"cheapest_helpful", r.cheapest_helpful}};
  nlohmann::json acts = nlohmann::json::array();
  for (const Action& a : r.actions)
    acts.push_back({{"what", a.what}, {"x", a.hero_x}, {"best_x", a.best_x}, {"window", a.window},
                    {"against", a.against}, {"section", a.section}, {"sx", a.hero_x - a.section_x}});
  j["actions"] = acts;
  j["course"] = r.course;
  return j.dump();
}

}  // namespace game::bot
