#pragma once
// Building blocks for the sound synthesiser: oscillators, filters, envelopes and buffer helpers.
// Everything is deterministic so every build writes byte-identical files.
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace sfx {

constexpr int sample_rate = 44100;
constexpr double pi = 3.14159265358979323846;

using buffer = std::vector<float>;

inline int samples_for(double seconds) { return static_cast<int>(std::lround(seconds * sample_rate)); }
inline double note_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
inline double db_to_gain(double db) { return std::pow(10.0, db / 20.0); }
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }
// Exponential glide from a to b (both > 0) as t goes 0..1: sounds even in pitch.
inline double glide(double a, double b, double t) { return a * std::pow(b / a, t); }

// xorshift32: tiny, fast and the same everywhere.
class noise_source {
 public:
  explicit noise_source(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ / 2147483647.5 - 1.0);
  }
  double uniform() { return (next() + 1.0) * 0.5; }

 private:
  uint32_t state_;
};

// Band-limited (polyBLEP) pulse oscillator; duty 0.5 is a square. Naive pulses alias badly
// on high notes, which sounds harsh on phone speakers.
class pulse_osc {
 public:
  float next(double hz, double duty);
  void reset(double phase = 0.0) { phase_ = phase; }

 private:
  double phase_ = 0.0;
};

class triangle_osc {
 public:
  float next(double hz);

 private:
  double phase_ = 0.0;
};

class sine_osc {
 public:
  float next(double hz) {
    float v = static_cast<float>(std::sin(2.0 * pi * phase_));
    phase_ += hz / sample_rate;
    phase_ -= std::floor(phase_);
    return v;
  }

 private:
  double phase_ = 0.0;
};

class one_pole_lowpass {
 public:
  float next(float x, double cutoff_hz) {
    double a = 1.0 - std::exp(-2.0 * pi * cutoff_hz / sample_rate);
    state_ += static_cast<float>(a) * (x - state_);
    return state_;
  }

 private:
  float state_ = 0.0f;
};

// State-variable filter (trapezoidal form): stable while the cutoff sweeps.
class state_variable_filter {
 public:
  struct outputs {
    float low, band, high;
  };
  outputs next(float x, double cutoff_hz, double q);

 private:
  double ic1_ = 0.0, ic2_ = 0.0;
};

// Attack then exponential-ish decay; t in seconds. Smooth at both ends.
double env_attack_decay(double t, double attack, double decay);
// Linear attack, hold, linear release; zero outside [0, attack + hold + release].
double env_ahr(double t, double attack, double hold, double release);

// A soft bell-like tone starting at `start` seconds: a few sine partials decaying at different
// rates, mixed into b up to its end.
void add_bell(buffer& b, double start, double hz, double decay, double gain);

void fade_edges(buffer& b, double fade_in_s, double fade_out_s);
// Scales so the largest sample sits at peak_db dBFS.
void normalise(buffer& b, double peak_db);
void mix_into(buffer& dst, const buffer& src, int offset, float gain);
// Runs a stateful effect over a loop twice and keeps the second pass, so the effect's memory
// wraps from the end of the loop into its start and the loop point stays seamless.
void process_circular(buffer& b, const std::function<float(float)>& effect);

}  // namespace sfx
