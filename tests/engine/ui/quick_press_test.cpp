// A press let go before the next game frame: on a slow drawn frame (a phone's browser under load,
// a window at a low frame rate) a quick tap, key or pad press and its release arrive in the same
// pump of events. The game frame that follows sees it pressed exactly once, and nothing stays held.
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/ui/ui_test_support.hpp"

using namespace uitest;
using eng::Key;
using eng::PadButton;

namespace {

int hits(eng::GameObject& o) { return o.get_component<PointerProbe>()->hits; }

eng::GameObject& button(eng::Scene& s, eng::GameObject& canvas, const std::string& name, eng::Vec2 at, bool act_on_press,
                        const char* key) {
  eng::GameObject& o = element(s, canvas, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, at, {30, 16}});
  o.add_component<PointerProbe>();
  eng::Button& b = o.add_component<eng::Button>();
  b.add_on_click(o, "PointerProbe", "Hit");
  b.act_on_press = act_on_press;
  if (key) b.add_key(key);
  return o;
}

// A screen with a menu button (Enter) and a back button (Escape); with `play`, also a jump button
// that acts on the press (Space, and A on the pad), as the run's controls do.
struct Screen {
  explicit Screen(bool play) {
    e->input().bind_pad_key(PadButton::a, Key::space);
    if (play) jump = &button(s, canvas, "Jump", {120, -70}, true, "space");
  }
  std::unique_ptr<eng::Engine> e = make_engine();
  eng::Scene& s = *e->scene();
  eng::GameObject& canvas = make_canvas(s);
  eng::GameObject& menu = button(s, canvas, "Menu", {0, 0}, false, "enter");
  eng::GameObject& back = button(s, canvas, "Back", {-140, 80}, false, "escape");
  eng::GameObject* jump = nullptr;
};

}  // namespace

TEST(QuickPress, PressedAndLetGoWithinOneFrameActsOnceAndLeavesNothingHeld) {
  struct Case {
    const char* what;
    bool play;
    const char* target;  // the button that acts
    std::function<void(Screen&)> press_and_release;
  };
  const auto key = [](Key k) {
    return [k](Screen& sc) {
      sc.e->input().key_event(k, true);
      sc.e->input().key_event(k, false);
    };
  };
  const auto pad = [](PadButton b) {
    return [b](Screen& sc) {
      sc.e->input().pad_event(b, true);
      sc.e->input().pad_event(b, false);
    };
  };
  const auto finger = [](eng::Vec2 at) {
    return [at](Screen& sc) {
      pointer(*sc.e, eng::PointerEvent::Kind::down, at, 1);
      pointer(*sc.e, eng::PointerEvent::Kind::up, at, 1);
    };
  };
  const Case cases[] = {
      {"a tap on jump", true, "Jump", finger(px(160 + 120, 90 - 70))},
      {"a tap on a menu button", false, "Menu", finger(px(160, 90))},
      {"Space, jump's key", true, "Jump", key(Key::space)},
      {"Enter on a menu", false, "Menu", key(Key::enter)},
      {"A on the pad during play", true, "Jump", pad(PadButton::a)},
      {"B on the pad in a menu", false, "Back", pad(PadButton::b)},
      {"Start on the pad in a menu", false, "Back", pad(PadButton::start)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen sc(c.play);
    sc.e->frame(frame_time);
    eng::GameObject& target = *sc.s.find_path("Canvas/" + std::string(c.target));
    for (int press = 1; press <= 2; ++press) {
      c.press_and_release(sc);
      journal.clear();
      sc.e->frame(frame_time);
      EXPECT_EQ(hits(target), press) << "press " << press << " acts in the frame after it";
      const std::string t = c.target;
      // The run's controls act on the press, a menu's buttons on the release.
      const std::vector<std::string> once = &target == sc.jump
                                                ? std::vector<std::string>{t + ":down", t + ":Hit", t + ":up", t + ":click"}
                                                : std::vector<std::string>{t + ":down", t + ":up", t + ":click", t + ":Hit"};
      EXPECT_EQ(journal, once) << "press " << press << ": pressed once, then up";
      for (Key k : {Key::space, Key::enter, Key::escape}) EXPECT_FALSE(sc.e->input().key(k)) << "a key left held";
      sc.e->frame(frame_time);
      sc.e->frame(frame_time);
      EXPECT_EQ(hits(target), press) << "nothing more in the frames after";
    }
    for (const char* other : {"Jump", "Menu", "Back"}) {
      if (eng::GameObject* o = sc.s.find_path("Canvas/" + std::string(other)); o && other != std::string(c.target)) {
        EXPECT_EQ(hits(*o), 0) << other;
      }
    }
  }
}

TEST(QuickPress, APadButtonHeldOverFramesStillHoldsItsKeyUntilLetGo) {
  Screen sc(/*play=*/true);
  sc.e->frame(frame_time);
  sc.e->input().pad_event(PadButton::a, true);
  for (int i = 0; i < 3; ++i) {
    sc.e->frame(frame_time);
    EXPECT_TRUE(sc.e->input().key(Key::space)) << "frame " << i;
  }
  EXPECT_EQ(hits(*sc.jump), 1);
  // Let go and pressed again before the next frame: a release, then a new press.
  sc.e->input().pad_event(PadButton::a, false);
  sc.e->input().pad_event(PadButton::a, true);
  sc.e->frame(frame_time);
  EXPECT_EQ(hits(*sc.jump), 2);
  EXPECT_TRUE(sc.e->input().key(Key::space));
  sc.e->input().pad_event(PadButton::a, false);
  sc.e->frame(frame_time);
  EXPECT_FALSE(sc.e->input().key(Key::space));
  EXPECT_EQ(hits(*sc.jump), 2);
}
