// A game controller on the UI: a focus over the menu's buttons, moved with the d-pad, pressed
// with A; during play its buttons stand for the keys of the action controls.
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_test_support.hpp"

using namespace uitest;
using eng::Key;
using eng::PadButton;

namespace {

// A button at a canvas point (the canvas is 320 × 180 units, centred anchors).
eng::GameObject& button(eng::Scene& s, eng::GameObject& canvas, const std::string& name, eng::Vec2 at,
                        bool act_on_press = false) {
  eng::GameObject& o = element(s, canvas, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, at, {30, 16}});
  o.add_component<PointerProbe>();
  eng::Button& b = o.add_component<eng::Button>();
  b.add_on_click(o, "PointerProbe", "Hit");
  b.act_on_press = act_on_press;
  return o;
}

void pad(eng::Engine& e, PadButton b) {
  e.input().pad_event(b, true);
  e.frame(frame_time);
  e.input().pad_event(b, false);
  e.frame(frame_time);
}

int hits(eng::GameObject& o) { return o.get_component<PointerProbe>()->hits; }

struct Menu {
  std::unique_ptr<eng::Engine> e = make_engine();
  eng::Scene& s = *e->scene();
  eng::GameObject& canvas = make_canvas(s);
  //        top
  //  left  mid  right
  //       bottom
  eng::GameObject& top = button(s, canvas, "Top", {0, 50});
  eng::GameObject& left = button(s, canvas, "Left", {-100, 0});
  eng::GameObject& mid = button(s, canvas, "Mid", {0, 0});
  eng::GameObject& right = button(s, canvas, "Right", {100, 0});
  eng::GameObject& bottom = button(s, canvas, "Bottom", {0, -50});
};

}  // namespace

TEST(PadFocus, FirstUseShowsTheFocusThenTheDpadMovesItToTheNearestButtonThatWay) {
  Menu m;
  m.e->frame(frame_time);
  EXPECT_EQ(m.e->ui().focus(), nullptr) << "no focus shows before a pad is used";
  pad(*m.e, PadButton::down);
  ASSERT_EQ(m.e->ui().focus(), &m.top) << "it starts top-left, without moving";
  struct Step {
    PadButton dir;
    eng::GameObject* to;
  } steps[] = {{PadButton::down, &m.mid},   {PadButton::left, &m.left},   {PadButton::left, &m.left},
               {PadButton::right, &m.mid},  {PadButton::right, &m.right}, {PadButton::down, &m.bottom},
               {PadButton::down, &m.bottom}, {PadButton::up, &m.mid}};
  for (const Step& st : steps) {
    pad(*m.e, st.dir);
    EXPECT_EQ(m.e->ui().focus(), st.to) << "after a move to " << static_cast<int>(st.dir) << " expected "
                                        << st.to->name();
  }
  // A hidden button is passed over.
  m.bottom.set_active(false);
  pad(*m.e, PadButton::down);
  EXPECT_EQ(m.e->ui().focus(), &m.mid);
}

TEST(PadFocus, APressesTheFocusedButtonAndClicksOnTheReleaseAndATapHidesTheFocus) {
  Menu m;
  pad(*m.e, PadButton::a);  // the first A only shows the focus
  ASSERT_EQ(m.e->ui().focus(), &m.top);
  EXPECT_EQ(hits(m.top), 0);
  journal.clear();
  m.e->input().pad_event(PadButton::a, true);
  m.e->frame(frame_time);
  EXPECT_EQ(journal, (std::vector<std::string>{"Top:down"})) << "a menu button acts on the release";
  m.e->input().pad_event(PadButton::a, false);
  m.e->frame(frame_time);
  EXPECT_EQ(journal, (std::vector<std::string>{"Top:down", "Top:up", "Top:click", "Top:Hit"}));

  // A greyed button takes neither the focus nor A.
  m.mid.get_component<eng::Button>()->set_interactable(false);
  pad(*m.e, PadButton::down);
  EXPECT_EQ(m.e->ui().focus(), &m.bottom) << "the greyed one is passed over";

  tap(*m.e, px(160 + 100, 90));
  EXPECT_EQ(hits(m.right), 1);
  EXPECT_EQ(m.e->ui().focus(), nullptr) << "back to the screen: the focus hides";
}

TEST(PadFocus, TheFocusStartsOnTheEnterButtonAndSkipsButtonsUnderAPanel) {
  Menu m;
  m.bottom.get_component<eng::Button>()->add_key("enter");
  pad(*m.e, PadButton::right);
  EXPECT_EQ(m.e->ui().focus(), &m.bottom) << "the screen's main action first";

  // A panel over the right half: its buttons are out of reach, as they are for a tap.
  eng::GameObject& panel = element(m.s, m.canvas, "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {80, 180}});
  panel.get_component<eng::Image>()->raycast_target = true;
  pad(*m.e, PadButton::up);
  pad(*m.e, PadButton::right);
  EXPECT_EQ(m.e->ui().focus(), &m.mid) << "Right is under the panel";
}

TEST(PadFocus, BAndStartActAsEscapeInMenusAndThePadActsAsKeysWhileActionControlsShow) {
  Menu m;
  eng::GameObject& back = button(m.s, m.canvas, "Back", {-140, 80});
  back.get_component<eng::Button>()->add_key("escape");
  m.e->input().bind_pad_key(PadButton::a, Key::space);
  m.e->input().bind_pad_key(PadButton::b, Key::s);
  pad(*m.e, PadButton::b);
  EXPECT_EQ(hits(back), 1) << "B goes back in a menu";
  pad(*m.e, PadButton::start);
  EXPECT_EQ(hits(back), 2);

  // The run's controls on screen: A is the jump key, B the slide key; no focus.
  eng::GameObject& jump = button(m.s, m.canvas, "Jump", {120, -70}, /*act_on_press=*/true);
  jump.get_component<eng::Button>()->add_key("space");
  journal.clear();
  m.e->input().pad_event(PadButton::a, true);
  m.e->frame(frame_time);
  EXPECT_TRUE(m.e->input().key(Key::space)) << "held while A is held";
  EXPECT_EQ(hits(jump), 1) << "the action acts on the press";
  m.e->input().pad_event(PadButton::a, false);
  m.e->frame(frame_time);
  EXPECT_FALSE(m.e->input().key(Key::space));
  EXPECT_EQ(m.e->ui().focus(), nullptr);
  for (eng::GameObject* o : {&m.top, &m.mid, &m.left, &m.right, &m.bottom}) EXPECT_EQ(hits(*o), 0) << o->name();
  m.e->input().pad_event(PadButton::b, true);
  m.e->frame(frame_time);
  EXPECT_TRUE(m.e->input().key(Key::s));
  EXPECT_FALSE(m.e->input().key(Key::escape)) << "B slides in a run, it does not go back";
  // The run ends while B is held: its key is let go with the button all the same.
  jump.set_active(false);
  m.e->input().pad_event(PadButton::b, false);
  m.e->frame(frame_time);
  EXPECT_FALSE(m.e->input().key(Key::s));
  EXPECT_EQ(hits(back), 2);
}
