// The fight's sounds: casting and the fireball, explosions, hits and deaths of enemies, the
// shield, coins and the spring; then two loops, the arena's fight music and the dark stretch's.
#include <algorithm>

#include "music_parts.h"
#include "sounds.h"

namespace sfx {

namespace {
// Band-passed noise with its own envelope and sweeping centre, mixed in from `start`.
void add_noise_sweep(buffer& b, double start, double length, double from_hz, double to_hz, double q, double gain,
                     uint32_t seed) {
  noise_source noise(seed);
  state_variable_filter bp;
  const int s0 = samples_for(start);
  const int n = samples_for(length);
  for (int i = 0; i < n && s0 + i < static_cast<int>(b.size()); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    const double u = t / length;
    const double env = env_ahr(t, length * 0.15, length * 0.35, length * 0.5);
    b[s0 + i] += static_cast<float>(gain * env) * bp.next(noise.next(), glide(from_hz, to_hz, u), q).band;
  }
}
}  // namespace

buffer make_cast() {
  // A rising shimmer: noise swept up under two quick pulse notes, the "swish" of a throw.
  buffer b(samples_for(0.28));
  add_noise_sweep(b, 0.0, 0.22, 900.0, 5200.0, 2.2, 1.0, 0xca57u);
  pulse_osc sq;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    const double hz = glide(note_hz(74), note_hz(86), std::min(1.0, t / 0.12));
    b[i] += static_cast<float>(0.22 * env_attack_decay(t, 0.004, 0.06)) * sq.next(hz, 0.25);
  }
  return finish_effect(b, 0.002, 0.03);
}

buffer make_fireball() {
  // A roaring whoosh: low noise opening up, a crackle on top and a falling growl.
  const double len = 0.55;
  buffer b(samples_for(len));
  add_noise_sweep(b, 0.0, len, 400.0, 1600.0, 0.9, 1.2, 0xf1e5u);
  noise_source crackle(0xc4acu);
  sine_osc growl;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    const float pop = crackle.next();
    const double spark = std::abs(pop) > 0.985 ? pop * 0.8 : 0.0;
    const double body = env_ahr(t, 0.02, 0.2, 0.3) * growl.next(glide(190.0, 80.0, t / len));
    b[i] += static_cast<float>(spark * env_ahr(t, 0.01, 0.3, 0.2) + 0.45 * body);
  }
  return finish_effect(b, 0.004, 0.06);
}

buffer make_explosion() {
  // A boom: a deep sine drop, a burst of noise darkening as it fades, and a rumble tail.
  const double len = 0.9;
  buffer b(samples_for(len));
  noise_source noise(0xb00au);
  one_pole_lowpass lp1, lp2;
  sine_osc boom;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    const double cutoff = glide(5000.0, 220.0, std::min(1.0, t / 0.5));
    const float burst = lp2.next(lp1.next(noise.next(), cutoff), cutoff);
    const double thump = env_attack_decay(t, 0.002, 0.14) * boom.next(glide(120.0, 35.0, std::min(1.0, t / 0.3)));
    b[i] = static_cast<float>(1.8 * env_attack_decay(t, 0.001, 0.22) * burst + 0.9 * thump);
  }
  return finish_effect(b, 0.0008, 0.1);
}

buffer make_enemy_hit() {
  // A short smack with a squeak: noise snap and a pulse note bent down.
  buffer b(samples_for(0.16));
  noise_source noise(0x417u);
  state_variable_filter bp;
  pulse_osc sq;
  one_pole_lowpass lp;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    const float snap = bp.next(noise.next(), 1800.0, 1.1).band;
    const double hz = glide(880.0, 420.0, std::min(1.0, t / 0.1));
    b[i] = static_cast<float>(1.4 * env_attack_decay(t, 0.0005, 0.015) * snap +
                              0.35 * env_attack_decay(t, 0.002, 0.045) * lp.next(sq.next(hz, 0.3), 4000.0));
  }
  return finish_effect(b, 0.0005, 0.02);
}

