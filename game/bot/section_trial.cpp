/*
 * Plays one course section with the bot until an outcome ends it, and lists the section names the
 * spawner offers. Both functions load the run scene, replacing whatever scene the engine held. A
 * trial lets the bot start the run, moves the hero to a section built far away, then steps frames;
 * the result's actions and last touch are read back from the bot.
 */
#include "game/bot/section_trial.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/content.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/arena/DungeonLoader.hpp"
#include "game/progress/keys.hpp"
#include "game/run/Damage.hpp"
#include "game/world/course/LowLvlSpawner.hpp"

namespace game::bot {

namespace {
constexpr double frame_time = 1.0 / 60;
constexpr float far_x = 20000;  // well past the opening, on ground of its own

bool shown(eng::Scene& s, const char* path) {
  const eng::GameObject* o = s.find_path(path);
  return o && o->active_in_hierarchy();
}
}  // namespace

std::vector<std::string> course_sections(eng::Engine& engine) {
  engine.load_scene("Game");
  std::vector<std::string> names;
  eng::Scene& s = *engine.scene();
  // Created only to be asked for its candidates, and destroyed again before returning.
  eng::GameObject& spawner = s.instantiate(engine.content().template_named("SectionSpawner"), {-50000, -5000});
  const LowLvlSpawner& l = *spawner.get_component<LowLvlSpawner>();
  for (int pool : {1, 2})
    for (int k = 0; k < 20; ++k)
      if (const eng::Template* t = l.candidate(pool, k))
        if (std::find(names.begin(), names.end(), t->name) == names.end()) names.push_back(t->name);
  s.destroy(spawner);
  return names;
}

SectionTrial try_section(eng::Engine& engine, RunBot& bot, const std::string& section) {
  SectionTrial r;
  r.section = section;
  bot.forget_run();
  bot.clear_actions();
  engine.prefs().set<int>(keys::TutorialIsFinished, 1);  // the run scene, not the tutorial, starts
  engine.load_scene("Game");
  auto frame = [&] {
    bot.before_frame(engine);
    engine.frame(frame_time);
  };
  // Asks the engine for the scene on each call, since a frame may replace it; the reference below
  // is taken only after the start.
  auto started = [&] { return shown(*engine.scene(), "Canvas/Up") && !shown(*engine.scene(), "Canvas/Menu"); };
  frame();
  for (int i = 0; i < 300 && !started(); ++i) frame();  // the bot starts the run
  eng::Scene& s = *engine.scene();
  eng::GameObject* hero = s.find_path("Character");
  if (!hero || !started()) {
    r.stopped = "not started";
    return r;
  }
  if (eng::GameObject* av = s.find_path("Avalanche")) av->set_active(false);
  eng::GameObject& root = s.instantiate(engine.content().template_named(section), {far_x, 0});
  s.instantiate(engine.content().template_named("Ground"), {far_x - 256, -32});
  for (const eng::GameObject* c : root.children())
    if (c->get_component<LowLvlSpawner>()) r.width = c->local_position().x;
  hero->set_position({far_x - 200, 22});
  bot.forget_run();
  Damage* health = hero->get_component<Damage>();
  // Time to cover the section at 125 units a second, with 260 units for the run-up and the finish,
  // plus 240 spare frames: a width of 1000 gives 1260 / 125 = 10.08 s, so 604 + 240 = 844 frames.
  const int frames = static_cast<int>((r.width + 260) / 125 / frame_time) + 240;
  for (int i = 0; i < frames; ++i) {
    frame();
    // The address is compared first, so a replaced scene is never read through the old reference.
    if (engine.scene() != &s || s.name() != "Game") {
      r.stopped = "scene " + engine.scene()->name();
      return r;
    }
    if (const DungeonLoader* gate = s.find_component<DungeonLoader>(); gate && gate->entered()) {
      r.stopped = "gate";
      break;
    }
    if (!hero->active_in_hierarchy()) {
      r.stopped = "hurt";
      break;
    }
    // Starts from 0, so the 200 units of run-up, where the difference is negative, do not count.
    r.reached = std::max(r.reached, hero->position().x - far_x);
    if (health && health->currenthealth < 1) {
      r.stopped = "hurt";
      break;
    }
    if (hero->position().y < -40) {
      r.stopped = "fell";
      break;
    }
    if (r.reached > r.width + 20) {
      r.passed = true;
      break;
    }
  }
  if (!r.passed && r.stopped.empty()) r.stopped = "stuck";
  if (r.stopped == "hurt") r.hurt_by = bot.touching().empty() ? "unknown" : bot.touching();
  for (Action a : bot.actions()) {
    a.hero_x -= far_x;
    a.best_x -= far_x;
    r.actions.push_back(a);
  }
  return r;
}

}  // namespace game::bot
