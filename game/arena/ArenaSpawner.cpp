/*
 * Advances a counter in fixed_update() and spawns the row whose value it lands on exactly. start()
 * checks the templates the rows need, and schedule() exposes those same rows, which live as long
 * as the program. spawn_row() keeps a handle to each copy and reports it through on_spawned; a
 * listener can tally the enemies there and, by switching the marker on, hold the counter back.
 */
#include "game/arena/ArenaSpawner.hpp"

#include <array>
#include <iostream>
#include <string>

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/template.hpp"
#include "engine/core/time.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

namespace {
// Row counters must be multiples of this step, since they are matched by equality: from 0 the
// counter reaches 500 after 250 steps, 5 seconds at 0.02 s a step.
constexpr int counter_step = 2;  // per physics step, and once more after each row spawned
using S = ArenaSpawner;
// One identifier gives both the member pointer and the message text, so a renamed field cannot
// leave a stale name behind.
#define ROW(counter, name, count) \
  S::Row { counter, &S::name, count, #name }
// clang-format off
constexpr std::array rows{
    ROW(500, Grass1, 1),         ROW(1000, Spider1, 1),        ROW(1600, Grass2, 1),
    ROW(2000, Spider2, 1),       ROW(2600, Grass3, 1),         ROW(3000, Spider3, 1),
    ROW(3600, RedGrass, 1),      ROW(4000, GreenSpider, 1),    ROW(4600, MutantBug, 1),
    ROW(5000, MutantGrass, 1),   ROW(5600, MutantSpider, 1),   ROW(6000, Bug4Mud, 1),
    ROW(6600, Grass4Mud, 1),     ROW(7000, MudSpider, 1),      ROW(8000, BloodyGrass, 1),
    ROW(9000, BloodySpider, 1),  ROW(10000, MutantMudBug, 1),  ROW(11000, MutantMudSpider, 1),
    ROW(12000, MutantMudSpider, 1), ROW(13000, SmallMasterGrass, 1), ROW(14000, MasterGrass, 1),
    ROW(15000, IronGrass, 1),    ROW(16000, IronGrass, 1),     ROW(17000, Icer80lvl, 1),
    ROW(18000, Icer80lvl, 1),    ROW(19000, Icer80lvl, 1),     ROW(20000, Flamer90lvl, 1),
    ROW(21000, Flamer90lvl, 1),  ROW(23000, Flamer90lvl, 1),   ROW(24000, SmallMasterGrass, 1),
    ROW(25000, Icer80lvl, 1),    ROW(26000, Icer80lvl, 1),     ROW(27000, MasterGrass, 1),
    ROW(28000, MasterGrass, 1),  ROW(29000, MasterGrass, 1),   ROW(30000, MasterGrass, 1),
    ROW(31000, MasterGrass, 1),  ROW(32000, MasterGrass, 1),   ROW(33000, MasterGrass, 1),
    ROW(34000, MasterGrass, 1),  ROW(35000, MasterGrass, 1),   ROW(36000, IronGrass, 1),
    ROW(37000, IronGrass, 2),    ROW(38000, IronGrass, 2),     ROW(39000, Flamer90lvl, 1),
    ROW(40000, Flamer90lvl, 1),  ROW(41000, Flamer90lvl, 2),
};
// clang-format on
#undef ROW
}  // namespace

std::span<const ArenaSpawner::Row> ArenaSpawner::schedule() { return rows; }

ENG_DESCRIBE(ArenaSpawner) {
  using A = ArenaSpawner;
  c.field("Timer", &A::Timer, eng::Range{0, A::CycleEnd})
      .field("RealTimer", &A::RealTimer)
      .field("Grass1", &A::Grass1)
      .field("Grass2", &A::Grass2)
      .field("Grass3", &A::Grass3)
      .field("Grass4Mud", &A::Grass4Mud)
      .field("RedGrass", &A::RedGrass)
      .field("IronGrass", &A::IronGrass)
      .field("MutantGrass", &A::MutantGrass)
      .field("BloodyGrass", &A::BloodyGrass)
      .field("SmallMasterGrass", &A::SmallMasterGrass)
      .field("MasterGrass", &A::MasterGrass)
      .field("AncientGrass", &A::AncientGrass)
      .field("Spider1", &A::Spider1)
      .field("Spider2", &A::Spider2)
      .field("Spider3", &A::Spider3)
      .field("GreenSpider", &A::GreenSpider)
      .field("SmallMudSpider", &A::SmallMudSpider)
      .field("MudSpider", &A::MudSpider)
      .field("MutantSpider", &A::MutantSpider)
      .field("BloodySpider", &A::BloodySpider)
      .field("MutantMudSpider", &A::MutantMudSpider)
      .field("Bug1", &A::Bug1)
      .field("Bug2", &A::Bug2)
      .field("Bug3", &A::Bug3)
      .field("Bug4Mud", &A::Bug4Mud)
      .field("MutantBug", &A::MutantBug)
      .field("MutantMudBug", &A::MutantMudBug)
      .field("Icer20lvl", &A::Icer20lvl)
      .field("Icer80lvl", &A::Icer80lvl)
      .field("Flamer90lvl", &A::Flamer90lvl)
      .field("Alive", &A::Alive)
      .field("SpawnPoint1", &A::SpawnPoint1)
      .field("SpawnPoint2", &A::SpawnPoint2);
}

// A scheduled enemy the scene left unset is a mistake in the scene: say which, once, at the start,
// rather than finding out minutes into a fight. Its rows then spawn nothing.
void ArenaSpawner::start() {
  // Fields that no row uses, such as AncientGrass or Bug1, are not checked and may stay unset.
  std::string missing;
  for (const Row& row : rows)
    if (!(this->*row.member) && missing.find(row.name) == std::string::npos)
      missing += (missing.empty() ? "" : ", ") + std::string(row.name);
  if (!missing.empty())
    std::cerr << "voskari: the arena's spawner '" << object().path() << "' has no template for " << missing
              << "; those waves stay empty\n";
}

void ArenaSpawner::fixed_update() {
  // Looked up again every step, so a value the scene stored in Alive is replaced before it is
  // tested.
  Alive = scene().find(names::Alive5);
  if (!Alive) {
    Timer += counter_step;
    RealTimer += time().delta();
  }
  // An odd counter matches no row, so nothing spawns until the wrap to 0 makes it even again.
  for (const Row& row : rows)
    if (Timer == row.counter) {
      spawn_row(row);
      // Moves off the matched value: if the crowd marker then holds the counter, it rests at 502
      // and not at 500, where the row would spawn again every step. It also means two rows cannot
      // share a counter, as the second would no longer match; larger waves use count.
      Timer += counter_step;
    }
  // At the end of the cycle (or past it, for a counter set by hand to an odd value) start again.
  if (Timer >= CycleEnd) Timer = 0;
}

void ArenaSpawner::spawn_row(const Row& row) {
  const eng::Template* t = this->*row.member;
  // The caller still steps the counter on, so an unset template costs its wave but does not stall
  // the schedule.
  if (!t) return;
  // Drops the handles of removed copies so the list does not grow cycle after cycle; positions in
  // spawned() can therefore shift.
  std::erase_if(spawned_, [](const eng::Ref<eng::GameObject>& o) { return !o; });
  for (int i = 0; i < row.count; ++i) {
    eng::GameObject* copy = scene().try_instantiate(*t, object().position());
    if (!copy) return;  // the scene is full: the row waits for the next cycle
    spawned_.emplace_back(copy);
    // The handle is stored first, so a listener already finds the copy in spawned().
    if (on_spawned) on_spawned(*copy);
  }
}

}  // namespace game
