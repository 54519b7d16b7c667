// The pick-up and effect templates as shipped, and the run counter in the Game scene.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "game/run/pickups/CrystalScript.hpp"
#include "game/run/pickups/FirstRuby.hpp"
#include "game/run/pickups/LeafScript.hpp"
#include "game/run/pickups/MagnitItem.hpp"
#include "game/run/pickups/RubyScript.hpp"
#include "game/run/pickups/X2Bonus.hpp"
#include "game/run/pickups/whole_number.hpp"
#include "game/world/DestroyInXSeconds.hpp"
#include "tests/game/run/pickups/pickup_world.hpp"

namespace {

using gametest::GameWorld;

// One row: a template name with the traits that differ between pick-ups; what they share is
// checked in the test body.
struct TemplateCase {
  const char* name;
  bool attractable;  // carries a Magnited
  float radius;
  const char* sound;
};
class PickUpTemplate : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(PickUpTemplate, IsATriggerOnThePickUpLayerWithAStillFlightAndASound) {
  const TemplateCase& c = GetParam();
  GameWorld w;
  // The checks run on a placed copy, before any frame, so they see the components just as the
  // template sets them up.
  eng::GameObject& o = w.scene().instantiate(w.engine->content().template_named(c.name), {10, 20});
  EXPECT_EQ(o.name(), c.name);
  EXPECT_EQ(o.layer(), w.layer("Pickup"));
  auto* body = o.get_component<eng::Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->body_type(), eng::BodyType::kinematic_body) << "so that its flight can move it";
  auto* col = o.get_component<eng::CircleCollider2D>();
  ASSERT_NE(col, nullptr);
  EXPECT_TRUE(col->is_trigger());
  EXPECT_EQ(col->radius(), c.radius);
  auto* sprite = o.get_component<eng::SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  // The sprite's name is added to the message because a null sprite here means that name led to no
  // image.
  EXPECT_NE(sprite->current_sprite(), nullptr) << sprite->sprite_name();
  auto* sound = o.get_component<eng::AudioSource>();
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->clip().name, c.sound);
  // The name and the loaded clip are separate: the name can be right while the sound behind it is
  // missing, so both are checked.
  EXPECT_NE(sound->clip().clip, nullptr) << "the sound was read";
  EXPECT_FALSE(sound->play_on_awake) << "it sounds when taken, not when placed";
  auto* fly = o.get_component<game::Magnited>();
  // Compared in both directions, so the Magnet template fails if it ever gains a Magnited, just as
  // the others fail without one.
  EXPECT_EQ(fly != nullptr, c.attractable);
  if (fly) {
    EXPECT_FALSE(fly->enabled()) << "disabled until the magnet field touches it";
    // The flight has to drive the body of this same copy; a reference left pointing elsewhere
    // would move the wrong object.
    EXPECT_EQ(fly->rb.get(), body);
    // A pick-up no faster than the running hero could trail behind it without ever being
    // collected.
    EXPECT_GT(fly->speed, 125.f) << "faster than the hero runs";
  }
}

// Magnet is the one row without a Magnited, which is why no magnet level draws it in. The radii
// are compared exactly, so resizing a collider in the content means changing its row here.
INSTANTIATE_TEST_SUITE_P(
    Table, PickUpTemplate,
    ::testing::Values(TemplateCase{"Crystal1", true, 7, "crystal"}, TemplateCase{"Crystal2", true, 7, "crystal"},
                      TemplateCase{"Crystal3", true, 8, "crystal"}, TemplateCase{"Ruby", true, 7, "ruby"},
                      TemplateCase{"FirstRuby", true, 7, "ruby"}, TemplateCase{"X2", true, 8, "bonus"},
                      TemplateCase{"Magnet", false, 8, "bonus"}, TemplateCase{"Leaf", true, 8, "bonus"}));