buffer make_enemy_die() {
  // A falling, wobbling squeal that ends in a soft pop: something defeated, not the hero hurt.
  const double len = 0.6;
  buffer b(samples_for(len));
  pulse_osc sq;
  sine_osc wobble;
  one_pole_lowpass lp;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    const double u = std::min(1.0, t / 0.45);
    const double hz = glide(700.0, 110.0, u) * (1.0 + 0.05 * wobble.next(14.0));
    b[i] = static_cast<float>(env_ahr(t, 0.005, 0.3, 0.15)) * lp.next(sq.next(hz, 0.4), 2800.0);
  }
  add_noise_sweep(b, 0.44, 0.12, 2500.0, 600.0, 1.3, 1.2, 0xd1eu);
  return finish_effect(b, 0.002, 0.04);
}

buffer make_shield() {
  // A glassy chord swelling in with a slow shimmer: protection switched on.
  const double len = 0.7;
  buffer b(samples_for(len));
  const int notes[] = {79, 83, 86, 91};
  sine_osc osc[4], trem;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    const double env = env_ahr(t, 0.12, 0.3, 0.27) * (1.0 + 0.25 * trem.next(9.0));
    double v = 0.0;
    for (int k = 0; k < 4; ++k) v += osc[k].next(note_hz(notes[k])) / (1.0 + 0.4 * k);
    b[i] = static_cast<float>(env * v);
  }
  add_bell(b, 0.0, note_hz(98), 0.15, 0.4);
  return finish_effect(b, 0.01, 0.08);
}

buffer make_coin() {
  // The classic two-step coin: a short note and a held one a fourth up, bright and metallic.
  buffer b(samples_for(0.4));
  pulse_osc sq;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    const bool second = t >= 0.06;
    const double hz = note_hz(second ? 88 : 83);
    const double env = second ? env_attack_decay(t - 0.06, 0.002, 0.12) : env_attack_decay(t, 0.002, 0.04);
    b[i] = static_cast<float>(0.5 * env) * sq.next(hz, 0.5);
  }
  add_bell(b, 0.06, note_hz(100), 0.1, 0.5);
  return finish_effect(b, 0.001, 0.05);
}

buffer make_spring() {
  // A boing: a sine whose pitch leaps up and wobbles back as the coil rings out.
  const double len = 0.45;
  buffer b(samples_for(len));
  sine_osc tone;
  triangle_osc edge;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    const double rise = glide(180.0, 620.0, std::min(1.0, t / 0.08));
    const double wobble = 1.0 + 0.12 * std::exp(-t / 0.15) * std::sin(2.0 * pi * 18.0 * t);
    const double hz = rise * wobble;
    const double env = env_attack_decay(t, 0.003, 0.14);
    b[i] = static_cast<float>(env * (0.8 * tone.next(hz) + 0.25 * edge.next(hz * 2.0)));
  }
  return finish_effect(b, 0.001, 0.04);
}

