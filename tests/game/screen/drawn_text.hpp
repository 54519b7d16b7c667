#pragma once
// The width on screen of a Text as the UI paints it: rasterised at its canvas's scale in DejaVu
// Sans (Bold) from the built content, then stretched with its element. Needs TTF_Init.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace gametest {

inline float drawn_width(eng::GameObject& label) {
  const auto& t = *label.get_component<eng::Text>();
  const auto& rt = *label.get_component<eng::RectTransform>();
  const eng::Canvas& canvas = *rt.canvas();
  const int pixels = static_cast<int>(std::lround(t.font_size * canvas.scale()));
  const std::string font =
      std::string(VOSKARI_CONTENT_DIR) + "/fonts/" + (t.bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
  TTF_Font* f = TTF_OpenFont(font.c_str(), pixels);
  EXPECT_NE(f, nullptr) << font << ": " << TTF_GetError();
  int w = 0, h = 0;
  if (f) {
    TTF_SizeUTF8(f, t.text.c_str(), &w, &h);
    TTF_CloseFont(f);
  }
  return static_cast<float>(w) * rt.node(canvas.frame()).space.scale.x;
}

}  // namespace gametest
