/*
 * Shows a failure message in a plain SDL window, apart from the engine, and stays in its own event
 * loop until the user or --seconds ends it. The video and font libraries are held by guard
 * objects, while the fonts, window and renderer are released by hand on both ways out. If a font,
 * the window or the renderer cannot be had, the text goes to SDL's message box instead, wrapped
 * beforehand by wrap_lines.
 */
#include "app/error_window.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <sstream>
#include <vector>

namespace voskari {

// Fills each line greedily: 'aa bb cc' at 5 columns gives 'aa bb' and 'cc'. Line breaks in the
// message are kept, blank lines included, but runs of spaces shrink to one because words are read
// with >>.
std::string wrap_lines(const std::string& message, size_t columns) {
  // With 0 columns the cutting loop below would erase nothing and never end.
  if (columns == 0) columns = 1;
  std::string out;
  std::istringstream in(message);
  std::string paragraph;
  while (std::getline(in, paragraph)) {
    std::string line;
    std::istringstream words(paragraph);
    std::string word;
    while (words >> word) {
      while (word.size() > columns) {  // a long path: cut it, it stays readable
        if (!line.empty()) out += line + '\n', line.clear();
        // At 3 columns 'abcdefg' becomes 'abc' and 'def', and the remaining 'g' goes on as an
        // ordinary word that later words can join.
        out += word.substr(0, columns) + '\n';
        word.erase(0, columns);
      }
      if (line.empty()) {
        line = word;
      } else if (line.size() + 1 + word.size() <= columns) {
        line += ' ' + word;
      } else {
        out += line + '\n';
        line = word;
      }
    }
    out += line + '\n';
  }
  if (!out.empty()) out.pop_back();
  return out;
}

namespace {

// The content folder's font is tried before the system's. The error_code overload makes an
// unreadable place count as no font instead of throwing, and an empty path means none was found.
std::filesystem::path find_font(const Options& o) {
  std::vector<std::filesystem::path> places;
  places.push_back(o.content_dir.value_or(VOSKARI_CONTENT_DIR) / "fonts" / "DejaVuSans.ttf");
  places.emplace_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  std::error_code ec;
  for (const auto& p : places)
    if (std::filesystem::is_regular_file(p, ec)) return p;
  return {};
}

// Quits the subsystem only if starting it worked, so each successful start is matched by one quit.
// Declared before Fonts in the caller, it is destroyed after it.
struct Video {
  bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  ~Video() {
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

struct Fonts {
  bool ok = TTF_Init() == 0;
  ~Fonts() {
    if (ok) TTF_Quit();
  }
};

// Moves y down by the height of the wrapped text, so that the next call draws below it. If the
// text cannot be rendered, y stays where it was.
void draw_text(SDL_Renderer* r, TTF_Font* font, const std::string& text, SDL_Color colour, int x, int& y, int width) {
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour, static_cast<Uint32>(width));
  if (!s) return;
  if (SDL_Texture* t = SDL_CreateTextureFromSurface(r, s)) {
    const SDL_Rect at{x, y, s->w, s->h};
    SDL_RenderCopy(r, t, nullptr, &at);
    SDL_DestroyTexture(t);
  }
  y += s->h;
  SDL_FreeSurface(s);
}

}  // namespace

void show_error_window(const Options& o, const std::string& title, const std::string& message) {
  Video video;
  if (!video.ok) return;
  // A driver that draws nowhere (no display; tests) would leave the window waiting unseen.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) return;
  const std::string shown = wrap_lines(message, 90);  // the message box does not wrap
  Fonts fonts;
  const auto font_path = find_font(o);
  TTF_Font* body = fonts.ok && !font_path.empty() ? TTF_OpenFont(font_path.c_str(), 18) : nullptr;
  TTF_Font* head = fonts.ok && !font_path.empty() ? TTF_OpenFont(font_path.c_str(), 26) : nullptr;
  SDL_Window* w = SDL_CreateWindow(("Voskari: " + title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   o.window_width, o.window_height, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  // Any of the four may be null here, so each is tested before it is released.
  if (!r || !body || !head) {
    if (r) SDL_DestroyRenderer(r);
    if (w) SDL_DestroyWindow(w);
    if (body) TTF_CloseFont(body);
    if (head) TTF_CloseFont(head);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, ("Voskari: " + title).c_str(), shown.c_str(), nullptr);
    return;
  }
  const Uint64 start = SDL_GetTicks64();
  bool open = true;
  while (open) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) open = false;
      if (e.type == SDL_KEYDOWN && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_RETURN)) open = false;
    }
    // The size is read again for each frame, so the text wraps anew when the window is resized.
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(r, &width, &height);
    SDL_SetRenderDrawColor(r, 34, 40, 52, 255);
    SDL_RenderClear(r);
    const int margin = std::max(16, width / 20);
    int y = margin;
    draw_text(r, head, "Voskari cannot start: " + title, SDL_Color{255, 196, 120, 255}, margin, y, width - 2 * margin);
    y += 16;
    draw_text(r, body, message, SDL_Color{235, 235, 235, 255}, margin, y, width - 2 * margin);
    y += 24;
    draw_text(r, body, "Nothing in your save was changed. Fix or restore the file named above and start again.",
              SDL_Color{170, 210, 170, 255}, margin, y, width - 2 * margin);
    y += 8;
    draw_text(r, body, "Press Escape or Enter, or close this window, to quit.", SDL_Color{170, 170, 170, 255}, margin, y,
              width - 2 * margin);
    const bool done = o.seconds && static_cast<double>(SDL_GetTicks64() - start) / 1000.0 >= *o.seconds;
    if (done && o.screenshot) {
      // The pixels are read before the present below, because the back buffer's content is not
      // defined after it.
      if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24)) {
        if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) != 0 ||
            IMG_SavePNG(s, o.screenshot->c_str()) != 0)
          std::cerr << "voskari: cannot write the screenshot: " << SDL_GetError() << "\n";
        SDL_FreeSurface(s);
      }
    }
    SDL_RenderPresent(r);
    if (done) break;
    SDL_Delay(30);
  }
  // The fonts must be closed before the Fonts guard runs TTF_Quit on return.
  TTF_CloseFont(body);
  TTF_CloseFont(head);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
}

}  // namespace voskari
