#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/engine/ui/ui_test_support.hpp"

using namespace uitest;
using eng::UiRect;
using eng::Vec2;

namespace {

void expect_rect(const UiRect& got, const UiRect& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3) << what;
  EXPECT_NEAR(got.w, want.w, 1e-3) << what;
  EXPECT_NEAR(got.h, want.h, 1e-3) << what;
}

struct LayoutCase {
  const char* what;
  Layout layout;
  UiRect in_320x180;
};

const LayoutCase layout_cases[] = {
    {"centred, fixed size", {}, {150, 80, 20, 20}},
    {"jump button: bottom-right anchor, offset",
     {{1, 0}, {1, 0}, {-17, 36}, {30, 30}, {0.5f, 0.5f}},
     {288, 21, 30, 30}},
    {"dash button: bottom-left anchor, pivot at its corner",
     {{0, 0}, {0, 0}, {20, 0}, {40, 20}, {0, 0}},
     {20, 0, 40, 20}},
    {"stretched over the parent", {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}}, {0, 0, 320, 180}},
    {"stretched with an inset (negative size)", {{0, 0}, {1, 1}, {0, 0}, {-20, -10}, {0.5f, 0.5f}}, {10, 5, 300, 170}},
    {"top bar: stretched across, pivot on its top edge",
     {{0, 1}, {1, 1}, {0, -5}, {0, 20}, {0.5f, 1}},
     {0, 155, 320, 20}},
    {"top-right corner with pivot top-right", {{1, 1}, {1, 1}, {-4, -4}, {16, 16}, {1, 1}}, {300, 160, 16, 16}},
    {"pivot off-centre moves the rect, not the anchor",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10}, {0.25f, 1}},
     {155, 80, 20, 10}},
};

}  // namespace

TEST(RectTransformLayout, AnchorsPivotsAndPositionsInsideTheParent) {
  auto e = make_engine();
  eng::GameObject& o = e->scene()->create_object("E");
  for (const LayoutCase& c : layout_cases) {
    expect_rect(place(o, c.layout).layout_in({0, 0, 320, 180}), c.in_320x180, c.what);
    // The same rule inside an offset parent: everything shifts with it.
    const UiRect r = c.in_320x180;
    expect_rect(place(o, c.layout).layout_in({100, 50, 320, 180}), {r.x + 100, r.y + 50, r.w, r.h}, c.what);
  }
}

TEST(RectTransformLayout, CanvasFitsTheReferenceAreaAndReachesTheRealEdges) {
  struct Screen {
    int w, h;
    float scale;
    Vec2 canvas;
  } screens[] = {
      {1280, 720, 4, {320, 180}},     // 16:9: the reference exactly
      {2340, 1080, 6, {390, 180}},    // 19.5:9 phone: wider canvas, same height
      {1024, 768, 3.2f, {320, 240}},  // 4:3 tablet: taller canvas, same width
  };
  auto e = make_engine();
  eng::Scene& s = *e->scene();
  eng::GameObject& canvas = make_canvas(s);
  eng::RectTransform& jump = place(s.create_object("Up", &canvas), {{1, 0}, {1, 0}, {-17, 36}, {30, 30}});
  eng::RectTransform& dash = place(s.create_object("Dash", &canvas), {{0, 0}, {0, 0}, {20, 0}, {40, 20}, {0, 0}});
  for (const Screen& sc : screens) {
    const std::string what = std::to_string(sc.w) + "x" + std::to_string(sc.h);
    const eng::CanvasFrame f = canvas.get_component<eng::Canvas>()->frame(sc.w, sc.h);
    EXPECT_NEAR(f.scale, sc.scale, 1e-4) << what;
    EXPECT_NEAR(f.size.x, sc.canvas.x, 1e-3) << what;
    EXPECT_NEAR(f.size.y, sc.canvas.y, 1e-3) << what;
    // Anchored to the right edge: it follows the real right edge of the screen.
    expect_rect(jump.rect(sc.w, sc.h), {sc.canvas.x - 32, 21, 30, 30}, what + " jump");
    expect_rect(dash.rect(sc.w, sc.h), {20, 0, 40, 20}, what + " dash");
    // In window pixels: top-left corner, y down.
    const UiRect p = jump.screen_rect(sc.w, sc.h);
    expect_rect(p, {(sc.canvas.x - 32) * sc.scale, sc.h - 51 * sc.scale, 30 * sc.scale, 30 * sc.scale},
                what + " jump in pixels");
  }
}

TEST(RectTransformLayout, NearestAncestorRectIsTheParentAndScaleActsAboutThePivot) {
  auto e = make_engine();
  eng::Scene& s = *e->scene();
  eng::GameObject& canvas = make_canvas(s);
  // A panel inset 10 units, a grouping object without a rect, and a button in the panel's corner.
  eng::GameObject& panel = s.create_object("Panel", &canvas);
  place(panel, {{0, 0}, {1, 1}, {0, 0}, {-20, -20}});
  eng::GameObject& group = s.create_object("Group", &panel);
  eng::RectTransform& close = place(s.create_object("Close", &group), {{1, 1}, {1, 1}, {0, 0}, {10, 10}, {1, 1}});
  expect_rect(close.rect(), {300, 160, 10, 10}, "through a group without a rect");

  // The panel pops up from its centre at half size: the child shrinks toward that centre.
  panel.set_local_scale({0.5f, 0.5f});
  expect_rect(panel.get_component<eng::RectTransform>()->rect(), {85, 50, 150, 80}, "scaled panel");
  expect_rect(close.rect(), {230, 125, 5, 5}, "child of the scaled panel");

  // Setters used by the layout code take effect at once.
  panel.set_local_scale({1, 1});
  close.set_anchor_min({0, 0});
  close.set_anchor_max({0, 0});
  close.set_anchored_position({5, 5});
  expect_rect(close.rect(), {5, 5, 10, 10}, "moved by the setters");

  // The canvas object's own rect is the whole canvas; no canvas at all lays out on 320 × 180.
  eng::GameObject& loose = s.create_object("Loose");
  expect_rect(place(loose, {}).rect(), {150, 80, 20, 20}, "no canvas");
}

TEST(RectTransformLayout, DumpShowsTheComputedRect) {
  auto e = make_engine();
  eng::Scene& s = *e->scene();
  eng::GameObject& canvas = make_canvas(s);
  eng::RectTransform& rt = place(s.create_object("Up", &canvas), {{1, 0}, {1, 0}, {-17, 36}, {30, 30}});
  const eng::FieldInfo* f = rt.class_info().field("rect");
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->load) << "read-only";
  nlohmann::json out;
  f->dump(rt, out);
  EXPECT_EQ(out, nlohmann::json::parse("[288, 21, 30, 30]"));
  e->ui().set_screen_size(2340, 1080);
  f->dump(rt, out);
  EXPECT_EQ(out, nlohmann::json::parse("[358, 21, 30, 30]"));
}
