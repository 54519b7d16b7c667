// Hits are seen and heard, in the scenes as shipped: a small loss of health blinks the hero red and
// plays the hurt sound, a death blinks, sounds and shakes the camera the moment it happens, the
// arena shows the hero's health, and an enemy hit by the hero blinks.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/content.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/slider.hpp"
#include "game/combat/Enemy1.hpp"
#include "game/combat/HitFeedback.hpp"
#include "game/progress/keys.hpp"
#include "game/run/Damage.hpp"
#include "tests/support/scene_world.hpp"

namespace {

// A shipped scene with the hero's parts at hand. The pointers are borrowed from the world, which
// must outlive them.
struct Scene {
  explicit Scene(const char* name) {
    // Stored before the load, so the scene already finds the tutorial finished when it is built.
    e->prefs().set<int>(game::keys::TutorialIsFinished, 1);
    world.load(name);
    hero = s().find("Character");
    damage = hero->get_component<game::Damage>();
    sprite = hero->get_component<eng::SpriteRenderer>();
    frames(3);
  }
  eng::Scene& s() { return *e->scene(); }
  void frames(int n) { world.frames(n); }
  bool playing(const char* name) { return s().find(name)->get_component<eng::AudioSource>()->is_playing(); }
  // Full red with green under one half; an untinted white sprite fails because its green is 1.
  bool red() { return sprite->color().g < 0.5f && sprite->color().r == 1; }

  // Declared before `e`, which is initialised from it; members are set up in order of declaration.
  // A frame is 0.02 s.
  testsupport::SceneWorld world{0.02};
  eng::Engine* e = world.engine.get();
  eng::GameObject* hero = nullptr;
  game::Damage* damage = nullptr;
  eng::SpriteRenderer* sprite = nullptr;
};

TEST(HitFeedback, ASmallLossBlinksTheHeroAndPlaysTheHurtSoundThenTheTintComesBack) {
  for (const char* scene : {"Game", "Arena"}) {
    SCOPED_TRACE(scene);
    Scene w(scene);
    // The tint is read from the scene rather than assumed white, so the later comparison holds for
    // any shipped colour.
    const eng::Color before = w.sprite->color();
    ASSERT_FALSE(w.playing("HurtSound"));
    // The hero's health runs from 0 to 1, so this is a twentieth of it and far from a death.
    w.damage->ChangeHealth(-0.05f);
    w.frames(1);
    EXPECT_TRUE(w.red()) << "blinks at once";
    EXPECT_TRUE(w.playing("HurtSound"));
    EXPECT_FALSE(w.playing("DeathSound"));
    // 25 frames of 0.02 s are half a second, by which time the blink must be over.
    w.frames(25);
    EXPECT_EQ(w.sprite->color(), before) << "its own tint again";
    EXPECT_FLOAT_EQ(w.damage->currenthealth, 0.95f) << "the health rules are untouched";
  }
}

TEST(HitFeedback, ADeathIsMarkedAtOnceWithBlinkSoundAndShake) {
  Scene w("Game");
  eng::Animator* camera = w.s().find_with_tag("MainCamera")->get_component<eng::Animator>();
  // Takes the whole of the hero's health of 1, so this loss is a death.
  w.damage->ChangeHealth(-1);
  w.frames(2);
  EXPECT_TRUE(w.playing("DeathSound"));
  EXPECT_TRUE(w.hero->get_component<game::HitFeedback>()->flashing());
  EXPECT_EQ(camera->current_state(), "spikes") << "the camera shakes";
  EXPECT_FALSE(w.s().find_path("Canvas/RevivePanel")->active_self()) << "before the panels";
}

TEST(HitFeedback, TheArenaShowsTheHerosHealth) {
  Scene w("Arena");
  eng::Slider* bar = w.s().find_path("Canvas/Controls/HealthBar")->get_component<eng::Slider>();
  EXPECT_FLOAT_EQ(bar->value(), 1);
  w.damage->ChangeHealth(-0.3f);
  w.frames(1);
  EXPECT_NEAR(bar->value(), 0.7f, 1e-5f);
  // Looks at the parents as well: a bar that is on under a hidden canvas or panel would not be
  // seen.
  EXPECT_TRUE(w.s().find_path("Canvas/Controls/HealthBar")->active_in_hierarchy());
}

TEST(HitFeedback, AnEnemyHitByTheHeroBlinks) {
  Scene w("Game");
  // Made from the shipped template, so the feedback component must come with it; 300 units ahead
  // keeps the beetle away from the hero for these few frames.
  eng::GameObject& beetle =
      w.s().instantiate(w.e->content().template_named("Enemy1"), w.hero->position() + eng::Vec2{300, 10});
  w.frames(2);
  auto* feedback = beetle.get_component<game::HitFeedback>();
  ASSERT_NE(feedback, nullptr);
  // Checked before the hit, so the flash below cannot be left over from the spawn.
  EXPECT_FALSE(feedback->flashing());
  // Health is lowered directly, with no weapon involved, so the blink must follow from the loss
  // itself.
  beetle.get_component<game::Enemy1>()->ChangeHealth(-1);
  w.frames(1);
  EXPECT_TRUE(feedback->flashing());
  EXPECT_LT(beetle.get_component<eng::SpriteRenderer>()->color().g, 0.5f);
}

}  // namespace
