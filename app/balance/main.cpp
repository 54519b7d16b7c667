// voskari_balance: the balance bot plays days of the game headless, from an empty save, and writes
// one JSON line per run (see game/bot/campaign.hpp); tools/balance.sh turns them into the report.
//
//   voskari_balance --skill good [--seed N] [--days D] [--runs R] [--out FILE] [--no-shop]
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "app/cli.hpp"
#include "app/session.hpp"
#include "engine/data/content.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"
#include "game/bot/campaign.hpp"
#include "game/bot/section_trial.hpp"
#include <nlohmann/json.hpp>
#include "game/bot/skill.hpp"

namespace {

int usage(const std::string& why) {
  std::cerr << "voskari_balance: " << why
            << "\nusage: voskari_balance --skill expert|good|casual [--seed N] [--days D] [--runs R] [--out FILE]"
               " [--no-shop] [--coins C] [--content DIR] [--replays DIR]\n"
               "       voskari_balance --skill S --sections TRIES [--only SECTION] [--take-gate] [--dash]   (each section on its own)\n";
  return 2;
}

bool number(const std::string& s, long long lo, long long hi, long long& out) {
  try {
    size_t used = 0;
    const long long v = std::stoll(s, &used);
    if (used != s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string skill_name, out_file = "-", content, only, replays;
  long long seed = 1, days = 14, runs = 10, coins = 0, tries = 0;
  bool shop = true, take_gate = false, dash = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](long long lo, long long hi, long long& v) {
      if (i + 1 >= argc || !number(argv[i + 1], lo, hi, v)) return false;
      ++i;
      return true;
    };
    if (a == "--skill" && i + 1 < argc) {
      skill_name = argv[++i];
    } else if (a == "--seed") {
      if (!value(0, 1LL << 40, seed)) return usage("--seed takes a whole number");
    } else if (a == "--days") {
      if (!value(1, 1000, days)) return usage("--days takes 1 … 1000");
    } else if (a == "--runs") {
      if (!value(1, 1000, runs)) return usage("--runs takes 1 … 1000");
    } else if (a == "--coins") {
      if (!value(0, 10'000'000, coins)) return usage("--coins takes 0 … 10000000");
    } else if (a == "--out" && i + 1 < argc) {
      out_file = argv[++i];
    } else if (a == "--content" && i + 1 < argc) {
      content = argv[++i];
    } else if (a == "--sections") {
      if (!value(1, 1000, tries)) return usage("--sections takes the tries per section, 1 … 1000");
    } else if (a == "--only" && i + 1 < argc) {
      only = argv[++i];
    } else if (a == "--replays" && i + 1 < argc) {
      replays = argv[++i];
    } else if (a == "--dash") {
      dash = true;
    } else if (a == "--take-gate") {
      take_gate = true;
    } else if (a == "--no-shop") {
      shop = false;
    } else {
      return usage("unknown or incomplete argument '" + a + "'");
    }
  }
  const auto skill = game::bot::skill_named(skill_name);
  if (!skill) return usage("--skill takes expert, good or casual");
  try {
    voskari::Options o;
    o.headless = true;
    o.scene = "Menu";
    o.seed = static_cast<uint64_t>(seed);
    // With --replays each run's replay is kept there, named in its line, so that a death in the
    // report can be watched (voskari --replay FILE). Each run starts from the campaign's seed for
    // it (a course of its own), which its replay holds.
    const game::bot::Campaign* playing = nullptr;
    o.run_seed = [&playing, seed] { return playing ? playing->run_seed() : static_cast<uint64_t>(seed); };
    if (!replays.empty()) o.keep_every_run = replays;
    if (!content.empty()) o.content_dir = content;
    voskari::Session session(o, /*audio_device=*/false);
    std::ofstream file;
    if (out_file != "-") {
      file.open(out_file);
      if (!file) return usage("--out: cannot write '" + out_file + "'");
    }
    std::ostream& out = out_file == "-" ? std::cout : file;
    if (tries) {
      // Each section on its own, `tries` times: passed or what stopped the bot, and its actions.
      game::bot::RunBot bot(*skill, static_cast<uint64_t>(seed));
      if (dash) {  // the sections as a player who owns the dash and two charges plays them
        session.engine().prefs().set<int>(game::keys::DashUnlock, 1);
        session.engine().prefs().set<int>(game::keys::DashCharges, 2);
      }
      for (const std::string& name : game::bot::course_sections(session.engine()))
        for (long long t = 0; t < tries && (only.empty() || only == name); ++t) {

          bot.set_take_gate(take_gate);
          const game::bot::SectionTrial r = game::bot::try_section(session.engine(), bot, name);
          nlohmann::json acts = nlohmann::json::array();
          for (const game::bot::Action& a : r.actions)
            acts.push_back({{"what", a.what}, {"x", a.hero_x}, {"best_x", a.best_x}, {"window", a.window}, {"against", a.against}});
          out << nlohmann::json{{"skill", skill->name}, {"seed", seed}, {"section", r.section}, {"try", t}, {"passed", r.passed},
                                {"stopped", r.stopped}, {"hurt_by", r.hurt_by}, {"reached", r.reached}, {"width", r.width},
                                {"actions", acts}}.dump()
              << "\n";
        }
      session.finish();
      return 0;
    }
    game::bot::CampaignOptions co;
    co.days = static_cast<int>(days);
    co.runs_per_day = static_cast<int>(runs);
    co.shop = shop;
    co.after_frame = [&session] { session.after_frame(); };
    game::bot::Campaign campaign(session.engine(), *skill, static_cast<uint64_t>(seed), co);
    playing = &campaign;
    if (coins) session.engine().prefs().set<float>(game::keys::Coins, static_cast<float>(coins));
    for (int d = 1; d <= co.days; ++d)
      for (int r = 1; r <= co.runs_per_day; ++r) {
        game::bot::RunRecord record = campaign.play_run(d, r);
        if (const auto kept = session.take_kept_replay()) record.replay = kept->string();
        out << game::bot::to_json_line(record, skill->name, static_cast<uint64_t>(seed)) << "\n";
        out.flush();
      }
    session.finish();
  } catch (const std::exception& e) {
    std::cerr << "voskari_balance: " << e.what() << "\n";
    return 3;
  }
  return 0;
}
