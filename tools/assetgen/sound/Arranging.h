#pragma once
// Helpers that turn a chord chart and rhythm patterns into note events.
#include <functional>
#include <string_view>
#include <vector>

#include "sound/Notation.h"

namespace assetgen::sound {

struct ChordBar {
  std::string_view voicing;  // e.g. "F3+A3+C4+E4"
  int root;                  // bass note (MIDI)
  int third, fifth, seventh;  // semitones above the root
};

struct Hit {
  double beat;  // within the bar
  double gate;  // beats held
  float velocity;
};

// Plays each bar's voicing on the hits `rhythm(bar)` returns.
std::vector<NoteEvent> CompChords(const std::vector<ChordBar>& chart, int beatsPerBar,
                                  const std::function<std::vector<Hit>(int bar)>& rhythm, int transpose = 0);

// One drum-step pattern per bar (sixteenths); an empty pattern leaves the bar silent.
std::vector<NoteEvent> StepsPerBar(int bars, int beatsPerBar, const std::function<std::string_view(int bar)>& pattern,
                                   int midi = 60);

// Broken chords: `order` indexes the bar's voicing notes (lowest = 0, past the
// top continues an octave up), one per `stepBeats`.
std::vector<NoteEvent> Arpeggiate(const std::vector<ChordBar>& chart, int firstBar, int lastBar, int beatsPerBar,
                                  const std::vector<int>& order, double stepBeats, float velocity, int transpose = 0);

// A slow rise and fall of intensity over a loop of `loopBeats`, 1 at
// `peakBeat` and `floor` half a loop away. It wraps round, so layers shaped
// by it come and go gradually and meet themselves at the loop's seam.
float LoopSwell(double beat, double loopBeats, double peakBeat, float floor);
// Scales every note's velocity by `shape(beat)`.
void ShapeVelocities(std::vector<NoteEvent>& notes, const std::function<float(double beat)>& shape);

// Checks that a hand-written line fills exactly `bars` bars.
void ExpectBars(std::string_view melody, int bars, int beatsPerBar);

}  // namespace assetgen::sound
