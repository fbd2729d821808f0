/*
 * Turns chord charts and step patterns into lists of note events timed in beats from the start of
 * bar 0. Each builder walks its bars, offsets a bar's notes by bar times beatsPerBar and returns a
 * new list. The swell and scaling helpers then shape the velocities of such a list, and the bar
 * check throws when a written line has the wrong length.
 */
#include "sound/Arranging.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace assetgen::sound {

std::vector<NoteEvent> CompChords(const std::vector<ChordBar>& chart, int beatsPerBar,
                                  const std::function<std::vector<Hit>(int bar)>& rhythm, int transpose) {
  std::vector<NoteEvent> events;
  for (size_t bar = 0; bar < chart.size(); ++bar) {
    const std::vector<int> notes = ParseChord(chart[bar].voicing);
    // In four-beat bars a hit at beat 1.5 of bar 2 lands on beat 9.5, and all notes of the voicing
    // share it.
    for (const Hit& h : rhythm(int(bar)))
      for (int n : notes) events.push_back({double(bar) * beatsPerBar + h.beat, h.gate, n + transpose, h.velocity});
  }
  return events;
}

std::vector<NoteEvent> StepsPerBar(int bars, int beatsPerBar, const std::function<std::string_view(int bar)>& pattern,
                                   int midi) {
  std::vector<NoteEvent> events;
  for (int bar = 0; bar < bars; ++bar) Append(events, ParseSteps(pattern(bar), double(bar) * beatsPerBar, 0.25, midi));
  return events;
}

std::vector<NoteEvent> Arpeggiate(const std::vector<ChordBar>& chart, int firstBar, int lastBar, int beatsPerBar,
                                  const std::vector<int>& order, double stepBeats, float velocity, int transpose) {
  std::vector<NoteEvent> events;
  // Rounds so that a quotient just under a whole number doesn't lose a step; 4 beats at 0.25 give
  // 16.
  const int steps = int(std::lround(beatsPerBar / stepBeats));
  // lastBar is included, so it must be a valid index into the chart.
  for (int bar = firstBar; bar <= lastBar; ++bar) {
    const std::vector<int> notes = ParseChord(chart[size_t(bar)].voicing);
    const int size = int(notes.size());
    for (int s = 0; s < steps; ++s) {
      // The order starts afresh in each bar, because s does.
      const int index = order[size_t(s) % order.size()];
      // With a four-note voicing, index 5 plays note 1 an octave (12 semitones) up. Indices must
      // not be negative.
      const int midi = notes[size_t(index % size)] + 12 * (index / size) + transpose;
      events.push_back({double(bar) * beatsPerBar + s * stepBeats, stepBeats, midi, velocity});
    }
  }
  return events;
}

float LoopSwell(double beat, double loopBeats, double peakBeat, float floor) {
  constexpr double kTwoPi = 6.28318530717958647692;
  // The cosine is 1 at peakBeat and -1 half a loop away; with a floor of 0.4, a quarter loop away
  // gives 0.7.
  const double rise = 0.5 + 0.5 * std::cos(kTwoPi * (beat - peakBeat) / loopBeats);
  return floor + (1.0f - floor) * float(rise);
}

void ShapeVelocities(std::vector<NoteEvent>& notes, const std::function<float(double beat)>& shape) {
  for (NoteEvent& n : notes) n.velocity *= shape(n.beat);
}

void ExpectBars(std::string_view melody, int bars, int beatsPerBar) {
  const double beats = MelodyBeats(melody);
  if (std::fabs(beats - double(bars) * beatsPerBar) > 1e-6)
    throw std::runtime_error("line is " + std::to_string(beats) + " beats, expected " + std::to_string(bars * beatsPerBar));
}

}  // namespace assetgen::sound
