// The run's scene flow: the tutorial redirect, the tutorial course and its end, and the passage
// that opens when the flies are gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/data/content.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/button.hpp"
#include "game/progress/keys.hpp"
#include "game/run/CanvasButtons.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/run/Damage.hpp"
#include "tests/game/game_world.hpp"

namespace {

using gametest::GameWorld;

// The redirect needs two things: the scene was reached from another one, and the saved mark is not
// 1. A mark that was never written counts the same as a saved 0.
TEST(TutorialStarter, ARunReachedByPlayingGoesToTheTutorialUntilItIsDone) {
  struct Case {
    const char* name;
    int finished;  // -1: never written (a first launch)
    bool after_playing;
    bool to_tutorial;
  };
  for (const Case& c :
       {Case{"first launch, from the menu", -1, true, true}, Case{"saved 0, from the menu", 0, true, true},
        Case{"tutorial done", 1, true, false}, Case{"the scene the program started on", -1, false, false}}) {
    SCOPED_TRACE(c.name);
    testsupport::SceneWorld world;
    eng::Engine* e = world.engine.get();
    if (c.finished >= 0) e->prefs().set<int>(game::keys::TutorialIsFinished, c.finished);
    if (c.after_playing) {
      // Runs another scene for a frame first, so that "Game" is not the scene the program started
      // on.
      e->set_scene(std::make_unique<eng::Scene>(*e, "Before"));
      e->frame(1.0 / 60);
    }
    e->load_scene("Game");
    // The tutorial loads behind the run screen's loading screen, over a few frames.
    bool loading_shown = false;
    // Waits up to 180 frames, 3 seconds, and stops at the first frame in another scene. Cases that
    // expect no redirect use up the whole wait, so a late one would be caught too. The scene is
    // fetched anew each time because a frame may replace it.
    for (int i = 0; i < 180 && e->scene()->name() == "Game"; ++i) {
      e->frame(1.0 / 60);
      if (eng::GameObject* l = e->scene()->find_path("Canvas/LoadingScreen"); l && l->active_self())
        loading_shown = true;
    }
    EXPECT_EQ(e->scene()->name(), c.to_tutorial ? "Tutorial" : "Game");
    EXPECT_EQ(loading_shown, c.to_tutorial);
    if (!c.to_tutorial) continue;
    // Two more seconds inside the tutorial with its mark still not set, the very state that sent
    // the player here.
    for (int i = 0; i < 120; ++i) e->frame(1.0 / 60);
    EXPECT_EQ(e->scene()->name(), "Tutorial") << "the tutorial does not send itself to the tutorial";
  }
}

TEST(Tutorial, TheCourseTeachesWithSpikesTheFirstRubyAndEndsAtTheFinish) {
  testsupport::SceneWorld world;
  eng::Engine* e = world.engine.get();
  e->load_scene("Tutorial");
  eng::Scene& s = *e->scene();
  int spikes = 0;
  for (const auto& o : s.objects())
    if (o->get_component("TutorialSpike")) ++spikes;
  EXPECT_EQ(spikes, 3);
  ASSERT_NE(s.find("FirstRuby"), nullptr);
  ASSERT_NE(s.find_path("Canvas/Skip"), nullptr);
  // The hero runs the course on its own once started; the finish hides the controls and 5 s
  // later the stats screen is asked for.
  for (int i = 0; i < 30; ++i) e->frame(1.0 / 60);
  s.find("Canvas")->get_component<game::CanvasButtons>()->StartRun();
  e->prefs().set<int>(game::keys::TutorialIsFinished, 0);
  eng::GameObject* hero = s.find("Character");
  // Places the hero near the end instead of playing the whole course.
  hero->set_position({3300, 22});
  // One second is enough for the finish to act and ends well before the 5 s are over, so the scene
  // held in s is still the current one for the checks below.
  for (int i = 0; i < 60; ++i) e->frame(1.0 / 60);
  EXPECT_FALSE(s.find_path("Canvas/Up")->active_self());
  EXPECT_FALSE(s.find_path("Canvas/Skip")->active_self());
  // The two checks belong together: the old path is empty, yet the camera is still found by name,
  // so it was detached from the rig and not removed.
  EXPECT_EQ(s.find_path("CameraRig/Main Camera"), nullptr) << "the camera no longer follows the rig";
  EXPECT_NE(s.find("Main Camera"), nullptr);
}

// The finish is tried alone with a plain rock instead of the hero. The rock starts 300 away,
// outside the trigger, and has no gravity, so it touches nothing until the test moves it.
TEST(DisableAllControls, AnyColliderEndsTheCourseAndTheStatsScreenFollowsFiveSecondsLater) {
  GameWorld w;
  w.spawn(R"([
    {"name": "Rig", "children": [{"name": "Cam", "position": [5, 5]}]},
    {"name": "Jump"}, {"name": "Slide"}, {"name": "Dash"},
    {"name": "Finish", "components": [{"type": "BoxCollider2D", "size": [20, 200], "is_trigger": true},
      {"type": "DisableAllControls", "Camera": "Rig/Cam", "Jump": "Jump", "Slide": "Slide", "Dash": "Dash"}]},
    {"name": "Rock", "position": [300, 0], "components": [{"type": "Rigidbody2D", "gravity_scale": 0},
      {"type": "BoxCollider2D", "size": [10, 10]}]}])");
  w.frame();
  EXPECT_TRUE(w.find("Jump").active_self());
  w.find("Rock").set_position({0, 0});
  w.run(0.1);
  EXPECT_FALSE(w.find("Jump").active_self());
  EXPECT_FALSE(w.find("Slide").active_self());
  EXPECT_FALSE(w.find("Dash").active_self());
  EXPECT_EQ(w.find("Cam").parent(), nullptr);
  EXPECT_EQ(w.find("Cam").position(), (eng::Vec2{5, 5})) << "the camera stays where it was";
  // The waits add up around the 5 s mark: 0.1 + 4.5 = 4.6 s, when no scene may be pending yet,
  // then 0.6 more makes 5.2 s, when the change must have happened.
  w.run(4.5);
  EXPECT_EQ(w.engine->pending_scene(), "");
  // The stats screen after a run, when the content has one (a scene list, or a scene by that name).
  const bool stats = std::filesystem::exists(w.engine->content().path("settings/scenes.json")) ||
                     w.engine->content().has_scene("Stats");
  w.run(0.6);
  // Compares two truths, so it holds for both kinds of content: with a stats scene the name must
  // have changed from "Test", without one it must not.
  EXPECT_EQ(w.scene().name() != "Test", stats) << "without a stats scene the game stays";
}

