// The music loops and the avalanche rumble. Notes are mixed into the loop circularly: a tail that
// runs past the end continues at the start, so the loop point is exactly continuous (no fade and
// no click) and the loop length is an exact number of beats.
#include <algorithm>
#include <cmath>

#include "music_parts.h"
#include "sounds.h"

namespace sfx {

namespace {
constexpr double peak_db = -3.0;
}  // namespace

// Renders one note including its release tail.
buffer render_voice(instrument inst, double hz, double seconds, uint32_t seed) {
  const double release = inst == instrument::lead ? 0.08 : 0.05;
  double total = seconds + release;
  if (inst == instrument::kick) total = 0.3;
  if (inst == instrument::snare) total = 0.25;
  if (inst == instrument::hat) total = 0.08;
  if (inst == instrument::arp) total = std::min(total, 0.4);
  buffer b(samples_for(total));
  pulse_osc pulse;
  triangle_osc tri;
  sine_osc sine, vibrato;
  one_pole_lowpass lp;
  state_variable_filter svf;
  noise_source noise(seed);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / sample_rate;
    double v = 0.0;
    switch (inst) {
      case instrument::lead: {
        double sustain = 0.7 + 0.3 * std::exp(-t / 0.08);
        double env = env_ahr(t, 0.008, seconds - 0.008, release) * sustain;
        double vib = t > 0.12 ? 1.0 + 0.004 * vibrato.next(5.5) : 1.0;
        v = env * lp.next(pulse.next(hz * vib, 0.25), 4500.0);
        break;
      }
      case instrument::arp:
        v = env_attack_decay(t, 0.003, 0.07) * lp.next(pulse.next(hz, 0.5), 2400.0);
        break;
      case instrument::bass: {
        double env = env_ahr(t, 0.005, std::max(0.0, seconds - 0.03), 0.04);
        v = env * (0.8 * tri.next(hz) + 0.25 * lp.next(pulse.next(hz, 0.5), 900.0));
        break;
      }
      case instrument::kick:
        v = env_attack_decay(t, 0.001, 0.09) * sine.next(glide(160.0, 45.0, std::min(1.0, t / 0.1)));
        break;
      case instrument::snare:
        v = env_attack_decay(t, 0.001, 0.06) * svf.next(noise.next(), 2000.0, 0.8).band * 1.6 +
            env_attack_decay(t, 0.001, 0.04) * sine.next(190.0) * 0.5;
        break;
      case instrument::hat:
        v = env_attack_decay(t, 0.0005, 0.02) * svf.next(noise.next(), 7000.0, 0.7).high;
        break;
    }
    b[i] = static_cast<float>(v);
  }
  // Keep the very ends at silence whatever the envelope did.
  fade_edges(b, 0.0005, 0.003);
  return b;
}

buffer render_loop(const std::vector<note>& notes, double bpm, int beats) {
  const double beat_s = 60.0 / bpm;
  buffer loop(samples_for(beat_s * beats), 0.0f);
  const size_t n = loop.size();
  uint32_t seed = 0x5eed1234u;
  for (const note& e : notes) {
    seed = seed * 1664525u + 1013904223u;
    buffer v = render_voice(e.inst, note_hz(e.midi), e.beats * beat_s, seed);
    size_t start = static_cast<size_t>(std::lround(e.beat * beat_s * sample_rate)) % n;
    for (size_t i = 0; i < v.size(); ++i) loop[(start + i) % n] += v[i] * e.gain;
  }
  return loop;
}

void add_arpeggio(std::vector<note>& out, const chord& c, double bar_beat, double step, float gain) {
  const int pattern[] = {0, 1, 2, 1, 3, 2, 1, 2};
  int tones[] = {c.root, c.third, c.fifth, c.root + 12};
  int steps = static_cast<int>(4.0 / step + 0.5);
  for (int i = 0; i < steps; ++i)
    out.push_back({bar_beat + i * step, step, tones[pattern[i % 8]], instrument::arp, gain});
}

void add_echo(buffer& b, double delay_s, float feedback, float mix) {
  std::vector<float> line(samples_for(delay_s), 0.0f);
  size_t pos = 0;
  one_pole_lowpass darken;
  process_circular(b, [&](float x) {
    float delayed = line[pos];
    line[pos] = x + darken.next(delayed, 3000.0) * feedback;
    pos = (pos + 1) % line.size();
    return x + delayed * mix;
  });
}

