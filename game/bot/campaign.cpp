#include "game/bot/campaign.hpp"

#include <algorithm>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui.hpp"
#include "game/progress/keys.hpp"
#include "game/progression/attributes/LvlPointShower.hpp"
#include "game/progression/stats_shop/StatsShopBase.hpp"
#include "game/progression/tiers/TierShop.hpp"
#include "game/progression/tiers/tier_prices.hpp"
#include "game/run/Damage.hpp"
#include "game/shops/bonus/BonusShop.hpp"
#include "game/shops/dash_tree/ManaDashTree.hpp"
#include "game/shops/dash_tree/dash_nodes.hpp"
#include "game/shops/skills/SkillsShop.hpp"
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
    if (scene == "Game" || scene == "Game1") engine_.random().seed(run_seed());
  };
}

Campaign::~Campaign() { engine_.scene_starting = previous_scene_starting_; }

void Campaign::frame() {
  bot_.before_frame(engine_);
  engine_.frame(frame_time);
  if (options_.after_frame) options_.after_frame();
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

bool Campaign::press(eng::GameObject* o, int frames) {
  if (!o) return false;
  eng::Button* b = o->get_component<eng::Button>();
  if (!b) b = o->get_component_in_children<eng::Button>();
  if (!b || !bot_.tap(engine_, b->object())) return false;
  for (int i = 0; i < frames; ++i) frame();
  return true;
}

// The shopping policy, after every run, in this order:
// 1. the tier shops (coins): the cheapest helpful tier the coins cover, again and again;
// 2. the bonus shop (crystals): the cheapest next level of the magnet, the leaf or the double score
//    (in that order at the same price) that the best distance opens, paid only from the crystals
//    beyond the two crystal revives of a run (500 + 1 000), which come first;
// 3. the dash tree (rubies): the dash, then the cheapest next node of its branches (charges, escape,
//    refill at the same price);
// 4. from level 60, the stats shop (coins): one step of each stat, in turn, while the coins left
//    still cover the cheapest helpful tier (the tiers come first); at most five steps a visit;
// 5. the level points: every skill the points cover (the cheapest offer first), and the points beyond
//    what the next skill on offer costs into the attributes, stamina, strength, dexterity, intellect in
//    turn.
std::vector<std::string> Campaign::shop() {
  std::vector<std::string> bought;
  shop_tiers(bought);
  shop_bonuses(bought);
  shop_dash_tree(bought);
  shop_stats(bought);
  shop_points(bought);
  return bought;
}

void Campaign::shop_tiers(std::vector<std::string>& bought) {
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
    if (!family) return;
    engine_.load_scene(family->scene);
    frame();
    eng::Scene& s = *engine_.scene();
    TierShop* shop = s.find_component<TierShop>();
    if (!shop || !shop->buyButton[tier - 1]) return;
    if (!press(&shop->buyButton[tier - 1]->object(), 2)) return;  // greyed: not affordable
    if (shop->BackButton) press(&shop->BackButton->object(), 2);  // saves the balance
    if (engine_.prefs().get<float>(family->keys->key(tier), 0) != 1.f) return;
    bought.push_back(family->prefix + std::to_string(tier));
  }
}