buffer make_music_arena() {
  // 156 BPM, eight bars in D minor: pounding kick, off-beat bass and a tense, climbing lead.
  const double bpm = 156.0;
  const int beats = 32;
  std::vector<note> n;
  const chord chords[] = {{62, 65, 69}, {58, 62, 65}, {60, 64, 67}, {57, 61, 64}};  // Dm Bb C A
  for (int bar = 0; bar < 8; ++bar) {
    const double b0 = bar * 4.0;
    const chord& c = chords[bar % 4];
    add_arpeggio(n, {c.root + 12, c.third + 12, c.fifth + 12}, b0, 0.25, 0.1f);
    const int root = c.root - 24;
    for (int k = 0; k < 8; ++k)
      n.push_back({b0 + k * 0.5 + (k % 2 ? 0.0 : 0.25), 0.22, root + (k == 6 ? 7 : 0), instrument::bass, 0.55f});
    for (int k = 0; k < 4; ++k) n.push_back({b0 + k, 0.5, 0, instrument::kick, 0.75f});
    n.push_back({b0 + 1.0, 0.5, 0, instrument::snare, 0.5f});
    n.push_back({b0 + 3.0, 0.5, 0, instrument::snare, 0.5f});
    if (bar % 4 == 3) n.push_back({b0 + 3.5, 0.5, 0, instrument::snare, 0.35f});
    for (int k = 0; k < 8; ++k) n.push_back({b0 + k * 0.5 + 0.25, 0.25, 0, instrument::hat, 0.14f});
  }
  struct step {
    double beat, beats;
    int midi;
  };
  const step phrase[] = {
      {0.0, 0.5, 74}, {0.5, 0.5, 77}, {1.0, 0.5, 81},  {1.5, 1.5, 79},  {3.0, 1.0, 77},  {4.0, 0.5, 74},
      {4.5, 0.5, 77}, {5.0, 0.5, 82}, {5.5, 1.5, 81},  {7.0, 1.0, 77},  {8.0, 0.5, 76},  {8.5, 0.5, 79},
      {9.0, 0.5, 84}, {9.5, 1.5, 83}, {11.0, 1.0, 79}, {12.0, 1.0, 81}, {13.0, 1.0, 85}, {14.0, 2.0, 88},
  };
  for (int half = 0; half < 2; ++half)
    for (const step& s : phrase)
      n.push_back(
          {half * 16.0 + s.beat, s.beats, s.midi + (half && s.beat >= 12.0 ? -12 : 0), instrument::lead, 0.26f});
  buffer b = render_loop(n, bpm, beats);
  add_echo(b, 60.0 / bpm * 0.75, 0.3f, 0.2f);
  normalise(b, -3.0);
  return b;
}

buffer make_music_dark() {
  // 72 BPM, four bars in E minor: a slow, hollow pulse of bass and soft bells for the dark stretch
  // of the course, quieter and sparser than the run's music so the change is felt at once.
  const double bpm = 72.0;
  const int beats = 16;
  std::vector<note> n;
  const chord chords[] = {{52, 55, 59}, {48, 52, 55}, {50, 53, 57}, {47, 50, 54}};  // Em C Dm Bdim
  for (int bar = 0; bar < 4; ++bar) {
    const double b0 = bar * 4.0;
    const chord& c = chords[bar];
    n.push_back({b0, 3.6, c.root - 12, instrument::bass, 0.6f});
    n.push_back({b0 + 0.0, 0.5, 0, instrument::kick, 0.4f});
    n.push_back({b0 + 2.5, 0.5, 0, instrument::kick, 0.25f});
    for (int k = 0; k < 4; ++k) n.push_back({b0 + k + 0.5, 0.25, 0, instrument::hat, 0.05f});
    const int tones[] = {c.root + 12, c.fifth + 12, c.third + 12, c.fifth};
    for (int k = 0; k < 4; ++k) n.push_back({b0 + k, 0.9, tones[k], instrument::arp, 0.16f});
  }
  const note melody[] = {
      {0.0, 3.0, 71, instrument::lead, 0.18f},  {4.0, 2.0, 67, instrument::lead, 0.18f},
      {6.0, 2.0, 69, instrument::lead, 0.18f},  {8.0, 3.0, 65, instrument::lead, 0.18f},
      {12.0, 2.0, 66, instrument::lead, 0.18f}, {14.0, 1.8, 63, instrument::lead, 0.18f},
  };
  n.insert(n.end(), std::begin(melody), std::end(melody));
  buffer b = render_loop(n, bpm, beats);
  add_echo(b, 60.0 / bpm * 1.5, 0.5f, 0.4f);
  normalise(b, -3.0);
  return b;
}

}  // namespace sfx
