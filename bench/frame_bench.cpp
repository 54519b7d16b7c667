// Frame costs: one frame of the run scene, one frame of 1,000 bodies, and a 10-minute headless run.
// Targets: the 1,000-body frame well under 1 ms on one core; the headless run at least 1,000× faster
// than real time (see the "speedup" counter).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/content.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/register_engine.hpp"
#include "game/register_game.hpp"
#include "bench/bench_dump.hpp"

namespace {

constexpr double game_fps = 60;
constexpr int64_t ten_minutes_of_frames = 36000;

std::unique_ptr<eng::Engine> make_engine() {
  eng::EngineOptions o;
  o.content_dir = VOSKARI_CONTENT_DIR_BENCH;  // the built content; the save store stays in memory
  auto e = std::make_unique<eng::Runtime>(o);
  eng::register_engine_classes(e->classes());
  game::register_game_classes(e->classes());
  return e;
}

// Loads the run scene and lets the hero run, as the start button would: through the field table, so
// the benchmark needs nothing from the game's headers. Empty string on success, else why not.
std::string start_game(eng::Engine& e) {
  if (!e.content().has_scene("Game")) return "the content has no Game scene yet";
  try {
    e.load_scene("Game");
  } catch (const eng::DataError& err) {
    return "the Game scene does not load: " + err.what();
  }
  if (eng::GameObject* hero = e.scene()->find_any("Character"))
    if (eng::Component* c = hero->get_component("PlatformerCharacter2D"))
      if (const eng::FieldInfo* f = c->class_info().field("StartRun"); f && f->load) {
        eng::LoadContext ctx;
        ctx.engine = &e;
        ctx.scene = e.scene();
        ctx.file = "frame_bench";
        try {
          f->load(*c, nlohmann::json(true), ctx);
        } catch (const eng::DataError& err) {
          return "cannot start the run: " + err.what();
        }
      }
  return {};
}

void BM_GameFrame(benchmark::State& state) {
  auto e = make_engine();
  if (std::string why = start_game(*e); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  for (int i = 0; i < 120; ++i) e->frame(1 / game_fps);  // past start-up
  bench::dump_for_comparison(*e, "GameFrame");
  for (auto _ : state) e->frame(1 / game_fps);
  state.counters["objects"] = static_cast<double>(e->scene()->objects().size());
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

// Keeps its body moving so the world never sleeps: a solid box sways, a trigger glides across them.
class Sway : public eng::Component {
  ENG_COMPONENT(Sway)
 public:
  float phase = 0;
  void awake() override { body_ = object().get_component<eng::Rigidbody2D>(); }
  void fixed_update() override {
    const eng::Vec2 v = body_->velocity();
    body_->set_velocity({30.f * std::sin(static_cast<float>(time().time) * 2.f + phase), v.y});
  }

 private:
  eng::Rigidbody2D* body_ = nullptr;
};
ENG_DESCRIBE(Sway) { c.field("phase", &Sway::phase); }

// 1,000 dynamic 10-unit boxes on the ground, every other one a trigger (without gravity, at the
// same height), all swaying so none sleeps; one frame of exactly one physics step per iteration.
// The argument is the spacing: at 12 units every trigger is always inside a neighbour (the worst
// case), at 40 they meet now and then.
void BM_ThousandBodiesFrame(benchmark::State& state) {
  constexpr int bodies = 1000;
  const float spacing = static_cast<float>(state.range(0));
  auto e = make_engine();
  e->set_scene(std::make_unique<eng::Scene>(*e, "Stress"));
  eng::Scene& s = *e->scene();
  eng::GameObject& ground = s.create_object("Ground");
  ground.set_position({0, -10});
  ground.add_component<eng::BoxCollider2D>().set_size({bodies * spacing + 1000, 20});
  for (int i = 0; i < bodies; ++i) {
    const bool trigger = i % 2 == 1;
    eng::GameObject& o = s.create_object(trigger ? "Trigger" : "Box");
    o.set_position({(static_cast<float>(i) - bodies / 2.f) * spacing, 5.f});
    auto& rb = o.add_component<eng::Rigidbody2D>();
    rb.set_gravity_scale(trigger ? 0.f : 80.f);
    rb.set_constraints(eng::Constraints::freeze_rotation);
    auto& box = o.add_component<eng::BoxCollider2D>();
    box.set_size({10, 10});
    box.set_is_trigger(trigger);
    o.add_component<Sway>().phase = static_cast<float>(i) * 0.37f;
  }
  constexpr double step = eng::Time::fixed_delta;
  for (int i = 0; i < 100; ++i) e->frame(step);  // settled on the ground
  bench::dump_for_comparison(*e, "ThousandBodiesFrame" + std::to_string(state.range(0)));
  for (auto _ : state) e->frame(step);
  state.counters["bodies"] = bodies;
  state.counters["touching_pairs"] = static_cast<double>(s.physics().touching_pairs());
}
BENCHMARK(BM_ThousandBodiesFrame)->Arg(12)->Arg(40)->Unit(benchmark::kMicrosecond);

// The floor under the frame above: the same 1,000 boxes in a bare Box2D world, stepped directly
// with the engine's iterations, with no engine around it.
void BM_ThousandBodiesBox2DOnly(benchmark::State& state) {
  constexpr int bodies = 1000;
  const float spacing = static_cast<float>(state.range(0)) / eng::units_per_metre;
  const float size = 10.f / eng::units_per_metre;
  b2World world({0, -9.81f / eng::units_per_metre});
  b2BodyDef gd;
  gd.position.Set(0, -10.f / eng::units_per_metre);
  b2PolygonShape ground_shape;
  ground_shape.SetAsBox((bodies * spacing + 1000.f / eng::units_per_metre) / 2, 10.f / eng::units_per_metre);
  world.CreateBody(&gd)->CreateFixture(&ground_shape, 0);
  std::vector<b2Body*> list;
  for (int i = 0; i < bodies; ++i) {
    const bool trigger = i % 2 == 1;
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.position.Set((static_cast<float>(i) - bodies / 2.f) * spacing, size / 2);
    bd.gravityScale = trigger ? 0.f : 80.f;
    bd.fixedRotation = true;
    b2PolygonShape box;
    box.SetAsBox(size / 2, size / 2);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.density = 1;
    fd.isSensor = trigger;
    b2Body* b = world.CreateBody(&bd);
    b->CreateFixture(&fd);
    list.push_back(b);
  }
  float t = 0;
  auto step = [&] {
    t += static_cast<float>(eng::Time::fixed_delta);
    for (int i = 0; i < bodies; ++i) {
      const float vx = 30.f * std::sin(t * 2.f + static_cast<float>(i) * 0.37f) / eng::units_per_metre;
      list[static_cast<size_t>(i)]->SetLinearVelocity({vx, list[static_cast<size_t>(i)]->GetLinearVelocity().y});
    }
    world.Step(static_cast<float>(eng::Time::fixed_delta), 8, 3);
  };
  for (int i = 0; i < 100; ++i) step();
  for (auto _ : state) step();
}
BENCHMARK(BM_ThousandBodiesBox2DOnly)->Arg(12)->Arg(40)->Unit(benchmark::kMicrosecond);

// What `voskari --headless --seconds 600` does: load the run scene, start the run, 36,000 frames.
void BM_GameHeadlessTenMinutes(benchmark::State& state) {
  int64_t frames = 0;
  for (auto _ : state) {
    auto e = make_engine();
    if (std::string why = start_game(*e); !why.empty()) {
      state.SkipWithError(why.c_str());
      return;
    }
    for (int64_t i = 0; i < ten_minutes_of_frames; ++i) e->frame(1 / game_fps);
    frames += ten_minutes_of_frames;
    bench::dump_for_comparison(*e, "GameHeadlessTenMinutes");
    benchmark::DoNotOptimize(e->time().frame);
  }
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["speedup"] = benchmark::Counter(static_cast<double>(frames) / game_fps, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameHeadlessTenMinutes)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
