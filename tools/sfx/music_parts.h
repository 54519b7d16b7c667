#pragma once
// The parts the music loops are made of, shared by every loop: a note list rendered circularly
// into a loop of whole beats, arpeggios over chords, and an echo that wraps round the loop point.
#include <vector>

#include "synth.h"

namespace sfx {

enum class instrument { lead, arp, bass, kick, snare, hat };

struct note {
  double beat;
  double beats;
  int midi;
  instrument inst;
  float gain;
};

// Chord tones as MIDI notes (root, third, fifth).
struct chord {
  int root, third, fifth;
};

// Renders one note including its release tail.
buffer render_voice(instrument inst, double hz, double seconds, uint32_t seed);
// Mixes every note into a loop of `beats` beats; tails past the end continue at the start.
buffer render_loop(const std::vector<note>& notes, double bpm, int beats);
void add_arpeggio(std::vector<note>& out, const chord& c, double bar_beat, double step, float gain);
void add_echo(buffer& b, double delay_s, float feedback, float mix);

}  // namespace sfx