TEST(IfFalse, OpensThePassageOnceTheFliesAreGone) {
  GameWorld w;
  w.spawn(R"([{"name": "Flies"}, {"name": "NewFlies", "active": false}, {"name": "Wall"}, {"name": "Wall1"},
    {"name": "NewWall", "active": false},
    {"name": "Gate", "components": [{"type": "IfFalse", "flies": "Flies", "FliesToSpawn": "NewFlies",
      "Wall": "Wall", "Wall1": "Wall1", "WalltoSpawn": "NewWall"}]}])");
  // While the flies are active, frames alone change nothing.
  w.run(0.2);
  EXPECT_TRUE(w.find("Wall").active_self());
  EXPECT_FALSE(w.find("NewWall").active_self());
  // Switching the flies off is enough to count as gone; they need not be removed. One frame later
  // both old walls are off and the new wall and flies are on.
  w.find("Flies").set_active(false);
  w.frame();
  EXPECT_FALSE(w.find("Wall").active_self());
  EXPECT_FALSE(w.find("Wall1").active_self());
  EXPECT_TRUE(w.find("NewWall").active_self());
  EXPECT_TRUE(w.find("NewFlies").active_self());
}

}  // namespace

namespace {

// A whole session on the real run scene: start, die, pay a revive, die again, decline, game over,
// and leave for the menu.
TEST(RunSession, RunDeathReviveGameOverMenu) {
  testsupport::SceneWorld world;
  eng::Engine* e = world.engine.get();
  // Without this mark the run scene could send the session to the tutorial.
  e->prefs().set<int>(game::keys::TutorialIsFinished, 1);
  // Four rubies pay for the first revive, 4 - 3 = 1, and the one left can't cover the second at 5.
  // The later checks rest on these numbers.
  e->prefs().set<float>(game::keys::Rubies, 4);
  e->load_scene("Game");
  eng::Scene& s = *e->scene();
  auto frames = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) e->frame(1.0 / 60);
  };
  // A missing object counts as hidden, so the checks hold whether a panel or a music object is
  // switched off or removed. It searches s, so it may be used only until the scene changes.
  auto shown = [&](const char* p) {
    eng::GameObject* o = s.find_path(p);
    return o && o->active_in_hierarchy();
  };
  frames(0.5);
  ASSERT_TRUE(shown("Canvas/Menu"));
  s.find_path("Canvas/Menu/Start")->get_component<eng::Button>()->click();
  frames(2);
  ASSERT_TRUE(shown("Canvas/Pause"));
  EXPECT_FALSE(shown("MenuMusic")) << "the run music takes over";
  EXPECT_TRUE(shown("GameMusic"));

  auto* health = s.find("Character")->get_component<game::Damage>();
  ASSERT_NE(health, nullptr);
  health->currenthealth = 0;
  frames(2.2);
  ASSERT_TRUE(shown("Canvas/RevivePanel"));
  auto* pay = s.find_path("Canvas/RevivePanel/Frame/Button3R")->get_component<eng::Button>();
  ASSERT_TRUE(pay->accepts_input());
  pay->click();
  frames(0.1);
  EXPECT_EQ(health->revived, 1);
  EXPECT_FALSE(shown("Canvas/RevivePanel"));
  // Gives the run time to write the new total to the prefs before it is read.
  frames(1);
  EXPECT_FLOAT_EQ(e->prefs().get<float>(game::keys::Rubies, -1), 1);

  health->currenthealth = 0;
  frames(2.2);
  ASSERT_TRUE(shown("Canvas/RevivePanel"));
  EXPECT_TRUE(shown("Canvas/RevivePanel/Frame/Button5R"));
  EXPECT_FALSE(s.find_path("Canvas/RevivePanel/Frame/Button5R")->get_component<eng::Button>()->interactable());
  s.find_path("Canvas/RevivePanel/Frame/NoThanks")->get_component<eng::Button>()->click();
  frames(0.1);
  ASSERT_TRUE(shown("Canvas/GameOver"));
  EXPECT_FALSE(shown("GameMusic")) << "the run music stops at game over";
  s.find_path("Canvas/GameOver/Frame/ToMenu")->get_component<eng::Button>()->click();
  // No frame runs after the click, so the loading screen has to appear at once. After the wait
  // below the scene may have been replaced, and the name is read through e->scene(), not s.
  EXPECT_TRUE(shown("Canvas/LoadingScreen"));
  frames(3);
  EXPECT_EQ(e->scene()->name(), e->content().has_scene("Menu") ? "Menu" : "Game");
}

}  // namespace

