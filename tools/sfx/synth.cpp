/*
 * Builds sound one sample at a time: oscillator and filter calls return the next value and advance
 * stored state, while envelopes depend only on the time passed in. A voice therefore needs its own
 * objects, called once per sample in order. The remaining helpers work on whole buffers, adding
 * notes, fading, scaling or running an effect round a loop.
 */
#include "synth.h"

#include <algorithm>

namespace sfx {

namespace {
// Polynomial correction around a discontinuity; t is the phase, dt the phase step.
double poly_blep(double t, double dt) {
  // Just after a rising edge, t = 0 gives -1 and pulls the pulse's +1 down to 0; just before it, t
  // near 1 gives almost +1 and lifts the -1 towards 0.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

float pulse_osc::next(double hz, double duty) {
  double dt = hz / sample_rate;
  double v = phase_ < duty ? 1.0 : -1.0;
  v += poly_blep(phase_, dt);
  // Moves the falling edge to phase 0: with duty 0.25, phase 0.25 becomes 1.0 and wraps to 0. The
  // correction is subtracted because this edge goes down.
  double shifted = phase_ + (1.0 - duty);
  shifted -= std::floor(shifted);
  v -= poly_blep(shifted, dt);
  phase_ += dt;
  phase_ -= std::floor(phase_);
  // Remove the DC offset of uneven duty cycles.
  return static_cast<float>(v - (2.0 * duty - 1.0));
}

float triangle_osc::next(double hz) {
  double v = phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_;
  phase_ += hz / sample_rate;
  phase_ -= std::floor(phase_);
  return static_cast<float>(v);
}

state_variable_filter::outputs state_variable_filter::next(float x, double cutoff_hz, double q) {
  // The tangent below grows without bound towards half the sample rate, so the cutoff stops at
  // 0.45 of it.
  cutoff_hz = std::clamp(cutoff_hz, 10.0, sample_rate * 0.45);
  double g = std::tan(pi * cutoff_hz / sample_rate);
  double k = 1.0 / std::max(q, 0.05);
  double a1 = 1.0 / (1.0 + g * (g + k));
  double a2 = g * a1;
  double a3 = g * a2;
  double v3 = x - ic2_;
  double v1 = a1 * ic1_ + a2 * v3;
  double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k * v1 - v2)};
}

double env_attack_decay(double t, double attack, double decay) {
  if (t < 0.0) return 0.0;
  if (t < attack) {
    double u = t / attack;
    return u * u * (3.0 - 2.0 * u);
  }
  return std::exp(-(t - attack) / decay);
}

double env_ahr(double t, double attack, double hold, double release) {
  if (t < 0.0) return 0.0;
  if (t < attack) return t / attack;
  t -= attack;
  if (t < hold) return 1.0;
  t -= hold;
  if (t < release) return 1.0 - t / release;
  return 0.0;
}

void add_bell(buffer& b, double start, double hz, double decay, double gain) {
  static const double ratios[] = {1.0, 2.0, 3.01, 4.2};
  static const double levels[] = {1.0, 0.35, 0.15, 0.08};
  int s0 = samples_for(start);
  for (int p = 0; p < 4; ++p) {
    sine_osc osc;
    // Higher partials die sooner: the fourth gets decay / 3.4.
    double d = decay / (1.0 + p * 0.8);
    for (int i = 0; s0 + i < static_cast<int>(b.size()); ++i) {
      double t = static_cast<double>(i) / sample_rate;
      b[s0 + i] += static_cast<float>(gain * levels[p] * env_attack_decay(t, 0.002, d) * osc.next(hz * ratios[p]));
    }
  }
}

void fade_edges(buffer& b, double fade_in_s, double fade_out_s) {
  int n = static_cast<int>(b.size());
  int fin = std::min(n, samples_for(fade_in_s));
  int fout = std::min(n, samples_for(fade_out_s));
  // The factor is 0 at i = 0, so the outermost samples become exactly silent. A zero-length fade
  // skips its loop and never divides by zero.
  for (int i = 0; i < fin; ++i) b[i] *= static_cast<float>(std::sin(0.5 * pi * i / fin));
  for (int i = 0; i < fout; ++i) b[n - 1 - i] *= static_cast<float>(std::sin(0.5 * pi * i / fout));
}

void normalise(buffer& b, double peak_db) {
  float peak = 0.0f;
  for (float s : b) peak = std::max(peak, std::fabs(s));
  // A silent buffer has no peak to divide by and stays as it is.
  if (peak <= 0.0f) return;
  float gain = static_cast<float>(db_to_gain(peak_db) / peak);
  for (float& s : b) s *= gain;
}

void mix_into(buffer& dst, const buffer& src, int offset, float gain) {
  for (size_t i = 0; i < src.size(); ++i) {
    size_t j = offset + i;
    if (j >= dst.size()) dst.resize(j + 1, 0.0f);
    dst[j] += src[i] * gain;
  }
}

void process_circular(buffer& b, const std::function<float(float)>& effect) {
  // The first pass discards its output and only warms up the effect's state, so the second starts
  // as if the loop had already gone round once.
  for (float s : b) effect(s);
  for (float& s : b) s = effect(s);
}

}  // namespace sfx
