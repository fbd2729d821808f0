/*
 * Turns hand-written melody and drum text into timed NoteEvents. Melody text is cut at whitespace,
 * each piece is parsed into a Token, and a running beat places its notes; chords are split at '+'
 * and resolved name by name. ParseMelody and MelodyBeats walk the same tokens, so the measured
 * length matches the beats the melody advances. Drum steps take a separate path, one character at
 * a time.
 */
#include "sound/Notation.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace assetgen::sound {

namespace {

std::runtime_error Bad(std::string_view what, std::string_view text) {
  return std::runtime_error(std::string(what) + ": \"" + std::string(text) + "\"");
}

double ParseBeats(std::string_view text) {
  const size_t slash = text.find('/');
  try {
    if (slash == std::string_view::npos) return std::stod(std::string(text));
    return std::stod(std::string(text.substr(0, slash))) / std::stod(std::string(text.substr(slash + 1)));
  } catch (const std::exception&) {
    // Replaces the number parser's own exception with one that quotes the whole length, fraction
    // included.
    throw Bad("bad note length", text);
  }
}

struct Token {
  std::vector<int> pitches;  // empty for a rest
  double beats;
  float velocity = 0.8f;
  bool staccato = false;
};

Token ParseToken(std::string_view token) {
  const size_t colon = token.find(':');
  if (colon == std::string_view::npos) throw Bad("note without length", token);
  Token t;
  std::string_view length = token.substr(colon + 1);
  if (!length.empty() && length.back() == '\'') {
    t.staccato = true;
    length.remove_suffix(1);
  }
  if (const size_t at = length.find('@'); at != std::string_view::npos) {
    t.velocity = float(ParseBeats(length.substr(at + 1)));
    length = length.substr(0, at);
  }
  t.beats = ParseBeats(length);
  const std::string_view pitches = token.substr(0, colon);
  if (pitches != "r") t.pitches = ParseChord(pitches);
  return t;
}

template <typename Fn>
void ForEachToken(std::string_view text, Fn fn) {
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t j = i;
    while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
    // Trailing whitespace leaves an empty slice, which ParseToken would reject as a note without
    // length.
    if (j > i) fn(ParseToken(text.substr(i, j - i)));
    i = j;
  }
}

}  // namespace

int MidiFromName(std::string_view name) {
  // Octaves start at C, so A and B hold the highest values although they come first by letter.
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2) throw Bad("bad note name", name);
  const char letter = char(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') throw Bad("bad note name", name);
  int semitone = kSemitone[letter - 'A'];
  size_t i = 1;
  // Accidentals add up, and the scan starts after the letter so a leading 'b' still names a note.
  // "Bb2" gives 11 - 1 = 10, then 12 * 3 + 10 = 46.
  for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) semitone += name[i] == '#' ? 1 : -1;
  std::string_view octave = name.substr(i);
  if (octave.empty() || !(std::isdigit(static_cast<unsigned char>(octave[0])) || octave[0] == '-'))
    throw Bad("bad note name", name);
  return 12 * (std::stoi(std::string(octave)) + 1) + semitone;
}

std::vector<int> ParseChord(std::string_view text) {
  std::vector<int> notes;
  while (!text.empty()) {
    const size_t plus = text.find('+');
    notes.push_back(MidiFromName(text.substr(0, plus)));
    // The last name needs its own case: npos + 1 wraps to 0 and would repeat the same text
    // forever.
    text = plus == std::string_view::npos ? std::string_view() : text.substr(plus + 1);
  }
  return notes;
}

std::vector<NoteEvent> ParseMelody(std::string_view text, double startBeat) {
  std::vector<NoteEvent> events;
  double beat = startBeat;
  ForEachToken(text, [&](const Token& t) {
    // Staccato shortens only the sounding part; the beat still moves on by the full length. Rests
    // have no pitches, so they just move time.
    const double gate = t.staccato ? t.beats * 0.45 : t.beats;
    for (int midi : t.pitches) events.push_back({beat, gate, midi, t.velocity});
    beat += t.beats;
  });
  return events;
}

double MelodyBeats(std::string_view text) {
  double beats = 0;
  ForEachToken(text, [&](const Token& t) { beats += t.beats; });
  return beats;
}

std::vector<NoteEvent> ParseSteps(std::string_view pattern, double startBeat, double stepBeats, int midi) {
  std::vector<NoteEvent> events;
  double beat = startBeat;
  for (char c : pattern) {
    float velocity = 0;
    switch (c) {
      case 'X': velocity = 1.0f; break;
      case 'x': velocity = 0.8f; break;
      case 'o': velocity = 0.58f; break;
      case 'g': velocity = 0.3f; break;
      case '.': break;
      // Continues the for loop, skipping the beat advance below, whereas '.' uses up a step.
      case ' ': case '|': continue;
      default: throw Bad("bad drum step", pattern);
    }
    if (velocity > 0) events.push_back({beat, stepBeats, midi, velocity});
    beat += stepBeats;
  }
  return events;
}

void Append(std::vector<NoteEvent>& to, const std::vector<NoteEvent>& more) { to.insert(to.end(), more.begin(), more.end()); }

}  // namespace assetgen::sound
