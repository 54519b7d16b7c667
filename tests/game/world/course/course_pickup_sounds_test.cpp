// The pick-ups a section brings along come after the run scene switched its sounds by the saved
// mute: they must keep quiet under it all the same, and sound without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio.hpp"
#include "game/progress/keys.hpp"
#include "tests/game/run/pickups/pickup_world.hpp"

namespace {

using pickuptest::PickupWorld;

TEST(CoursePickups, SoundOnlyWhileTheSoundsAreNotMuted) {
  for (const char* name : {"Crystal1", "Crystal3", "Ruby", "Leaf", "Magnet", "X2"})
    for (bool muted : {false, true}) {
      SCOPED_TRACE(std::string(name) + (muted ? ", muted" : ", not muted"));
      PickupWorld w;
      w.prefs().set<int>(game::keys::DashUnlock, 1);
      if (muted) w.prefs().set<int>(game::keys::MuteSound, 1);
      w.build_run();
      w.pc->CurrentEnergy = 0;
      eng::Ref<eng::GameObject> item = &w.place(name, 80, 8);
      w.start_running();
      int most_voices = w.engine->audio().voices();
      const int before = most_voices;
      ASSERT_GE(w.run_until(
                    [&] {
                      most_voices = std::max(most_voices, w.engine->audio().voices());
                      return PickupWorld::gone(item);
                    },
                    2),
                0)
          << "collected";
      w.frame();
      most_voices = std::max(most_voices, w.engine->audio().voices());
      if (muted)
        EXPECT_EQ(most_voices, before) << "no sound starts";
      else
        EXPECT_GT(most_voices, before) << "its sound starts";
    }
}

}  // namespace
