#pragma once
// Keeps count of the arena's enemies: those the spawner made that still stand, and those beaten
// (an enemy switches itself off when its health runs out). While `Limit` or more stand, the crowd
// marker (the object named "Alive (5)") is switched on, which holds the wave schedule until the
// hero thins them out. What the fight earns follows from the count.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Text;
}

namespace game {

class ArenaSpawner;

class ArenaCrowd : public eng::Component {
  ENG_COMPONENT(ArenaCrowd)
 public:
  eng::Ref<ArenaSpawner> Spawner;
  eng::Ref<eng::GameObject> Marker;  // "Alive (5)"
  int Limit = 5;
  int Standing = 0;  // spawned and still active
  int Appeared = 0;  // spawned in all
  int Defeated = 0;
  float KillCoins = 5;             // coins for each enemy beaten
  float WaveCoins = 1;             // coins for each enemy that came, so a fight survived pays too
  eng::Ref<eng::Text> CoinsText;   // the coins won so far
  eng::Ref<eng::Text> BeatenText;  // "Beaten N"

  float coins_won() const;
  void count(eng::GameObject& enemy);  // the spawner made it

  void start() override;
  void update() override;

 private:
  void refresh();
  void show();
  std::vector<eng::Ref<eng::GameObject>> standing_;
  float shown_coins_ = -1;  // what the texts show, so they are written only when it changes
  int shown_beaten_ = -1;
};

}  // namespace game
