// The dash's after-image trail: drops, fades, the pool, facing and the clean-up after the dash.
#include <gtest/gtest.h>

#include "game/progress/keys.hpp"
#include "tests/game/player/hero_fixture.hpp"

namespace {

using herotest::HeroWorld;

// After-images out in the world: detached from the hero and shown.
std::vector<eng::GameObject*> dropped(HeroWorld& w) {
  std::vector<eng::GameObject*> out;
  for (const auto& o : w.scene().objects())
    if (o->name() == "TrailSprite" && !o->parent() && o->active_in_hierarchy() && !o->removal_pending())
      out.push_back(o.get());
  return out;
}

int trail_objects(HeroWorld& w) {
  int n = 0;
  for (const auto& o : w.scene().objects())
    if (o->name() == "TrailSprite" && !o->removal_pending()) ++n;
  return n;
}

// Every pooled sprite rests hidden under the hero at its feet' origin.
void expect_resting(HeroWorld& w, const char* when) {
  for (const auto& o : w.scene().objects()) {
    if (o->name() != "TrailSprite" || o->removal_pending()) continue;
    EXPECT_FALSE(o->active_self()) << when;
    EXPECT_EQ(o->parent(), w.hero) << when;
    EXPECT_EQ(o->local_position(), (eng::Vec2{0, 0})) << when;
  }
}

TEST(Trail, ADashDropsOneAfterImagePerFrameThatFadesOutAndReturnsToThePool) {
  HeroWorld w;
  w.prefs().set<int>(game::keys::DashUnlock, 1);
  w.build_standing();
  w.pc->Dash();
  ASSERT_EQ(dropped(w).size(), 1u) << "the first one at once: the last drop point is far away";
  eng::Ref<eng::SpriteRenderer> first = dropped(w)[0]->get_component<eng::SpriteRenderer>();
  const eng::Vec2 first_at = first->object().position();
  EXPECT_EQ(first_at, w.hero->position()) << "left where the hero is";

  float last_alpha = 2;
  for (int i = 1; i <= 5; ++i) {
    w.frame();
    EXPECT_EQ(dropped(w).size(), static_cast<size_t>(i + 1)) << "frame " << i;
    EXPECT_LT(first->color().a, last_alpha) << "fading, frame " << i;
    last_alpha = first->color().a;
  }
  EXPECT_EQ(first->object().position(), first_at) << "after-images stay where they were dropped";
  EXPECT_NEAR(w.trail->lastSpawnPosition.x, w.hero->position().x, 1e-3f);

  const double hidden = w.run_until(
      [&] {
        if (first->object().active_self()) last_alpha = first->color().a;
        return !first->object().active_self();
      },
      0.5);
  EXPECT_NEAR(0.1 + hidden, 0.25, 0.021) << "a quarter of a second";
  EXPECT_LT(last_alpha, 0.1f) << "almost transparent on its last shown frame";
  EXPECT_EQ(first->color(), w.trail->initialColor) << "reset for its next use";
  EXPECT_EQ(first->object().parent(), w.hero);
  bool pooled = false;
  for (const auto& r : w.trail->readyObjects) pooled = pooled || r.get() == first.get();
  EXPECT_TRUE(pooled);
}

TEST(Trail, AfterImagesCopyTheSpriteLayerAndFacingAndSitJustBehind) {
  HeroWorld w;
  w.prefs().set<int>(game::keys::DashUnlock, 1);
  w.build_standing();
  w.pc->Flip();  // facing left
  w.sprite->set_sprite("hero_dash");
  w.pc->Dash();
  auto images = dropped(w);
  ASSERT_EQ(images.size(), 1u);
  const eng::SpriteRenderer* copy = images[0]->get_component<eng::SpriteRenderer>();
  EXPECT_EQ(copy->sprite_name(), "hero_dash");
  EXPECT_EQ(copy->current_sprite(), w.sprite->current_sprite());
  EXPECT_EQ(copy->sorting_layer.name, "Player");
  EXPECT_EQ(copy->sorting_index(), w.sprite->sorting_index());
  EXPECT_EQ(copy->order, w.sprite->order - 1);
  EXPECT_EQ(images[0]->lossy_scale(), (eng::Vec2{-1, 1})) << "mirrored like the hero";
  EXPECT_EQ(copy->color(), w.sprite->color());
}

TEST(Trail, NothingIsDroppedUntilTheHeroHasMovedMoreThanATenthOfAUnit) {
  HeroWorld w;
  w.build_standing();
  eng::Vec2 at = w.hero->position();
  w.trail->lastSpawnPosition = at;
  w.trail->set_enabled(true);
  w.run(0.1);
  EXPECT_TRUE(dropped(w).empty()) << "standing still";
  for (int i = 0; i < 2; ++i) {
    at.x += 0.04f;
    w.hero->set_position(at);
    w.frame();
  }
  EXPECT_TRUE(dropped(w).empty()) << "0.08 units since the last drop";
  at.x += 0.04f;
  w.hero->set_position(at);
  w.frame();
  EXPECT_EQ(dropped(w).size(), 1u) << "0.12 units: measured from the last drop, not per frame";
}

struct PoolCase {
  int spawn_on_start;
};

class TrailPool : public ::testing::TestWithParam<PoolCase> {};

TEST_P(TrailPool, SpritesAreMadeAheadOrOnDemandAndReused) {
  const int ready = GetParam().spawn_on_start;
  HeroWorld w;
  w.prefs().set<int>(game::keys::DashUnlock, 1);
  w.prefs().set<int>(game::keys::DashCharges, 4);
  w.build_standing("", R"(, "spawnOnStart": )" + std::to_string(ready));
  w.start_running();
  w.trail->lastSpawnPosition = w.hero->position();  // so that enabling alone drops nothing
  w.trail->set_enabled(true);
  EXPECT_EQ(w.trail->readyObjects.size(), static_cast<size_t>(ready));
  expect_resting(w, "made ahead");
  w.trail->set_enabled(false);
  w.frame();

  int most = 0;
  for (int dash = 0; dash < 5; ++dash) {
    w.pc->Dash();
    for (int i = 0; i < 40; ++i) {
      w.frame();
      most = std::max(most, trail_objects(w));
    }
    EXPECT_TRUE(dropped(w).empty()) << "every after-image has faded, dash " << dash;
    expect_resting(w, "between dashes");
  }
  // A dash drops about 18 after-images at 7.5 units a frame, each shown for 0.25 s: about 13 are out
  // at once. The pool keeps the count there, however many dashes there are.
  EXPECT_GE(most, 12);
  EXPECT_LE(most, 13 + ready + 2);
}

INSTANTIATE_TEST_SUITE_P(Table, TrailPool, ::testing::Values(PoolCase{0}, PoolCase{3}));

TEST(Trail, FadesStartedBeforeTheDashEndsFinishAfterIt) {
  HeroWorld w;
  w.prefs().set<int>(game::keys::DashUnlock, 1);
  w.build_standing();
  w.pc->Dash();
  w.run(0.34);
  ASSERT_TRUE(w.trail->enabled());
  const auto last = dropped(w);
  ASSERT_FALSE(last.empty());
  eng::Ref<eng::SpriteRenderer> late = last.back()->get_component<eng::SpriteRenderer>();
  w.run(0.04);  // "DashImmunity" at 0.36 s switches the trail off
  ASSERT_FALSE(w.trail->enabled());
  const size_t out = dropped(w).size();
  w.frame();
  EXPECT_LE(dropped(w).size(), out) << "no new after-images once switched off";
  ASSERT_TRUE(late);
  EXPECT_TRUE(late->object().active_self()) << "still fading";
  w.run(0.3);
  EXPECT_FALSE(late->object().active_self()) << "the fade ran on after the trail was switched off";
  EXPECT_TRUE(dropped(w).empty());
  expect_resting(w, "after the dash");
}

}  // namespace