buffer make_music_menu() {
  // 90 BPM, four bars: calm and bright, for the title and shop screens.
  const double bpm = 90.0;
  const int beats = 16;
  std::vector<note> n;
  const chord chords[] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};  // C Am F G
  for (int bar = 0; bar < 4; ++bar) {
    double b0 = bar * 4.0;
    add_arpeggio(n, chords[bar], b0, 0.5, 0.22f);
    int root = chords[bar].root - 12;
    n.push_back({b0 + 0.0, 1.4, root, instrument::bass, 0.55f});
    n.push_back({b0 + 1.5, 0.9, root + 7, instrument::bass, 0.45f});
    n.push_back({b0 + 2.5, 1.4, root, instrument::bass, 0.5f});
    n.push_back({b0 + 0.0, 0.5, 0, instrument::kick, 0.45f});
    n.push_back({b0 + 2.0, 0.5, 0, instrument::kick, 0.35f});
    for (int k = 0; k < 4; ++k) n.push_back({b0 + k + 0.5, 0.25, 0, instrument::hat, 0.12f});
  }
  const note melody[] = {
      {0.0, 1.0, 76, instrument::lead, 0.3f},  {1.0, 1.0, 79, instrument::lead, 0.3f},
      {2.0, 0.5, 76, instrument::lead, 0.3f},  {2.5, 0.5, 74, instrument::lead, 0.3f},
      {3.0, 1.0, 72, instrument::lead, 0.3f},  {4.0, 1.0, 72, instrument::lead, 0.3f},
      {5.0, 1.0, 76, instrument::lead, 0.3f},  {6.0, 2.0, 81, instrument::lead, 0.3f},
      {8.0, 1.0, 81, instrument::lead, 0.3f},  {9.0, 0.5, 79, instrument::lead, 0.3f},
      {9.5, 0.5, 77, instrument::lead, 0.3f},  {10.0, 1.0, 76, instrument::lead, 0.3f},
      {11.0, 1.0, 72, instrument::lead, 0.3f}, {12.0, 1.5, 74, instrument::lead, 0.3f},
      {13.5, 0.5, 76, instrument::lead, 0.3f}, {14.0, 1.0, 74, instrument::lead, 0.3f},
      {15.0, 0.9, 71, instrument::lead, 0.3f},
  };
  n.insert(n.end(), std::begin(melody), std::end(melody));
  buffer b = render_loop(n, bpm, beats);
  add_echo(b, 60.0 / bpm * 0.75, 0.35f, 0.3f);
  normalise(b, peak_db);
  return b;
}

buffer make_music_run() {
  // 140 BPM, eight bars: driving bass, steady drums and a hooky lead.
  const double bpm = 140.0;
  const int beats = 32;
  std::vector<note> n;
  const chord chords[] = {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}};  // Am F C G
  for (int bar = 0; bar < 8; ++bar) {
    double b0 = bar * 4.0;
    const chord& c = chords[bar % 4];
    add_arpeggio(n, {c.root + 12, c.third + 12, c.fifth + 12}, b0, 0.25, bar < 4 ? 0.08f : 0.12f);
    int root = c.root - 24;
    for (int k = 0; k < 8; ++k) n.push_back({b0 + k * 0.5, 0.4, root + (k % 2 ? 12 : 0), instrument::bass, 0.5f});
    n.push_back({b0 + 0.0, 0.5, 0, instrument::kick, 0.7f});
    n.push_back({b0 + 2.0, 0.5, 0, instrument::kick, 0.7f});
    if (bar % 2 == 1) n.push_back({b0 + 3.5, 0.5, 0, instrument::kick, 0.5f});
    n.push_back({b0 + 1.0, 0.5, 0, instrument::snare, 0.45f});
    n.push_back({b0 + 3.0, 0.5, 0, instrument::snare, 0.45f});
    for (int k = 0; k < 8; ++k) n.push_back({b0 + k * 0.5, 0.25, 0, instrument::hat, k % 2 ? 0.16f : 0.1f});
  }
  struct step {
    double beat, beats;
    int midi;
  };
  const step phrase[] = {
      {0.0, 0.5, 76}, {0.5, 0.5, 76}, {1.0, 1.0, 81}, {2.0, 0.5, 79},  {2.5, 0.5, 76},  {3.0, 0.5, 74},
      {3.5, 0.5, 76}, {4.0, 1.0, 72}, {5.0, 0.5, 69}, {5.5, 0.5, 72},  {6.0, 1.5, 77},  {7.5, 0.5, 76},
      {8.0, 0.5, 76}, {8.5, 0.5, 79}, {9.0, 1.0, 84}, {10.0, 0.5, 83}, {10.5, 0.5, 79}, {11.0, 1.0, 76},
  };
  for (int half = 0; half < 2; ++half)
    for (const step& s : phrase) n.push_back({half * 16.0 + s.beat, s.beats, s.midi, instrument::lead, 0.28f});
  // Bar 4 settles; bar 8 climbs back up into the top of the loop.
  const step bar4[] = {{12.0, 1.0, 74}, {13.0, 0.5, 71}, {13.5, 0.5, 74}, {14.0, 1.5, 79}};
  const step bar8[] = {{28.0, 0.5, 74}, {28.5, 0.5, 76}, {29.0, 0.5, 79}, {29.5, 0.5, 81},
                       {30.0, 1.0, 83}, {31.0, 0.5, 86}, {31.5, 0.5, 83}};
  for (const step& s : bar4) n.push_back({s.beat, s.beats, s.midi, instrument::lead, 0.28f});
  for (const step& s : bar8) n.push_back({s.beat, s.beats, s.midi, instrument::lead, 0.28f});
  buffer b = render_loop(n, bpm, beats);
  add_echo(b, 60.0 / bpm * 0.5, 0.25f, 0.18f);
  normalise(b, peak_db);
  return b;
}