void Campaign::shop_bonuses(std::vector<std::string>& bought) {
  constexpr float revive_reserve = 500 + 1000;
  eng::PrefStore& prefs = engine_.prefs();
  bool loaded = false;
  for (int tries = 0; tries < 18; ++tries) {
    const float spare = prefs.get<float>(keys::Crystals, 0) - revive_reserve;
    const float best = prefs.get<float>(keys::Score, 0);
    int pick = -1, level = 0;
    for (int b = 0; b < BonusShop::Bonuses; ++b) {
      const int n = prefs.get<int>(BonusShop::level_key(static_cast<BonusShop::Bonus>(b)), 0) + 1;
      if (n > BonusShop::Levels) continue;
      const BonusShop::Level& l = BonusShop::LevelTable[static_cast<size_t>(n - 1)];
      if (l.price > spare || l.distance > best) continue;
      if (pick < 0 || l.price < BonusShop::LevelTable[static_cast<size_t>(level - 1)].price) pick = b, level = n;
    }
    if (pick < 0) return;
    if (!loaded) {
      engine_.load_scene("MainShop");
      for (int i = 0; i < 40; ++i) frame();  // the screen is seen before it is tapped
      press(engine_.scene()->find_path("Canvas/BonusesTab"), 30);
      loaded = true;
    }
    BonusShop* shop = engine_.scene()->find_component<BonusShop>();
    if (!shop) return;
    const auto bonus = static_cast<BonusShop::Bonus>(pick);
    if (!press(shop->OpenPUWButton[static_cast<size_t>(pick)].get() ? &shop->OpenPUWButton[static_cast<size_t>(pick)]->object() : nullptr, 30))
      return;
    eng::Button* buy = shop->Purchase[static_cast<size_t>(pick)][static_cast<size_t>(level - 1)].get();
    if (!buy || !press(&buy->object(), 30)) return;
    if (prefs.get<int>(BonusShop::level_key(bonus), 0) != level) return;
    bought.push_back(std::string(BonusShop::BonusNames[static_cast<size_t>(pick)]) + std::to_string(level));
    // Out of the window again, as a player closes it: the screen again from the start.
    engine_.load_scene("MainShop");
    for (int i = 0; i < 40; ++i) frame();
    press(engine_.scene()->find_path("Canvas/BonusesTab"), 30);
  }
}

void Campaign::shop_dash_tree(std::vector<std::string>& bought) {
  eng::PrefStore& prefs = engine_.prefs();
  for (int tries = 0; tries < dash_tree::NodeCount; ++tries) {
    const float rubies = prefs.get<float>(keys::Rubies, 0);
    int pick = -1;
    for (int i = 0; i < dash_tree::NodeCount; ++i) {
      const dash_tree::Node& n = dash_tree::Nodes[static_cast<size_t>(i)];
      if (prefs.get<int>(n.key, 0) >= n.level || !dash_tree::node_open(prefs, n) || n.price > rubies) continue;
      if (pick < 0 || n.price < dash_tree::Nodes[static_cast<size_t>(pick)].price) pick = i;
    }
    if (pick < 0) return;
    engine_.load_scene("dShop");
    for (int i = 0; i < 40; ++i) frame();
    ManaDashTree* tree = engine_.scene()->find_component<ManaDashTree>();
    if (!tree) return;
    const ManaDashTree::NodeParts& parts = tree->nodes[static_cast<size_t>(pick)];
    if (!parts.PUWCall.get() || !press(&parts.PUWCall->object(), 30)) return;
    if (!parts.Buy.get() || !press(&parts.Buy->object(), 30)) return;
    const dash_tree::Node& n = dash_tree::Nodes[static_cast<size_t>(pick)];
    if (prefs.get<int>(n.key, 0) != n.level) return;
    bought.push_back(std::string(n.name));
  }
}

void Campaign::shop_stats(std::vector<std::string>& bought) {
  eng::PrefStore& prefs = engine_.prefs();
  if (prefs.get<int>(keys::lvl, 0) < 60) return;
  const int keep = cheapest_helpful();
  bool loaded = false;
  for (int steps = 0; steps < 5; ++steps) {
    const float coins = prefs.get<float>(keys::Coins, 0);
    if (coins - 100 < keep) return;  // a step costs at most 100; the tiers come first
    if (!loaded) {
      engine_.load_scene("StatsShopAfterLvl60");
      for (int i = 0; i < 40; ++i) frame();
      loaded = true;
    }
    StatsShopBase* shop = engine_.scene()->find_component<StatsShopBase>();
    if (!shop) return;
    const std::pair<eng::Button*, const char*> stat[] = {{shop->HpUpgrade.get(), "health"},
                                                         {shop->ResistUpgrade.get(), "resist"},
                                                         {shop->DamageUpgrade.get(), "damage"},
                                                         {shop->EnergyUpgrade.get(), "energy"},
                                                         {shop->SpeedUpgrade.get(), "speed"}};
    const int turn = (prefs.get<int>(keys::Upgrades, 0) + steps) % 5;
    bool any = false;
    for (int k = 0; k < 5 && !any; ++k) {
      const auto& [button, name] = stat[(turn + k) % 5];
      const float before = prefs.get<float>(keys::Coins, 0);
      if (button && press(&button->object(), 3) && prefs.get<float>(keys::Coins, 0) < before) {
        bought.push_back(std::string("stats ") + name);
        any = true;
      }
    }
    if (!any) return;
  }
}

