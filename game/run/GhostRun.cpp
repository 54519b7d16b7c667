#include "game/run/GhostRun.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/replay.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/world/chase/LvlManager.hpp"

namespace game {

namespace {
// A track point that rises or falls less than this is on the ground (units per point).
constexpr int ground_step = 2;
// The mark's centre above the hero's centre at the end, so that its pole stands on the ground.
constexpr float mark_rise = 12;
// The mark stands at the height the hero had this far (units) before the furthest point: on the
// course, also for a run that ended in a pit.
constexpr int mark_reach = 150;
}  // namespace

ENG_DESCRIBE(GhostRun) {
  c.field("Hero", &GhostRun::Hero);
  c.field("Mark", &GhostRun::Mark);
}

void GhostRun::start() {
  on_ = engine().prefs().get(keys::GhostOn) == 1;
  const eng::EngineOptions& o = engine().options();
  const std::filesystem::path folder = eng::replay_folder(o.save_dir);
  std::error_code ec;
  if (!folder.empty() && std::filesystem::exists(folder / eng::best_replay_name, ec)) {
    try {
      eng::Replay best = eng::load_replay(folder / eng::best_replay_name);
      // Only a best run of the same start lays the same course beside this one.
      if (best.seed == o.seed && best.scene == scene().name() && best.content == eng::content_hash(o.content_dir)) {
        track_ = std::move(best.track);
        every_ = best.track_every;
        course_ = std::move(best.course);
        course_known_ = best.course_known();
      }
    } catch (const eng::ReplayError&) {
      // a best run that cannot be read has no ghost; the next best run replaces it
    }
  }
  if (eng::GameObject* m = Mark.get(); m && !track_.empty()) {
    // Where the best run got furthest.
    int far = track_[0][0];
    for (const auto& p : track_) far = std::max(far, p[0]);
    for (const auto& p : track_)
      if (p[0] >= far - mark_reach) {
        m->set_position({static_cast<float>(far), static_cast<float>(p[1]) + mark_rise});
        break;
      }
  }
  if (eng::GameObject* o = scene().find_with_tag(tags::LvlManager)) manager_ = o->get_component<LvlManager>();
  show(false, on_ && !track_.empty());
}

void GhostRun::SetShown(bool on) {
  on_ = on;
  if (parted_) return;
  show(on_ && running_ && !ended_ && !track_.empty(), on_ && !track_.empty());
}

void GhostRun::follow_course() {
  const LvlManager* m = manager_.get();
  if (!m || !course_known_) return;
  const std::vector<LvlManager::Laid>& laid = m->course();
  // A section past the best run's last one is not a parting: the best run ended before it.
  for (; compared_ < laid.size() && compared_ < course_.size(); ++compared_) {
    const eng::ReplaySection& best = course_[compared_];
    if (best.name != laid[compared_].name || best.x != static_cast<int>(std::lround(laid[compared_].x))) {
      parted_ = true;
      show(false, false);
      return;
    }
  }
}

void GhostRun::show(bool ghost, bool mark) {
  if (auto* sr = object().get_component<eng::SpriteRenderer>()) sr->set_enabled(ghost);
  if (eng::GameObject* m = Mark.get(); m && m->active_self() != mark) m->set_active(mark);
}

void GhostRun::update() {
  if (track_.empty() || parted_) return;
  follow_course();
  if (parted_ || ended_) return;
  if (!running_) {
    const PlatformerCharacter2D* hero = Hero.get();
    if (!hero || !hero->StartRun) return;
    running_ = true;
    started_at_ = time().time;
    show(on_, on_);
    if (auto* a = object().get_component<eng::Animator>()) a->set_bool("StartRun", true);
  }
  const double u = (time().time - started_at_) / every_;
  const size_t i = static_cast<size_t>(std::max(0.0, std::floor(u)));
  if (i + 1 >= track_.size()) {
    ended_ = true;  // the best run ends here: its mark stays
    show(false, on_);
    return;
  }
  const float f = static_cast<float>(u - static_cast<double>(i));
  const std::array<int, 2>& a = track_[i];
  const std::array<int, 2>& b = track_[i + 1];
  object().set_position({static_cast<float>(a[0]) + f * static_cast<float>(b[0] - a[0]),
                         static_cast<float>(a[1]) + f * static_cast<float>(b[1] - a[1])});
  if (auto* anim = object().get_component<eng::Animator>()) anim->set_bool("Ground", std::abs(b[1] - a[1]) < ground_step);
}

}  // namespace game
