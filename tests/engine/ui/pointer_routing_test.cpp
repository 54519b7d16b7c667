/*
 * Drives pointer and key events at elements laid out on a 320 × 180 canvas and checks which hooks
 * run, and in what order. The fixture's probes append lines to the shared journal, so an exact
 * journal comparison also proves that nothing else reacted. Events go in first and take effect by
 * the time the next engine frame has run; where a test looks at a state in the middle of a press,
 * it runs a frame between down and up. Script clicks and direct hit tests go through the engine's
 * UI object and need no frame.
 */
#include <gtest/gtest.h>

#include "engine/input/keys.hpp"
#include "tests/engine/ui/ui_test_support.hpp"

using namespace uitest;
using eng::GameObject;
using Kind = eng::PointerEvent::Kind;
using Journal = std::vector<std::string>;

namespace {

class PointerRouting : public ::testing::Test {
 protected:
  void SetUp() override {
    // The journal is a global that outlives each test's engine, so lines from the previous test
    // would break the exact comparisons.
    journal.clear();
    e = make_engine();
    // Only a borrowed pointer: the canvas lives in the scene that e owns.
    canvas = &make_canvas(scene());
  }
  eng::Scene& scene() { return *e->scene(); }
  // A probed element: a plain Image plus the probe.
  GameObject& probed(GameObject& parent, const std::string& name, const Layout& l) {
    GameObject& o = element(scene(), parent, name, l);
    o.add_component<PointerProbe>();
    return o;
  }
  GameObject& button(GameObject& parent, const std::string& name, const Layout& l) {
    GameObject& o = probed(parent, name, l);
    // The target is named by strings: "Hit" is the operation PointerProbe describes. A delivered
    // click therefore journals two lines, "Play:click" from the hook and then "Play:Hit" from the
    // button.
    o.add_component<eng::Button>().add_on_click(o, "PointerProbe", "Hit");
    return o;
  }
  std::unique_ptr<eng::Engine> e;
  GameObject* canvas = nullptr;
};

// The fields are anchor min, anchor max, position, size and, left at its centred default here,
// pivot. On the 320 × 180 canvas this covers x 140 … 180 and y 70 … 110, so a tap at (160, 90)
// lands in its middle.
const Layout centre_40{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40}};

}  // namespace

