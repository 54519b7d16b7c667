// The one-shot effects. Each is short, starts and ends at silence and peaks at -3 dBFS.
#include <algorithm>

#include "sounds.h"

namespace sfx {

// Fading comes before scaling because a fade can lower the loudest sample; the other way round the
// peak could end below -3 dBFS. Scaling leaves the zeroed edge samples at zero. Since the level is
// set here, gains inside a recipe only decide the balance between its layers.
buffer finish_effect(buffer b, double fade_in, double fade_out) {
  fade_edges(b, fade_in, fade_out);
  normalise(b, -3.0);
  return b;
}

buffer make_jump() {
  const double len = 0.15;
  buffer b(samples_for(len));
  pulse_osc sq;
  sine_osc body;
  one_pole_lowpass lp;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / sample_rate;
    double u = t / len;
    // The exponent below 1 makes the pitch climb fastest at the start: a quarter of the way in, u
    // = 0.25 already gives a glide position of about 0.38.
    double hz = glide(330.0, 990.0, std::pow(u, 0.7));
    double env = env_attack_decay(t, 0.006, 0.06);
    float v = 0.45f * sq.next(hz, 0.25) + 0.6f * body.next(hz);
    b[i] = static_cast<float>(env) * lp.next(v, 5000.0);
  }
  return finish_effect(b);
}

buffer make_land() {
  const double len = 0.12;
  buffer b(samples_for(len));
  sine_osc thump;
  noise_source noise(0x1a2du);
  one_pole_lowpass lp1, lp2;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / sample_rate;
    // The drop takes 80 ms of the 120 ms; the clamp then holds the pitch at 55 Hz instead of
    // letting it slide on down.
    double hz = glide(140.0, 55.0, std::min(1.0, t / 0.08));
    float tone = thump.next(hz) * static_cast<float>(env_attack_decay(t, 0.003, 0.04));
    // Two low-passes in series cut the hiss more steeply than one. Each keeps its own state, so
    // they can't share an object.
    float n = lp2.next(lp1.next(noise.next(), 900.0), 900.0) * static_cast<float>(env_attack_decay(t, 0.001, 0.02));
    b[i] = tone + 1.5f * n;
  }
  return finish_effect(b, 0.002, 0.02);
}

buffer make_slide() {
  const double len = 0.5;
  buffer b(samples_for(len));
  noise_source noise(0x511deu);
  state_variable_filter bp;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / sample_rate;
    double u = t / len;
    double cutoff = glide(2400.0, 700.0, u);
    // Attack, hold and release add up to len (0.05 + 0.25 + 0.2 = 0.5), so the release reaches
    // zero just as the buffer ends. Change them together.
    double env = env_ahr(t, 0.05, 0.25, 0.2);
    env *= env;  // softer ends
    b[i] = static_cast<float>(env) * bp.next(noise.next(), cutoff, 1.4).band;
  }
  return finish_effect(b, 0.01, 0.03);
}

buffer make_dash() {
  const double len = 0.3;
  buffer b(samples_for(len));
  noise_source noise(0xda54u);
  state_variable_filter bp;
  sine_osc tone;
  pulse_osc edge;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / sample_rate;
    double u = t / len;
    // These stages also fill len exactly: 0.03 + 0.12 + 0.15 = 0.3.
    double env = env_ahr(t, 0.03, 0.12, 0.15);
    float whoosh = bp.next(noise.next(), glide(500.0, 3500.0, u), 1.8).band;
    double hz = glide(260.0, 1100.0, u);
    float rise = 0.6f * tone.next(hz) + 0.15f * edge.next(hz, 0.5);
    b[i] = static_cast<float>(env) * (1.2f * whoosh + 0.35f * rise);
  }
  return finish_effect(b, 0.005, 0.02);
}

buffer make_click() {
  const double len = 0.05;
  buffer b(samples_for(len));
  sine_osc tick;
  noise_source noise(0xc11cu);
  state_variable_filter hp;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / sample_rate;
    float tone = tick.next(glide(2000.0, 1500.0, t / len)) * static_cast<float>(env_attack_decay(t, 0.0015, 0.012));
    // The noise decays three times as fast as the tone (4 ms against 12 ms), so it colours only
    // the onset.
    float n = hp.next(noise.next(), 4000.0, 0.7).high * static_cast<float>(env_attack_decay(t, 0.0005, 0.004));
    b[i] = tone + 0.4f * n;
  }
  return finish_effect(b, 0.001, 0.008);
}

