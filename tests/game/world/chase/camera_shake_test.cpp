// The camera's shakes: the animation "camera" moves the camera in its rig's local space, so the
// rig's follow of the hero and the shake add up. Three levels of growing strength on the bools
// "ShakeLvl1/2/3", and a short shake on the trigger "SpikesShake2".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/animator.hpp"
#include "engine/render/camera.hpp"
#include "game/world/CameraFollow.hpp"
#include "tests/game/game_world.hpp"

namespace {

class CameraRig : public gametest::GameWorld {
 public:
  CameraRig() {
    spawn(R"([
      {"name": "Hero", "position": [0, 20]},
      {"name": "CameraRig", "components": [
         {"type": "CameraFollow", "target": "Hero", "offset": [110, 100], "smoothing": 0, "vertical_smoothing": 0}],
       "children": [
         {"name": "Main Camera", "tag": "MainCamera", "components": [
           {"type": "Camera"}, {"type": "Animator", "controller": "camera"}]}]}
    ])");
    hero = &find("Hero");
    rig = &find("CameraRig");
    cam = &find("CameraRig/Main Camera");
    anim = cam->get_component<eng::Animator>();
  }

  // Runs `frames` frames with the hero running right; checks that the view is the follow plus
  // the shake on every one and returns the largest shake seen.
  float run_and_measure(int frames) {
    float largest = 0;
    for (int i = 0; i < frames; ++i) {
      hero->set_position(hero->position() + eng::Vec2{125.f / 60, 0});
      frame();
      const eng::Vec2 follow = hero->position() + eng::Vec2{110, 100};
      EXPECT_NEAR(rig->position().x, follow.x, 1e-3f);
      EXPECT_NEAR(rig->position().y, follow.y, 1e-3f);
      const eng::Vec2 shake = cam->local_position();
      EXPECT_NEAR(cam->position().x, follow.x + shake.x, 1e-3f) << "the view shakes around the follow";
      EXPECT_NEAR(cam->position().y, follow.y + shake.y, 1e-3f);
      largest = std::max({largest, std::fabs(shake.x), std::fabs(shake.y)});
    }
    return largest;
  }

  void shake(bool l1, bool l2, bool l3) {
    anim->set_bool("ShakeLvl1", l1);
    anim->set_bool("ShakeLvl2", l2);
    anim->set_bool("ShakeLvl3", l3);
  }

  eng::GameObject* hero;
  eng::GameObject* rig;
  eng::GameObject* cam;
  eng::Animator* anim;
};

TEST(CameraShake, StillUntilAskedThenEachLevelShakesHarderWhileTheCameraFollows) {
  CameraRig w;
  EXPECT_EQ(w.anim->current_state(), "still");
  EXPECT_EQ(w.run_and_measure(30), 0.f);
  struct Level {
    bool l1, l2, l3;
    const char* state;
    float at_most;
  };
  float previous = 0;
  for (const Level l : {Level{true, false, false, "shake1", 2.5f}, Level{false, true, false, "shake2", 5},
                        Level{false, false, true, "shake3", 8}}) {
    w.shake(l.l1, l.l2, l.l3);
    const float largest = w.run_and_measure(40);
    EXPECT_EQ(w.anim->current_state(), l.state);
    EXPECT_GT(largest, previous) << l.state << " shakes harder than the level below";
    EXPECT_LE(largest, l.at_most) << l.state << " stays a shake, not a jump";
    previous = largest;
  }
  EXPECT_GE(previous, 5.f) << "the strongest shake is plain to see";
  w.shake(false, false, false);
  w.run_and_measure(2);
  EXPECT_EQ(w.anim->current_state(), "still");
  EXPECT_EQ(w.cam->local_position(), (eng::Vec2{0, 0})) << "back on the follow exactly";
}

TEST(CameraShake, ASpikeBreakGivesAShortShakeThenTheCameraSettles) {
  CameraRig w;
  w.run_and_measure(5);
  // The spike sets the trigger on the object tagged "MainCamera".
  eng::GameObject* tagged = w.scene().find_with_tag("MainCamera");
  ASSERT_EQ(tagged, w.cam);
  tagged->get_component<eng::Animator>()->set_trigger("SpikesShake2");
  w.frame();
  EXPECT_EQ(w.anim->current_state(), "spikes");
  EXPECT_GT(w.run_and_measure(6), 2.f);
  w.run_and_measure(30);
  EXPECT_EQ(w.anim->current_state(), "still");
  EXPECT_EQ(w.cam->local_position(), (eng::Vec2{0, 0}));

  // During a level shake the spike shake plays, then the level shake carries on.
  w.shake(false, true, false);
  w.run_and_measure(3);
  w.anim->set_trigger("SpikesShake2");
  w.frame();
  EXPECT_EQ(w.anim->current_state(), "spikes");
  w.run_and_measure(30);
  EXPECT_EQ(w.anim->current_state(), "shake2");
}

}  // namespace