namespace {

// How many frames each after-image dropped from now on stays out. An after-image is one drop: the
// same sprite object dropped again (the pool reuses it, even within one frame) at another place
// is another after-image. Those already fading at the start are not counted.
std::vector<int> lifetimes(HeroWorld& w, int frames) {
  struct Out {
    eng::Ref<eng::GameObject> o;
    eng::Vec2 at;
    int age = 0;
    bool done = false, counted = true;
  };
  std::vector<Out> seen;
  auto note = [&](bool at_start) {
    for (eng::GameObject* o : dropped(w)) {
      const bool fresh = !at_start || o->get_component<eng::SpriteRenderer>()->color() == w.trail->initialColor;
      bool known = false;
      for (Out& s : seen)
        if (!s.done && s.o.get() == o) {
          if (s.at == o->position())
            known = true;
          else
            s.done = true;  // taken back and dropped again elsewhere
        }
      if (!known) seen.push_back({eng::Ref<eng::GameObject>(o), o->position(), 0, false, fresh});
    }
  };
  note(true);
  for (int i = 0; i < frames; ++i) {
    w.frame();
    for (Out& s : seen)
      if (!s.done) {
        if (s.o && s.o->parent() == nullptr && s.o->active_self() && s.o->position() == s.at)
          ++s.age;
        else
          s.done = true;
      }
    note(false);
  }
  std::vector<int> out;
  for (const Out& s : seen)
    if (s.done && s.counted) out.push_back(s.age);
  return out;
}

TEST(Trail, EveryAfterImageFadesForTheSameTimeWhileThePoolIsReused) {
  HeroWorld w;
  w.prefs().set<int>(game::keys::DashUnlock, 1);
  w.prefs().set<int>(game::keys::DashCharges, 1);
  w.build_standing();
  w.start_running();
  w.run(0.2);
  // Running, the hero keeps dropping after-images for the whole 0.36 s, so the first ones come
  // back to the pool, and go out again, while new ones are still being dropped.
  w.pc->Dash();
  std::vector<int> ages = lifetimes(w, 24);
  w.pc->Dash();  // a second dash while the first one's last after-images still fade
  const std::vector<int> second = lifetimes(w, 40);
  ages.insert(ages.end(), second.begin(), second.end());
  ASSERT_GE(ages.size(), 30u);
  for (size_t i = 0; i < ages.size(); ++i) EXPECT_EQ(ages[i], ages[0]) << "after-image " << i << " of " << ages.size();
}

}  // namespace