buffer make_hurt() {
  const double len = 0.2;
  buffer b(samples_for(len));
  pulse_osc sq;
  sine_osc wobble;
  one_pole_lowpass lp;
  noise_source noise(0x4a27u);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / sample_rate;
    double u = t / len;
    // The wobble bends the falling pitch by up to 6 percent either way, about 31 Hz at the 520 Hz
    // start, and goes round 6.4 times in the 0.2 s.
    double hz = glide(520.0, 170.0, u) * (1.0 + 0.06 * wobble.next(32.0));
    double env = env_attack_decay(t, 0.004, 0.09);
    float v = sq.next(hz, 0.35) + 0.25f * noise.next() * static_cast<float>(1.0 - u);
    b[i] = static_cast<float>(env) * lp.next(v, 3200.0);
  }
  return finish_effect(b, 0.002, 0.02);
}

buffer make_revive() {
  const double len = 0.6;
  buffer b(samples_for(len));
  // C major climbing to the octave: a bright "back in the game".
  const int notes[] = {72, 76, 79, 84};
  for (int k = 0; k < 4; ++k) {
    double start = 0.08 * k;
    // The last note starts at 0.24 s and still has about a fifth of its level when the buffer ends
    // 0.36 s later, hence the 50 ms fade-out passed below.
    double decay = k == 3 ? 0.22 : 0.1;
    add_bell(b, start, note_hz(notes[k]), decay, 1.0);
    // A thin pulse layer gives it the same chip colour as the music.
    pulse_osc sq;
    int s0 = samples_for(start);
    for (int i = 0; s0 + i < static_cast<int>(b.size()); ++i) {
      double t = static_cast<double>(i) / sample_rate;
      // Added, not assigned: the bell and the tails of earlier notes are already in these samples.
      b[s0 + i] +=
          static_cast<float>(0.18 * env_attack_decay(t, 0.003, decay * 0.6)) * sq.next(note_hz(notes[k]), 0.25);
    }
  }
  return finish_effect(b, 0.002, 0.05);
}

buffer make_gameover() {
  const double len = 1.0;
  buffer b(samples_for(len));
  // Three falling notes, the last held and sinking a little.
  const int notes[] = {67, 63, 60};
  const double starts[] = {0.0, 0.22, 0.44};
  // The first two notes stop 20 ms before the next one starts (0.22 + 0.2 = 0.42, next at 0.44),
  // and the last ends at 0.98, just inside the 1 s buffer.
  const double lengths[] = {0.2, 0.2, 0.54};
  for (int k = 0; k < 3; ++k) {
    pulse_osc sq;
    triangle_osc tri;
    sine_osc vib;
    one_pole_lowpass lp;
    int s0 = samples_for(starts[k]);
    int n = samples_for(lengths[k]);
    for (int i = 0; i < n && s0 + i < static_cast<int>(b.size()); ++i) {
      double t = static_cast<double>(i) / sample_rate;
      double hz = note_hz(notes[k]);
      // Only the last note bends: it sinks by 6 percent, roughly a semitone, with a slight 5.5 Hz
      // vibrato on top.
      if (k == 2) hz *= glide(1.0, 0.94, t / lengths[k]) * (1.0 + 0.008 * vib.next(5.5));
      // The hold is what remains after 10 ms of attack and 90 ms of release, so the envelope hits
      // zero exactly at the note's length. A length under 0.1 s would make the hold negative.
      double env = env_ahr(t, 0.01, lengths[k] - 0.1, 0.09);
      float v = 0.5f * sq.next(hz, 0.5) + 0.7f * tri.next(hz);
      b[s0 + i] += static_cast<float>(env) * lp.next(v, 2500.0);
    }
  }
  return finish_effect(b, 0.002, 0.05);
}

buffer make_pickup() {
  const double len = 0.2;
  buffer b(samples_for(len));
  add_bell(b, 0.0, note_hz(95), 0.05, 0.8);    // B6
  add_bell(b, 0.05, note_hz(100), 0.07, 1.0);  // E7
  return finish_effect(b, 0.001, 0.03);
}

buffer make_energy() {
  const double len = 0.25;
  buffer b(samples_for(len));
  // Quick random blips from a pentatonic scale: a little sparkle, the same every build.
  noise_source pick(0xe4e7u);
  const int scale[] = {84, 86, 88, 91, 93, 96, 98, 100};
  for (int k = 0; k < 7; ++k) {
    // Each blip takes two draws, first its timing and then its note; adding or reordering draws
    // changes the whole sparkle. The shift of at most 8 ms is smaller than the 25 ms spacing, so
    // blips stay in order.
    double start = 0.025 * k + 0.008 * pick.uniform();
    // The factor sits just under the scale's eight entries, so even a draw of 1.0 gives index 7.
    // It must follow the size of the scale.
    int note = scale[static_cast<int>(pick.uniform() * 7.999)];
    add_bell(b, start, note_hz(note), 0.03, 0.9 - 0.08 * k);
  }
  return finish_effect(b, 0.001, 0.04);
}

}  // namespace sfx