namespace {

// Each lesson of the tutorial can be passed with its move, and fails without it.
TEST(Tutorial, EachSpikeIsPassedWithItsMove) {
  struct Case {
    const char* spike;
    float from, act_at;  // where the hero is put, where it acts
    // A pointer to the member function lets both lessons share one loop.
    void (game::PlatformerCharacter2D::*move)();
  };
  for (const Case& c : {Case{"JumpSpike", 700, 850, &game::PlatformerCharacter2D::Jump},
                        Case{"SlideSpike", 1500, 1655, &game::PlatformerCharacter2D::Slide}}) {
    // The run without the move is the counterpart: it shows that the spike really stops a hero who
    // does nothing, so passing is owed to the move.
    for (bool act : {true, false}) {
      SCOPED_TRACE(std::string(c.spike) + (act ? ", with its move" : ", running on"));
      testsupport::SceneWorld world;
      eng::Engine* e = world.engine.get();
      e->prefs().set<int>(game::keys::TutorialIsFinished, 1);
      e->load_scene("Tutorial");
      eng::Scene& s = *e->scene();
      for (int i = 0; i < 30; ++i) e->frame(1.0 / 60);
      s.find("Canvas")->get_component<game::CanvasButtons>()->StartRun();
      eng::GameObject* hero = s.find("Character");
      auto* pc = hero->get_component<game::PlatformerCharacter2D>();
      hero->set_position({c.from, 22});
      bool acted = false;
      for (int i = 0; i < 5 * 60; ++i) {
        // Acts once, on the first frame at or past act_at with the hero on the ground. A jump or
        // slide asked for in the air would not test the lesson.
        if (act && !acted && hero->position().x >= c.act_at && pc->m_Grounded) {
          (pc->*c.move)();
          acted = true;
        }
        e->frame(1.0 / 60);
      }
      const float spike_x = s.find(c.spike)->position().x;
      // Passing means being more than 100 beyond the spike after 5 seconds. Comparing with act
      // demands it with the move and forbids it without.
      EXPECT_EQ(hero->position().x > spike_x + 100, act) << "the hero is at " << hero->position().x;
    }
  }
}

}  // namespace

namespace {

// The pause panel's ways out: a fresh run, or the menu; both run time again.
TEST(RunSession, PausePanelLeavesForAFreshRunOrTheMenu) {
  for (const char* button : {"Restart", "Menu"}) {
    SCOPED_TRACE(button);
    testsupport::SceneWorld world;
    eng::Engine* e = world.engine.get();
    e->prefs().set<int>(game::keys::TutorialIsFinished, 1);
    e->load_scene("Game");
    auto frames = [&](double seconds) {
      for (int i = 0; i < static_cast<int>(seconds * 60); ++i) e->frame(1.0 / 60);
    };
    frames(0.2);
    auto* canvas = e->scene()->find("Canvas")->get_component<game::CanvasButtons>();
    canvas->StartRun();
    frames(1);
    canvas->Pause1();
    ASSERT_EQ(e->time().time_scale, 0);
    // The new scene builds its own hero, so a count of 3 seen later would mean that the old run
    // had been kept.
    e->scene()->find("Character")->get_component<game::Damage>()->revived = 3;  // marks this run
    e->scene()->find_path(std::string("Canvas/PausePanel/Frame/") + button)->get_component<eng::Button>()->click();
    // Time must run from the click itself, before any frame. The canvas pointer belongs to the old
    // scene and is not used again after this point.
    EXPECT_EQ(e->time().time_scale, 1);
    frames(3);
    ASSERT_EQ(e->scene()->name(), std::string(button) == "Menu" ? "Menu" : "Game");
    // The menu scene may have no hero, so the count is checked only where one is found.
    if (eng::GameObject* hero = e->scene()->find("Character")) {
      EXPECT_EQ(hero->get_component<game::Damage>()->revived, 0) << "a fresh run";
    }
  }
}

}  // namespace