TEST(PickUpTemplate, BehavioursPointAtTheirOwnPartsAndEffects) {
  GameWorld w;
  auto spawn = [&](const char* n) -> eng::GameObject& {
    return w.scene().instantiate(w.engine->content().template_named(n), {0, 0});
  };
  std::set<std::string> sprites;
  // The first element spells out std::pair, which fixes the list's element type; the bare braces
  // after it could not be deduced by themselves. The values 1, 2 and 5 are what each crystal adds
  // when taken.
  for (auto [name, value] : {std::pair{"Crystal1", 1.f}, {"Crystal2", 2.f}, {"Crystal3", 5.f}}) {
    eng::GameObject& o = spawn(name);
    auto* crystal = o.get_component<game::CrystalScript>();
    ASSERT_NE(crystal, nullptr) << name;
    EXPECT_EQ(crystal->Crystal, value) << name;
    // Each copy must refer to its own flight component and not to one belonging to another crystal
    // or to the template.
    EXPECT_EQ(crystal->Madnited.get(), o.get_component<game::Magnited>()) << name;
    ASSERT_NE(crystal->DestroyEffect, nullptr);
    EXPECT_EQ(crystal->DestroyEffect->name, "CrystalEffect");
    // A set drops repeats, so its size reaches 3 only if all three names differ.
    sprites.insert(o.get_component<eng::SpriteRenderer>()->sprite_name());
  }
  EXPECT_EQ(sprites.size(), 3u) << "three crystals that look different";
  for (const char* name : {"Ruby", "FirstRuby"}) {
    eng::GameObject& o = spawn(name);
    auto* ruby = o.get_component<game::RubyScript>();
    ASSERT_NE(ruby, nullptr) << name;
    EXPECT_EQ(ruby->Ruby, 1.f);
    EXPECT_EQ(ruby->Magnited.get(), o.get_component<game::Magnited>());
    ASSERT_NE(ruby->DestroyEffect, nullptr);
    EXPECT_EQ(ruby->DestroyEffect->name, "RubyEffect");
  }
  // FirstRuby carries this component in addition to the RubyScript checked in the loop, so it is
  // still worth one ruby like the plain one.
  EXPECT_NE(spawn("FirstRuby").get_component<game::FirstRuby>(), nullptr);
  eng::GameObject& x2 = spawn("X2");
  ASSERT_NE(x2.get_component<game::X2Bonus>(), nullptr);
  EXPECT_EQ(x2.get_component<game::X2Bonus>()->Magnited.get(), x2.get_component<game::Magnited>());
  EXPECT_NE(spawn("Magnet").get_component<game::MagnitItem>(), nullptr);
  eng::GameObject& leaf = spawn("Leaf");
  auto* l = leaf.get_component<game::LeafScript>();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->Magnited.get(), leaf.get_component<game::Magnited>());
  ASSERT_NE(l->DestroyEffect, nullptr);
  EXPECT_EQ(l->DestroyEffect->name, "BonusEffect");
}

// The parameter is simply the name of an effect template.
class EffectTemplate : public ::testing::TestWithParam<const char*> {};

TEST_P(EffectTemplate, IsAShortSparkleThatRemovesItself) {
  GameWorld w;
  // Kept as a Ref since the effect deletes itself during the test; the last check relies on the
  // Ref turning empty.
  eng::Ref<eng::GameObject> o = &w.scene().instantiate(w.engine->content().template_named(GetParam()), {0, 0});
  EXPECT_EQ(o->layer(), w.layer("Effect")) << "effects touch nothing";
  ASSERT_NE(o->get_component<eng::SpriteRenderer>(), nullptr);
  EXPECT_NE(o->get_component<eng::SpriteRenderer>()->current_sprite(), nullptr);
  ASSERT_NE(o->get_component<eng::Animator>(), nullptr);
  ASSERT_NE(o->get_component<game::DestroyInXSeconds>(), nullptr);
  EXPECT_LE(o->get_component<game::DestroyInXSeconds>()->DestroyAfter, 0.5f);
  w.run(0.2);
  // Tests the lower bound: after 0.2 s the effect must still be there and not be waiting for
  // removal, so a lifetime close to zero fails.
  EXPECT_TRUE(o && !o->removal_pending());
  w.run(0.4);
  // 0.6 s have passed, beyond the 0.5 s allowed for DestroyAfter. An empty Ref means fully
  // removed, which is stricter than pending removal.
  EXPECT_FALSE(o) << "gone after its sparkle";
}

INSTANTIATE_TEST_SUITE_P(Table, EffectTemplate, ::testing::Values("CrystalEffect", "RubyEffect", "BonusEffect"));

// ---- the Game scene ----------------------------------------------------------------------------------

class GameSceneCounter : public ::testing::Test {
 protected:
  // Save-store values the counter reads must be set before this call. It fills admob and counter,
  // which stay null until then; a failed ASSERT ends load() but not the test that called it.
  void load() {
    admob = world.load("Game").find("Admob");
    ASSERT_NE(admob, nullptr);
    counter = admob->get_component<game::DistanceCalculator1>();
    ASSERT_NE(counter, nullptr);
  }
  void run(double seconds) {
    // Turns seconds into whole frames of 0.02 s. Adding 0.5 rounds to the nearest count, so a
    // product landing a hair under a whole number does not lose a frame: 0.2 s gives 10 and 4 s
    // gives 200.
    for (int i = 0, n = static_cast<int>(seconds * 50 + 0.5); i < n; ++i) e->frame(0.02);
  }
  // The path must lead to an object with a Text, as neither step is checked for null.
  std::string text(const char* path) { return e->scene()->find_path(path)->get_component<eng::Text>()->text; }

