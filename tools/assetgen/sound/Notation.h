#pragma once
// Text notation for writing music by hand.
//
// Melodies: space-separated tokens "PITCH:BEATS", PITCH a note name ("C4",
// "F#3", "Bb2"), several joined by '+' for a chord, or "r" for a rest. BEATS
// is a decimal or a fraction ("1/3"). A trailing '@0.6' sets the velocity,
// a trailing "'" makes the note staccato.
//
// Drum steps: one character per step, 'X' accent, 'x' normal, 'o' soft,
// 'g' ghost, '.' rest; spaces and '|' are ignored.
#include <string_view>
#include <vector>

namespace assetgen::sound {

struct NoteEvent {
  double beat;       // start
  double gateBeats;  // how long it is held
  int midi;
  float velocity;
};

int MidiFromName(std::string_view name);
// "E4+G4+C5" -> its MIDI notes.
std::vector<int> ParseChord(std::string_view text);
std::vector<NoteEvent> ParseMelody(std::string_view text, double startBeat = 0);
std::vector<NoteEvent> ParseSteps(std::string_view pattern, double startBeat, double stepBeats = 0.25, int midi = 60);
// Total length in beats of a melody text.
double MelodyBeats(std::string_view text);

void Append(std::vector<NoteEvent>& to, const std::vector<NoteEvent>& more);

}  // namespace assetgen::sound