buffer make_avalanche() {
  // A 4 s loop of snow on the move, made to be played slowed down: the game drops its pitch with
  // its volume as the avalanche falls behind, so the roar sits well above the bass (at a pitch of
  // 0.3 it is still heard, as a deep rumble) and the throb is quick enough to stay a throb when
  // slowed. Every filter runs circularly over one fixed noise buffer, and every tone and swell
  // has a whole number of periods in the loop, so it repeats seamlessly.
  const double len = 4.0;
  const size_t n = samples_for(len);
  buffer white(n);
  noise_source noise(0xa7a1u);
  for (float& s : white) s = noise.next();

  // The roar: noise below about 700 Hz, without the sub-bass that only eats headroom.
  buffer roar = white;
  one_pole_lowpass r1, r2;
  state_variable_filter r3;
  process_circular(roar, [&](float x) { return r3.next(r2.next(r1.next(x, 700.0), 700.0), 70.0, 0.7).high; });
  // The core: a broad band around 220 Hz, the body of the rumble.
  buffer core = white;
  state_variable_filter c1;
  process_circular(core, [&](float x) { return c1.next(x, 220.0, 0.9).band; });
  // The grit: ice and snow chunks knocking about, short bursts of a higher band at random times.
  buffer grit = white;
  state_variable_filter g1;
  process_circular(grit, [&](float x) { return g1.next(x, 1400.0, 1.2).band; });
  buffer knocks(n, 0.0f);
  noise_source pick(0x6c0cu);
  for (int k = 0; k < 46; ++k) {
    const size_t at = static_cast<size_t>(pick.uniform() * (n - 1));
    const double decay = 0.02 + 0.04 * pick.uniform();
    const double level = 0.4 + 0.6 * pick.uniform();
    for (int i = 0; i < samples_for(decay * 6); ++i)
      knocks[(at + i) % n] += static_cast<float>(level * env_attack_decay(i / double(sample_rate), 0.002, decay));
  }
  // A low groan under it all: E2, filtered soft.
  buffer groan(n);
  pulse_osc g;
  for (float& s : groan) s = g.next(82.5, 0.35);
  one_pole_lowpass gl1, gl2;
  process_circular(groan, [&](float x) { return gl2.next(gl1.next(x, 300.0), 300.0); });

  auto periodic = [&](size_t i, double cycles, double phase = 0) {
    return std::sin(2.0 * pi * (cycles * static_cast<double>(i) / n + phase));
  };
  buffer b(n);
  for (size_t i = 0; i < n; ++i) {
    // The throb: 0.75 Hz with a 1.25 Hz wobble across it, and one slow swell over the loop.
    const double throb = 1.0 + 0.35 * periodic(i, 3.0) + 0.15 * periodic(i, 5.0, 0.3) + 0.1 * periodic(i, 1.0, 0.6);
    b[i] = static_cast<float>(throb * (1.0 * roar[i] + 0.9 * core[i] + 0.18 * groan[i]) +
                              0.5 * std::min(1.0f, knocks[i]) * grit[i]);
  }
  state_variable_filter dc;
  process_circular(b, [&](float x) { return dc.next(x, 30.0, 0.7).high; });
  normalise(b, peak_db);
  return b;
}

}  // namespace sfx