void Campaign::shop_points(std::vector<std::string>& bought) {
  eng::PrefStore& prefs = engine_.prefs();
  if (prefs.get<int>(keys::lvlpoints, 0) <= 0) return;
  engine_.load_scene("Stats");
  for (int i = 0; i < 40; ++i) frame();
  eng::Scene& s = *engine_.scene();
  // The skills: every offer the points cover, the cheapest first.
  static constexpr const char* skill_names[] = {"Invis1", "Invis2", "Wall1", "Wall2", "NeverTired", "Fire", "Ice"};
  int keep_for_skills = 0;  // the price of the cheapest skill on offer that the points do not cover yet
  if (SkillsShop* skills = s.find_component<SkillsShop>()) {
    press(s.find_path("Canvas/TopBar/SkillsTab"), 20);
    std::vector<int> order(skills->buy_button.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return skills->points_price[static_cast<size_t>(a)] < skills->points_price[static_cast<size_t>(b)]; });
    for (int i : order) {
      eng::Button* b = skills->buy_button[static_cast<size_t>(i)].get();
      const int before = prefs.get<int>(keys::lvlpoints, 0);
      if (b && b->interactable() && press(&b->object(), 20) && prefs.get<int>(keys::lvlpoints, 0) < before)
        bought.push_back(std::string("skill ") + skill_names[std::min<size_t>(static_cast<size_t>(i), std::size(skill_names) - 1)]);
    }
    for (int i : order) {
      eng::Button* b = skills->buy_button[static_cast<size_t>(i)].get();
      if (b && b->object().active_in_hierarchy() && !b->interactable()) {
        keep_for_skills = skills->points_price[static_cast<size_t>(i)];
        break;
      }
    }
  }
  // The attributes: the points beyond what the next skill on offer costs, one step at a time, in turn.
  if (LvlPointShower* attributes = s.find_component<LvlPointShower>()) {
    press(s.find_path("Canvas/TopBar/AttributesTab"), 20);
    const std::pair<eng::Button*, const char*> attribute[] = {{attributes->StaButton.get(), "Sta"},
                                                              {attributes->StrButton.get(), "Str"},
                                                              {attributes->DexButton.get(), "Dex"},
                                                              {attributes->IntButton.get(), "Int"}};
    for (int step = 0; step < 200 && attributes->lvlpoints > keep_for_skills; ++step) {
      const int spent = prefs.get<int>(keys::Sta, 0) + prefs.get<int>(keys::Str, 0) + prefs.get<int>(keys::Dex, 0) +
                        prefs.get<int>(keys::Int, 0);
      const auto& [button, name] = attribute[spent % 4];
      if (!button || !press(&button->object(), 1)) break;
      bought.push_back(name);
    }
    frame();  // the points reach the save at the screen's next refresh
    frame();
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
  if (day != day_) day_ = day, arenas_today_ = 0;
  bot_.set_take_gate(arenas_today_ < options_.arena_per_day);
  engine_.load_scene("Game");
  const double start = engine_.time().time;
  double over_since = -1;
  double arena_start = 0;
  float arena_coins0 = 0;
  for (;;) {
    frame();
    eng::Scene& s = *engine_.scene();
    r.seconds = engine_.time().time - start;
    if (s.name() == "Arena") {
      if (!r.arena) ++arenas_today_, arena_start = engine_.time().time, arena_coins0 = prefs.get<float>(keys::Coins, 0);
      r.arena = true;
      if (shown(s, "Canvas/EndScreen")) {
        for (int i = 0; i < 30; ++i) frame();  // the payout is written
        r.end = "gate";
        r.arena_coins = prefs.get<float>(keys::Coins, 0) - arena_coins0;
        r.arena_seconds = engine_.time().time - arena_start;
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
                      {"arena_coins", r.arena_coins},
                      {"arena_seconds", r.arena_seconds},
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
  if (!r.replay.empty()) j["replay"] = r.replay;
  return j.dump();
}

}  // namespace game::bot
