#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "tests/engine/ui/ui_test_support.hpp"

using namespace uitest;
using Journal = std::vector<std::string>;

// The main menu's sprite buttons live in the world: hit through the camera on their sprite's box.
TEST(WorldButton, SpriteButtonsAreHitThroughTheCameraAndUiStaysOnTop) {
  journal.clear();
  auto e = make_engine();
  eng::Scene& s = *e->scene();
  eng::GameObject& cam = s.create_object("Main Camera");
  cam.add_component<eng::Camera>();  // 360 units high: 2 pixels per unit on 1280 × 720
  cam.set_position({50, 0});

  eng::GameObject& play = s.create_object("ButtonPLAY");
  play.set_position({150, 50});
  ASSERT_TRUE(play.add_component<eng::SpriteRenderer>().set_sprite("btn_play"));
  play.add_component<eng::Button>();
  play.add_component<PointerProbe>();
  const eng::Bounds box = play.get_component<eng::SpriteRenderer>()->bounds();
  ASSERT_GT(box.size().x, 0);

  const eng::Camera& c = *cam.get_component<eng::Camera>();
  const eng::Vec2 on = c.world_to_screen(box.center(), 1280, 720);
  const eng::Vec2 off = c.world_to_screen(box.max + eng::Vec2{5, 5}, 1280, 720);
  tap(*e, on);
  tap(*e, off);
  EXPECT_EQ(journal, (Journal{"ButtonPLAY:down", "ButtonPLAY:up", "ButtonPLAY:click"}));

  // Slid off before the release: no click (the menu does not change scene).
  journal.clear();
  pointer(*e, eng::PointerEvent::Kind::down, on);
  pointer(*e, eng::PointerEvent::Kind::up, off);
  e->frame(frame_time);
  EXPECT_EQ(journal, (Journal{"ButtonPLAY:down", "ButtonPLAY:up"}));

  // A UI panel over it takes the press.
  eng::GameObject& canvas = make_canvas(s);
  eng::GameObject& panel = element(s, canvas, "Panel", {{0, 0}, {1, 1}, {0, 0}, {0, 0}});
  panel.add_component<PointerProbe>();
  journal.clear();
  tap(*e, on);
  EXPECT_EQ(journal, (Journal{"Panel:down", "Panel:up", "Panel:click"}));

  EXPECT_TRUE(e->ui().click(play)) << "scripts click world buttons too";
}