TEST_F(PointerRouting, TopmostElementGetsDownUpAndClick) {
  // Back, a later sibling Front over it, and Front's child Badge in its corner.
  probed(*canvas, "Back", centre_40);
  // Shifted 10 units right, Front covers x 150 … 190: x 145 is left to Back alone and x 175 lies
  // in both. Badge hangs in Front's top-right corner, x 182 … 190 and y 102 … 110.
  GameObject& front = probed(*canvas, "Front", {{0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {40, 40}});
  probed(front, "Badge", {{1, 1}, {1, 1}, {0, 0}, {8, 8}, {1, 1}});

  tap(*e, px(145, 90));   // only Back is there
  tap(*e, px(175, 90));   // Back and Front overlap: the later sibling is on top
  tap(*e, px(188, 108));  // Badge over Front
  EXPECT_EQ(journal, (Journal{"Back:down", "Back:up", "Back:click", "Front:down", "Front:up", "Front:click",
                              "Badge:down", "Badge:up", "Badge:click"}));
  journal.clear();
  tap(*e, px(20, 20));  // nothing there
  EXPECT_TRUE(journal.empty());
}

TEST_F(PointerRouting, CanvasSortOrderBeatsSceneOrder) {
  // All three elements cover the same spot, so only the canvas order can decide: 5 beats the
  // fixture canvas's 0, which beats -1. Overlay also wins over Low, which was created after it.
  GameObject& overlay = make_canvas(scene(), "Overlay", 5);
  GameObject& low = make_canvas(scene(), "Low", -1);
  probed(*canvas, "Middle", centre_40);
  probed(overlay, "Top", centre_40);
  probed(low, "Bottom", centre_40);
  tap(*e, px(160, 90));
  EXPECT_EQ(journal, (Journal{"Top:down", "Top:up", "Top:click"}));
  // With the highest canvas inactive the next one down, order 0, has to take the press.
  overlay.set_active(false);
  journal.clear();
  tap(*e, px(160, 90));
  EXPECT_EQ(journal, (Journal{"Middle:down", "Middle:up", "Middle:click"}));
}

TEST_F(PointerRouting, ReleaseAwayFromTheElementIsNoClick) {
  GameObject& b = button(*canvas, "Play", centre_40);
  pointer(*e, Kind::down, px(160, 90));
  // Without this frame the down and the up would be handled together and pressed() could not be
  // seen as true.
  e->frame(frame_time);
  EXPECT_TRUE(b.get_component<eng::Button>()->pressed());
  pointer(*e, Kind::move, px(20, 20));
  // The up is still delivered to Play, where the press began, although the pointer is now at (20,
  // 20). Only the click, and with it Hit, is dropped.
  pointer(*e, Kind::up, px(20, 20));
  e->frame(frame_time);
  EXPECT_EQ(journal, (Journal{"Play:down", "Play:up"}));
  EXPECT_EQ(b.get_component<PointerProbe>()->hits, 0);
  EXPECT_FALSE(b.get_component<eng::Button>()->pressed());
}

TEST_F(PointerRouting, FingersAreTrackedByPointerId) {
  probed(*canvas, "Left", {{0, 0}, {0, 0}, {0, 0}, {40, 40}, {0, 0}});
  probed(*canvas, "Right", {{1, 0}, {1, 0}, {0, 0}, {40, 40}, {1, 0}});
  // Left covers x 0 … 40 and Right x 280 … 320, both at the bottom edge. Finger 1 goes down and up
  // while finger 2 stays down, all before one frame, so mixing up the ids would end the wrong
  // press.
  pointer(*e, Kind::down, px(10, 10), 1);
  pointer(*e, Kind::down, px(310, 10), 2);
  pointer(*e, Kind::up, px(10, 10), 1);
  e->frame(frame_time);
  EXPECT_TRUE(e->ui().held(2));
  EXPECT_FALSE(e->ui().held(1));
  pointer(*e, Kind::up, px(310, 10), 2);
  e->frame(frame_time);
  EXPECT_EQ(journal, (Journal{"Left:down", "Right:down", "Left:up", "Left:click", "Right:up", "Right:click"}));
}

TEST_F(PointerRouting, DecorationsPassThePressToTheirButton) {
  // The button's icon and label are only looks: the press belongs to the button.
  GameObject& play = button(*canvas, "Play", centre_40);
  element(scene(), play, "Icon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 20}});
  // A behaviour on a child keeps its own presses.
  probed(play, "Hold", {{0, 0}, {0, 0}, {0, 0}, {8, 8}, {0, 0}});
  // This point is on Icon (x 150 … 170), which has an Image but no behaviour, so the press climbs
  // to Play. The next tap is on Hold (x 140 … 148, y 70 … 78), whose probe takes it, and Play gets
  // neither click nor Hit.
  tap(*e, px(160, 90));
  tap(*e, px(142, 72));
  EXPECT_EQ(journal, (Journal{"Play:down", "Play:up", "Play:click", "Play:Hit", "Hold:down", "Hold:up", "Hold:click"}));
  // An image that is not a raycast target lets the pointer through.
  GameObject& glass = element(scene(), *canvas, "Glass", {{0, 0}, {1, 1}, {0, 0}, {0, 0}});
  // Glass is a later sibling stretched over the whole canvas. With a probe it would take the tap
  // and show up in the journal if its image still caught the pointer.
  glass.add_component<PointerProbe>();
  glass.get_component<eng::Image>()->raycast_target = false;
  journal.clear();
  tap(*e, px(160, 90));
  EXPECT_EQ(journal, (Journal{"Play:down", "Play:up", "Play:click", "Play:Hit"}));
}

TEST_F(PointerRouting, GreyedOrHiddenButtonsIgnoreThePointer) {
  probed(*canvas, "Under", centre_40);
  GameObject& b = button(*canvas, "Buy", centre_40);
  // Buy lies exactly over Under. Greyed, it still blocks the pointer, so Under must stay silent
  // too; once hidden it no longer blocks and the same tap reaches Under.
  b.get_component<eng::Button>()->set_interactable(false);
  tap(*e, px(160, 90));
  EXPECT_TRUE(journal.empty()) << "a greyed button swallows the press and reacts to nothing";
  EXPECT_FALSE(e->ui().click(b));
  // click() only says that it refused; click_refusal() gives the reason, which differs between a
  // greyed and a hidden button.
  EXPECT_STREQ(e->ui().click_refusal(b), "not interactable");

  b.get_component<eng::Button>()->set_interactable(true);
  b.set_active(false);
  tap(*e, px(160, 90));
  EXPECT_EQ(journal, (Journal{"Under:down", "Under:up", "Under:click"})) << "a hidden button is not there";
  EXPECT_FALSE(e->ui().click(b));
  EXPECT_STREQ(e->ui().click_refusal(b), "not shown");
  EXPECT_EQ(b.get_component<PointerProbe>()->hits, 0);
}

TEST_F(PointerRouting, HiddenWhileHeldStillGetsTheReleaseButNoClick) {
  GameObject& b = button(*canvas, "Jump", centre_40);
  pointer(*e, Kind::down, px(160, 90));
  e->frame(frame_time);
  // The press began while Jump was active, so the release is still owed to it even though the
  // pointer is over its old place.
  b.set_active(false);
  pointer(*e, Kind::up, px(160, 90));
  e->frame(frame_time);
  EXPECT_EQ(journal, (Journal{"Jump:down", "Jump:up"})) << "nothing stays held";
  EXPECT_FALSE(b.get_component<eng::Button>()->pressed());
}

TEST_F(PointerRouting, BoundKeyActsAsTheButton) {
  GameObject& b = button(*canvas, "Jump", centre_40);
  eng::Button& btn = *b.get_component<eng::Button>();
  btn.add_key("space");
  // The key gives the same hooks as a finger, in the same order, without any pointer position.
  e->input().key_event(eng::Key::space, true);
  e->frame(frame_time);
  EXPECT_EQ(journal, (Journal{"Jump:down"}));
  EXPECT_TRUE(btn.pressed());
  e->frame(frame_time);  // held: nothing new
  e->input().key_event(eng::Key::space, false);
  e->frame(frame_time);
  EXPECT_EQ(journal, (Journal{"Jump:down", "Jump:up", "Jump:click", "Jump:Hit"}));
  EXPECT_FALSE(btn.pressed());

  // Pressed and let go between two frames: still one whole press.
  journal.clear();
  e->input().key_event(eng::Key::space, true);
  // Both events come before one frame. Looking only at the key's state at the end of the frame
  // would miss this press.
  e->input().key_event(eng::Key::space, false);
  e->frame(frame_time);
  EXPECT_EQ(journal, (Journal{"Jump:down", "Jump:up", "Jump:click", "Jump:Hit"}));
}

TEST_F(PointerRouting, KeysOfGreyedOrHiddenButtonsAreDead) {
  GameObject& b = button(*canvas, "Dash", centre_40);
  eng::Button& btn = *b.get_component<eng::Button>();
  btn.add_key("d");
  struct Case {
    const char* what;
    bool active, interactable;
  } cases[] = {{"greyed", true, false}, {"hidden", false, true}};
  // The button is already greyed or hidden when the key goes down, so neither the press nor the
  // later release may leave a line.
  for (const Case& c : cases) {
    journal.clear();
    b.set_active(c.active);
    btn.set_interactable(c.interactable);
    e->input().key_event(eng::Key::d, true);
    e->frame(frame_time);
    e->input().key_event(eng::Key::d, false);
    e->frame(frame_time);
    EXPECT_TRUE(journal.empty()) << c.what;
  }
  // Greyed in the middle of a key press: the release arrives, the click does not.
  b.set_active(true);
  btn.set_interactable(true);
  journal.clear();
  e->input().key_event(eng::Key::d, true);
  e->frame(frame_time);
  // The down was already delivered, so the up must follow to end the press; the lack of Dash:click
  // shows that the greyed state is checked again at the release.
  btn.set_interactable(false);
  e->input().key_event(eng::Key::d, false);
  e->frame(frame_time);
  EXPECT_EQ(journal, (Journal{"Dash:down", "Dash:up"}));
  // An unknown key name is refused when it is bound, not silently ignored when keys are pressed.
  EXPECT_THROW(btn.add_key("hyperspace"), std::invalid_argument);
}

TEST_F(PointerRouting, ScriptClickPressesAndReleases) {
  GameObject& b = button(*canvas, "Play", centre_40);
  GameObject& icon = element(scene(), b, "Icon", {});
  EXPECT_TRUE(e->ui().click(b));
  // The click is given to Icon but counted on its parent button, hence 2 hits from the two calls.
  EXPECT_TRUE(e->ui().click(icon)) << "the icon's press is the button's";
  EXPECT_EQ(b.get_component<PointerProbe>()->hits, 2);
  EXPECT_EQ(journal.front(), "Play:down");

  // Label has a RectTransform but neither a Button nor a probe, and its parent is the bare canvas,
  // so no ancestor can take the click either.
  GameObject& label = scene().create_object("Label", canvas);
  place(label, {});
  EXPECT_FALSE(e->ui().click(label));
  EXPECT_STREQ(e->ui().click_refusal(label), "not a button or pointer target");
  // A null reason means that the click would be accepted.
  EXPECT_EQ(e->ui().click_refusal(b), nullptr);
}

TEST_F(PointerRouting, HitTestAtTheRealScreenEdge) {
  // On a wide phone the right edge is at 390 units: a button anchored there is hit there.
  e->ui().set_screen_size(2340, 1080);
  GameObject& up = button(*canvas, "Up", {{1, 0}, {1, 0}, {-17, 36}, {30, 30}});
  // Up's centre is at x 390 - 17 = 373 and y 36, which is window pixel (2238, 864) with y counted
  // down.
  EXPECT_EQ(e->ui().hit_test(scene(), {(390 - 17) * 6.f, 1080 - 36 * 6.f}), &up);
  // Here x is 303, where the button would be if the canvas were still 320 wide. Up really covers x
  // 358 … 388, so nothing is hit.
  EXPECT_EQ(e->ui().hit_test(scene(), {(320 - 17) * 6.f, 1080 - 36 * 6.f}), nullptr);
}