  // Declared before e on purpose: members are initialised in declaration order, and e takes its
  // value from world.
  testsupport::SceneWorld world;
  eng::Engine* e = world.engine.get();
  eng::GameObject* admob = nullptr;
  game::DistanceCalculator1* counter = nullptr;
};

TEST_F(GameSceneCounter, AdmobCarriesTheCounterWithEveryReadOut) {
  load();
  EXPECT_EQ(admob->tag(), "Admob");
  EXPECT_EQ(e->scene()->find_with_tag("Admob"), admob);
  // The lookup other code uses to reach the counter must end at the same component as the search
  // by name.
  EXPECT_EQ(game::find_run_counter(*e->scene()), counter);
  auto* pc = e->scene()->find("Character")->get_component<game::PlatformerCharacter2D>();
  EXPECT_EQ(pc->DistanceCalculator1.get(), counter) << "the hero reads the bonus from it";
  eng::Scene& s = *e->scene();
  // These checks compare component addresses, so a read-out wired to another text fails even if
  // both show the same words. Moving or renaming an object in the scene means updating its path
  // here.
  EXPECT_EQ(counter->ScoreT.get(), s.find_path("Canvas/Menu/BestText")->get_component<eng::Text>());
  EXPECT_EQ(counter->GDistanceText.get(), s.find_path("Canvas/DistanceText")->get_component<eng::Text>());
  EXPECT_EQ(counter->GEarnedCrystals.get(), s.find_path("Canvas/CrystalsText")->get_component<eng::Text>());
  EXPECT_EQ(counter->GEarnedRubies.get(), s.find_path("Canvas/RubiesText")->get_component<eng::Text>());
  const std::string panel = "Canvas/GameOver/Frame/";
  EXPECT_EQ(counter->GMDistanceText.get(), s.find_path(panel + "GMDistanceText")->get_component<eng::Text>());
  EXPECT_EQ(counter->GMScoreDistanceText.get(), s.find_path(panel + "GMScoreDistanceText")->get_component<eng::Text>());
  EXPECT_EQ(counter->ScoreCup.get(), s.find_path(panel + "ScoreCup")->get_component<eng::Image>());
  EXPECT_EQ(counter->ScoreSlider.get(), s.find_path(panel + "ScoreSlider")->get_component<eng::Slider>());
  EXPECT_EQ(counter->GMEarnedCrystals.get(), s.find_path(panel + "GMEarnedCrystals")->get_component<eng::Text>());
  EXPECT_EQ(counter->GMEarnedRubies.get(), s.find_path(panel + "GMEarnedRubies")->get_component<eng::Text>());
  // The start marker is checked only for being set, not for where it stands.
  ASSERT_NE(counter->start.get(), nullptr);
}

TEST_F(GameSceneCounter, TheRunStartsAtNoughtMetresAndTheDistanceGrowsWithTheHero) {
  // The engine already exists before the scene is loaded, so the best distance can be stored first
  // and is there when the counter is created.
  e->prefs().set<float>(game::keys::Score, 850);
  load();
  EXPECT_EQ(text("Canvas/Menu/BestText"), "Best: 850 m");
  run(0.2);
  EXPECT_EQ(text("Canvas/DistanceText"), "0 m");
  EXPECT_EQ(text("Canvas/CrystalsText"), "0");
  eng::GameObject* hero = e->scene()->find("Character");
  // Starts the run directly instead of going through the menu; the held axis below then keeps the
  // hero moving.
  hero->get_component<game::PlatformerCharacter2D>()->StartRun = true;
  e->virtual_input().set_axis("Horizontal", 1);
  const float x0 = hero->position().x;
  run(4);
  const float ran = hero->position().x - x0;
  // Guards the checks after it: a hero that never left the start would satisfy them with a
  // distance of 0.
  ASSERT_GT(ran, 300.f) << "the hero ran";
  // The hero's absolute x is used rather than ran, because noughts lie at x = 0 and not at x0. The
  // tolerance of 0.05 m is 1.25 units.
  EXPECT_NEAR(counter->distance, hero->position().x / 25, 0.05) << "a metre per 25 units from the start";
  // The expected text is built from the counter's own distance by the shared formatter, so the
  // check does not depend on exactly how far the hero got.
  EXPECT_EQ(text("Canvas/DistanceText"), game::whole_number(counter->distance, " m"));
}

}  // namespace
