#include "app/watch.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/replay.hpp"
#include "engine/data/script.hpp"
#include "engine/render/camera.hpp"

namespace voskari {

namespace {

Options watch_options(const Options& game, const std::filesystem::path& replay) {
  Options o;
  o.content_dir = game.content_dir;
  o.window_width = game.window_width;
  o.window_height = game.window_height;
  o.replay = replay.string();
  o.scene = default_headless_scene;  // unused: the replay names its scene
  return o;
}

SDL_Vertex vertex(float x, float y, SDL_Color c) { return SDL_Vertex{{x, y}, c, {0, 0}}; }

void triangle(SDL_Renderer* r, float x0, float y0, float x1, float y1, float x2, float y2, SDL_Color c) {
  const std::array<SDL_Vertex, 3> v{vertex(x0, y0, c), vertex(x1, y1, c), vertex(x2, y2, c)};
  SDL_RenderGeometry(r, nullptr, v.data(), 3, nullptr, 0);
}

void box(SDL_Renderer* r, float x, float y, float w, float h, SDL_Color c) {
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  const SDL_FRect rect{x, y, w, h};
  SDL_RenderFillRectF(r, &rect);
}

// The course's ground line, in world units: the top of every section's ground.
constexpr float ground_height = 0;

// How long the end of a watched run shows, in game frames of real time, before the game comes back.
constexpr int end_frames = 90;

constexpr SDL_Color ink{16, 28, 48, 255};
constexpr SDL_Color face{184, 217, 255, 255};
constexpr SDL_Color lit{255, 214, 92, 255};

}  // namespace

std::unique_ptr<Watching> open_watching(const Options& game, const std::filesystem::path& replay,
                                        std::function<void(eng::Scene&)> render) {
  try {
    auto watch = std::make_unique<Watching>(game, replay);
    watch->session().engine().render = std::move(render);
    return watch;
  } catch (const eng::ReplayError& err) {
    std::cerr << "voskari: cannot watch the run: " << err.what() << "\n";
  } catch (const eng::DataError& err) {
    std::cerr << "voskari: cannot watch the run: bad data: " << err.what() << "\n";
  }
  return nullptr;
}

Watching::Watching(const Options& game, const std::filesystem::path& replay) : options_(watch_options(game, replay)) {
  session_ = std::make_unique<Session>(options_, /*audio_device=*/false);
  SDL_AddEventWatch(on_event, this);
}

Watching::~Watching() { SDL_DelEventWatch(on_event, this); }

int Watching::frames_for(int due) {
  if (session_->replay_done()) {
    // The end shows for a moment, then the game comes back where it was.
    over_frames_ += due;
    if (over_frames_ >= end_frames) leave_ = true;
    return 0;
  }
  if (paused_) return 0;
  return fast_ ? due * 2 : due;
}

SDL_Rect Watching::control_rect(Control c, int w, int h) const {
  const int side = std::max(24, std::min(w, h) / 12);
  const int gap = side / 4;
  const int i = c == Control::pause ? 0 : c == Control::speed ? 1 : 2;
  const int row = 3 * side + 2 * gap;
  // Just under the ground line, where the eye is on the run: on a wide window that is the foot of
  // the screen, between the run's own buttons; on an upright one the top of the deep strip of earth
  // under the course, not its foot far below the hero (nor the game-over panel at the run's end).
  const int foot = h - side - 2 * gap;
  const int top = ground_px_ >= 0 && w == ground_w_ && h == ground_h_ ? std::min(ground_px_ + 2 * gap, foot) : foot;
  return SDL_Rect{w / 2 - row / 2 + i * (side + gap), std::max(top, 0), side, side};
}

void Watching::find_ground(int w, int h) {
  if (ground_px_ >= 0 && w == ground_w_ && h == ground_h_) return;
  // Taken once for the window's size (the camera holds still through jumps, but the bar should not
  // move at all), from the watched run's camera, as soon as there is one.
  const eng::Scene* s = session_->engine().scene();
  const eng::Camera* cam = s ? eng::Camera::main(*s) : nullptr;
  if (!cam) return;
  const float y = cam->world_to_screen({cam->object().position().x, ground_height}, w, h).y;
  if (!std::isfinite(y)) return;
  // A ground line off the screen (a scene without the course's ground): the foot of the screen.
  ground_px_ = y > 0 && y < static_cast<float>(h) ? static_cast<int>(y) : h;
  ground_w_ = w;
  ground_h_ = h;
}

Watching::Control Watching::hit(float x, float y) const {
  for (Control c : {Control::pause, Control::speed, Control::leave}) {
    const SDL_Rect r = control_rect(c, last_w_, last_h_);
    if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return c;
  }
  return Control::none;
}

void Watching::press(Control c) {
  if (c == Control::pause) paused_ = !paused_;
  if (c == Control::speed) fast_ = !fast_;
  if (c == Control::leave) leave_ = true;
}

// Sees every event as it is queued; the watched run's own input is shut, so the controls are read
// here.
int Watching::on_event(void* self, SDL_Event* e) {
  auto* w = static_cast<Watching*>(self);
  switch (e->type) {
    case SDL_KEYDOWN:
      if (e->key.repeat) break;
      if (e->key.keysym.sym == SDLK_SPACE || e->key.keysym.sym == SDLK_p) w->press(Control::pause);
      if (e->key.keysym.sym == SDLK_TAB || e->key.keysym.sym == SDLK_2) w->press(Control::speed);
      if (e->key.keysym.sym == SDLK_ESCAPE || e->key.keysym.sym == SDLK_BACKSPACE) w->press(Control::leave);
      break;
    case SDL_MOUSEBUTTONDOWN: {
      if (e->button.which == SDL_TOUCH_MOUSEID || e->button.button != SDL_BUTTON_LEFT) break;
      // Window points to output pixels (they differ on HiDPI screens).
      float sx = 1, sy = 1;
      if (SDL_Window* win = SDL_GetWindowFromID(e->button.windowID)) {
        int pw = 0, ph = 0;
        SDL_GetWindowSize(win, &pw, &ph);
        if (pw > 0 && ph > 0) {
          sx = static_cast<float>(w->last_w_) / static_cast<float>(pw);
          sy = static_cast<float>(w->last_h_) / static_cast<float>(ph);
        }
      }
      w->press(w->hit(static_cast<float>(e->button.x) * sx, static_cast<float>(e->button.y) * sy));
      break;
    }
    case SDL_FINGERDOWN:
      w->press(w->hit(e->tfinger.x * static_cast<float>(w->last_w_), e->tfinger.y * static_cast<float>(w->last_h_)));
      break;
    default:
      break;
  }
  return 0;
}

void Watching::draw_bar(SDL_Renderer* r, int w, int h) const {
  const_cast<Watching*>(this)->last_w_ = w;
  const_cast<Watching*>(this)->last_h_ = h;
  const_cast<Watching*>(this)->find_ground(w, h);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  const SDL_Rect p = control_rect(Control::pause, w, h), s = control_rect(Control::speed, w, h),
                 l = control_rect(Control::leave, w, h);
  const float gap = static_cast<float>(p.h) / 4;
  // The run so far, under the controls.
  const auto frames = session_->replay_frames().value_or(1);
  const double done = frames > 0 ? std::clamp(static_cast<double>(session_->replay_progress()) / static_cast<double>(frames), 0.0, 1.0) : 1.0;
  const float bar_x = static_cast<float>(p.x), bar_w = static_cast<float>(l.x + l.w - p.x);
  const float bar_y = static_cast<float>(p.y + p.h) + gap / 2;
  box(r, static_cast<float>(p.x) - gap, static_cast<float>(p.y) - gap / 2, bar_w + 2 * gap, static_cast<float>(p.h) + 2 * gap,
      SDL_Color{0, 0, 0, 110});
  box(r, bar_x, bar_y, bar_w, gap / 2, SDL_Color{255, 255, 255, 70});
  box(r, bar_x, bar_y, bar_w * static_cast<float>(done), gap / 2, lit);
  for (const SDL_Rect& b : {p, s, l}) box(r, b.x, b.y, b.w, b.h, face);
  const float u = static_cast<float>(p.w) / 8;
  // Pause: two bars, or a play triangle while paused or over.
  if (paused_ || session_->replay_done())
    triangle(r, p.x + 2.5f * u, p.y + 2 * u, p.x + 2.5f * u, p.y + 6 * u, p.x + 6 * u, p.y + 4 * u, ink);
  else {
    box(r, p.x + 2.2f * u, p.y + 2 * u, 1.3f * u, 4 * u, ink);
    box(r, p.x + 4.5f * u, p.y + 2 * u, 1.3f * u, 4 * u, ink);
  }
  // ×2: two triangles, lit while on.
  const SDL_Color fast = fast_ ? SDL_Color{196, 96, 0, 255} : ink;
  triangle(r, s.x + 1.5f * u, s.y + 2 * u, s.x + 1.5f * u, s.y + 6 * u, s.x + 4 * u, s.y + 4 * u, fast);
  triangle(r, s.x + 4 * u, s.y + 2 * u, s.x + 4 * u, s.y + 6 * u, s.x + 6.5f * u, s.y + 4 * u, fast);
  // Leave: a cross of two thick strokes.
  SDL_SetRenderDrawColor(r, ink.r, ink.g, ink.b, ink.a);
  const float x0 = l.x + 2.2f * u, x1 = l.x + 5.8f * u, y0 = l.y + 2.2f * u, y1 = l.y + 5.8f * u;
  for (float o = -0.6f * u; o <= 0.6f * u; o += 0.5f) {
    SDL_RenderDrawLineF(r, x0 + o, y0, x1 + o, y1);
    SDL_RenderDrawLineF(r, x0 + o, y1, x1 + o, y0);
  }
}

}  // namespace voskari
