// The course's pick-up and hazard sounds: crystal and ruby chimes, the bonus arpeggio, a spike
// breaking and the swamp's bubbles. Short one-shots like the other effects.
#include <algorithm>

#include "sounds.h"

namespace sfx {

namespace {
// A shimmer over a chime: a second bell a few cents off, so the two beat gently.
void add_shimmer_bell(buffer& b, double start, double hz, double decay, double gain) {
  add_bell(b, start, hz, decay, gain);
  add_bell(b, start, hz * 1.004, decay * 0.8, gain * 0.45);
}

// A short chip-coloured pulse note with a quick decay, the same colour as the music's lead.
void add_blip(buffer& b, double start, double hz, double decay, double gain, double duty = 0.25) {
  pulse_osc sq;
  one_pole_lowpass lp;
  const int s0 = samples_for(start);
  for (int i = 0; s0 + i < static_cast<int>(b.size()); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    b[s0 + i] += static_cast<float>(gain * env_attack_decay(t, 0.002, decay)) * lp.next(sq.next(hz, duty), 6000.0);
  }
}
}  // namespace

buffer make_crystal() {
  // Two quick high notes a fifth apart, up: small, bright and over at once.
  buffer b(samples_for(0.32));
  add_bell(b, 0.0, note_hz(88), 0.06, 0.8);   // E6
  add_bell(b, 0.055, note_hz(95), 0.1, 1.0);  // B6
  add_blip(b, 0.055, note_hz(95), 0.03, 0.12);
  return finish_effect(b, 0.001, 0.04);
}

buffer make_ruby() {
  // Rarer than a crystal and sounds it: a lower, fuller chord that rings on with a shimmer.
  buffer b(samples_for(0.75));
  const int notes[] = {76, 80, 83, 88};  // E major, climbing to the octave
  for (int k = 0; k < 4; ++k) add_shimmer_bell(b, 0.045 * k, note_hz(notes[k]), k == 3 ? 0.28 : 0.16, 0.9);
  add_bell(b, 0.0, note_hz(64), 0.2, 0.35);  // a low E under it for body
  add_blip(b, 0.135, note_hz(100), 0.05, 0.1);
  return finish_effect(b, 0.001, 0.08);
}

buffer make_bonus() {
  // A rising major arpeggio over two octaves, each note a pulse blip with a bell on top, the
  // last one held: "you got something".
  buffer b(samples_for(0.8));
  const int notes[] = {72, 76, 79, 84, 88, 91};
  for (int k = 0; k < 6; ++k) {
    const double start = 0.055 * k;
    const bool last = k == 5;
    add_blip(b, start, note_hz(notes[k]), last ? 0.18 : 0.05, 0.35, 0.5);
    add_bell(b, start, note_hz(notes[k] + 12), last ? 0.3 : 0.06, 0.5);
  }
  return finish_effect(b, 0.001, 0.08);
}

buffer make_spike_break() {
  // A crack: a bright noise burst, metal partials at inharmonic ratios that ring briefly, and a
  // low knock under them.
  const double len = 0.45;
  buffer b(samples_for(len));
  noise_source noise(0x5b1ceu);
  state_variable_filter crack;
  sine_osc knock;
  static const double ratios[] = {1.0, 1.47, 2.09, 2.76, 3.51};
  sine_osc metal[5];
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    const float burst = crack.next(noise.next(), glide(5000.0, 2200.0, std::min(1.0, t / 0.05)), 0.9).high;
    double ring = 0.0;
    for (int p = 0; p < 5; ++p)
      ring += env_attack_decay(t, 0.0005, 0.09 / (1.0 + 0.5 * p)) * metal[p].next(1180.0 * ratios[p]) / (1.0 + p);
    const double thud = env_attack_decay(t, 0.001, 0.03) * knock.next(glide(180.0, 70.0, std::min(1.0, t / 0.06)));
    b[i] = static_cast<float>(1.3 * env_attack_decay(t, 0.0003, 0.018) * burst + 0.55 * ring + 0.6 * thud);
  }
  return finish_effect(b, 0.0005, 0.05);
}

buffer make_swamp() {
  // Three thick bubbles rising through mud: each a low sine whose pitch swoops up as it pops,
  // softened by a low-pass so it gloops rather than whistles.
  const double len = 0.62;
  buffer b(samples_for(len));
  struct bubble {
    double start, from_hz, to_hz, length, gain;
  };
  const bubble bubbles[] = {{0.0, 150, 420, 0.16, 1.0}, {0.17, 110, 330, 0.2, 0.8}, {0.38, 180, 520, 0.13, 0.65}};
  for (const bubble& u : bubbles) {
    sine_osc osc;
    one_pole_lowpass lp;
    const int s0 = samples_for(u.start);
    for (int i = 0; s0 + i < static_cast<int>(b.size()); ++i) {
      const double t = static_cast<double>(i) / sample_rate;
      if (t > u.length + 0.05) break;
      const double rise = std::min(1.0, t / u.length);
      const double hz = glide(u.from_hz, u.to_hz, rise * rise);
      const double env = env_attack_decay(t, 0.01, u.length * 0.45);
      b[s0 + i] += static_cast<float>(u.gain * env) * lp.next(osc.next(hz), 900.0);
    }
  }
  // A wet smack where the first bubble breaks the surface.
  noise_source noise(0x5a3bu);
  state_variable_filter bp;
  const int pop = samples_for(0.14);
  for (int i = 0; pop + i < static_cast<int>(b.size()) && i < samples_for(0.06); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    b[pop + i] += static_cast<float>(0.35 * env_attack_decay(t, 0.001, 0.012)) * bp.next(noise.next(), 700.0, 1.5).band;
  }
  return finish_effect(b, 0.004, 0.05);
}

}  // namespace sfx
