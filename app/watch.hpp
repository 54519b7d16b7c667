#pragma once
// Watching a kept run in the window: the run's replay plays in an engine of its own (a fresh
// store in memory, so watching never changes the save), shown in the window in place of the game,
// with a bar of controls just under the course's ground line: pause, ×2 and leave (also Space, Tab
// and Escape).
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/cli.hpp"
#include "app/session.hpp"

namespace voskari {

class Watching;

// Opens the kept run asked for with Watch, drawn through `render`; one that cannot be played here
// (another content, a newer format, damaged) is refused with a line on standard error saying why,
// and the game plays on: null then.
std::unique_ptr<Watching> open_watching(const Options& game, const std::filesystem::path& replay,
                                        std::function<void(eng::Scene&)> render);

class Watching {
 public:
  // Reads the replay and starts it (ReplayError for one that cannot be played here, DataError).
  Watching(const Options& game, const std::filesystem::path& replay);
  ~Watching();
  Watching(const Watching&) = delete;
  Watching& operator=(const Watching&) = delete;

  Session& session() { return *session_; }
  // Game frames to run for `due` frames of real time: none while paused or once the run is over
  // (a moment after which it leaves by itself), twice as many at ×2.
  int frames_for(int due);
  bool leave() const { return leave_; }
  void pause() { paused_ = true; }
  // Draws the bar over the drawn frame, in output pixels.
  void draw_bar(SDL_Renderer* r, int w, int h) const;

 private:
  enum class Control { none, pause, speed, leave };
  static int on_event(void* self, SDL_Event* e);
  void press(Control c);
  Control hit(float x, float y) const;  // in output pixels
  SDL_Rect control_rect(Control c, int w, int h) const;
  void find_ground(int w, int h);

  Options options_;
  std::unique_ptr<Session> session_;
  bool paused_ = false;
  bool fast_ = false;
  bool leave_ = false;
  int over_frames_ = 0;
  int last_w_ = 0, last_h_ = 0;  // the output size the bar was last drawn at
  int ground_px_ = -1;            // the ground line's height on screen at that size; -1: not yet
  int ground_w_ = 0, ground_h_ = 0;
};

}  // namespace voskari
