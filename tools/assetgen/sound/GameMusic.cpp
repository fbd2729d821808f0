// In-game loop: tine piano comping, vibraphone melody, round finger bass and
// a laid-back swung kit. Sixteen bars: a dorian vamp, then a turnaround
// section that climbs back to the top.
#include <string>

#include "sound/Arranging.h"
#include "sound/Drums.h"
#include "sound/Keys.h"
#include "sound/Music.h"
#include "sound/Sequencer.h"
#include "sound/Synths.h"

namespace assetgen::sound {

namespace {

constexpr int kBars = 16;
constexpr int kBeats = 4;

const std::vector<ChordBar>& Chart() {
  // Rootless voicings around middle C; the bass carries the roots.
  static const std::vector<ChordBar> chart = {
      {"F3+A3+C4+E4", 38, 3, 7, 10},   // Dm9
      {"F3+A3+C4+E4", 38, 3, 7, 10},   // Dm9
      {"F3+A3+B3+E4", 43, 4, 7, 10},   // G13
      {"F3+A3+B3+E4", 43, 4, 7, 10},   // G13
      {"F3+A3+C4+E4", 38, 3, 7, 10},   // Dm9
      {"F3+A3+C4+E4", 38, 3, 7, 10},   // Dm9
      {"A3+C4+D4+F4", 34, 4, 7, 11},   // Bbmaj9
      {"G3+Bb3+C#4+F4", 33, 4, 7, 10}, // A7(b9,b13)
      {"Bb3+D4+F4+A4", 43, 3, 7, 10},  // Gm9
      {"Bb3+D4+E4+G4", 36, 4, 7, 10},  // C9
      {"A3+C4+E4+G4", 41, 4, 7, 11},   // Fmaj9
      {"A3+C4+D4+F4", 34, 4, 7, 11},   // Bbmaj9
      {"G3+Bb3+D4+E4", 40, 3, 6, 10},  // Em7b5
      {"G3+C#4+F4+A4", 33, 4, 7, 10},  // A7(b13)
      {"F3+A3+C4+E4", 38, 3, 7, 10},   // Dm9
      {"G3+Bb3+C#4+E4", 33, 4, 7, 10}, // A7(b9)
  };
  return chart;
}

// A syncopated line on the chord tones that walks chromatically into the
// next bar's root.
std::vector<NoteEvent> BassLine() {
  const auto& chart = Chart();
  std::vector<NoteEvent> events;
  for (int bar = 0; bar < kBars; ++bar) {
    const ChordBar& c = chart[size_t(bar)];
    const int next = chart[size_t((bar + 1) % kBars)].root;
    const int approach = next > c.root ? next - 1 : next + 1;
    const int r = c.root, third = r + c.third, fifth = r + c.fifth, seventh = r + c.seventh, octave = r + 12;
    struct Note { double beat, gate; int midi; float velocity; };
    const std::vector<Note> odd = {{0.0, 0.7, r, 0.95f},      {0.75, 0.15, r, 0.5f},       {1.5, 0.2, octave, 0.8f},
                                   {1.75, 0.2, seventh, 0.6f}, {2.0, 0.45, fifth, 0.85f},  {2.75, 0.15, r, 0.55f},
                                   {3.0, 0.45, third, 0.8f},   {3.5, 0.45, approach, 0.75f}};
    const std::vector<Note> even = {{0.0, 0.9, r, 0.95f},      {1.25, 0.15, r, 0.55f},     {1.5, 0.45, fifth, 0.8f},
                                    {2.5, 0.2, octave, 0.75f}, {2.75, 0.45, seventh, 0.7f}, {3.25, 0.15, fifth, 0.55f},
                                    {3.5, 0.45, approach, 0.75f}};
    for (const Note& n : bar % 2 == 0 ? odd : even)
      events.push_back({double(bar) * kBeats + n.beat, n.gate, n.midi, n.velocity});
  }
  return events;
}

std::vector<Hit> CompRhythm(int bar) {
  if (bar % 2 == 0) return {{0.0, 1.4, 0.75f}, {1.5, 0.4, 0.55f}, {2.5, 1.3, 0.65f}};
  return {{0.0, 0.6, 0.7f}, {0.75, 0.6, 0.5f}, {2.0, 0.9, 0.65f}, {3.5, 0.4, 0.5f}};
}

const char* kMelody =
    // A: the vamp
    "r:1 A4:0.5 C5:0.5 D5:1 E5:0.5 C5:0.5 "
    "D5:1.5 r:0.5 A4:0.5 G4:0.5 F4:0.5 A4:0.5 "
    "B4:1 r:0.5 G4:0.5 A4:0.5 B4:0.5 D5:0.5 E5:0.5 "
    "F5:0.5 E5:0.5 D5:1 r:2 "
    "r:0.5 A4:0.5 C5:0.5 D5:0.5 F5:1 E5:0.5 D5:0.5 "
    "E5:2 r:0.5 D5:0.5 C5:0.5 A4:0.5 "
    "D5:1 C5:0.5 A4:0.5 F4:1 A4:0.5 C5:0.5 "
    "C#5:1.5 Bb4:0.5 G4:1 E4:1 "
    // B: up through the turnaround
    "r:0.5 D5:0.5 F5:0.5 A5:0.5 G5:1.5 F5:0.5 "
    "E5:1 D5:0.5 C5:0.5 Bb4:1 r:1 "
    "r:0.5 A4:0.5 C5:0.5 E5:0.5 G5:1 F5:0.5 E5:0.5 "
    "F5:1.5 D5:0.5 C5:1 r:1 "
    "Bb4:1 D5:0.5 E5:0.5 G5:1 F5:0.5 E5:0.5 "
    "F5:1 E5:0.5 C#5:0.5 Bb4:1 A4:1 "
    "D5:1 E5:0.5 F5:0.5 A5:1.5 G5:0.5 "
    "E5:1 C#5:0.5 A4:0.5 G4:1 r:1";

std::string_view KickPattern(int bar) { return bar % 4 == 3 ? "X.....x...x...o." : "X.....x...x....."; }
std::string_view RimPattern(int bar) { return bar == 15 ? "....x..........." : "....x.......x..."; }
// Ghost notes throughout; the backbeat swells in and out with the B section.
std::string_view GhostPattern(int bar) { return bar == 15 ? "........g.g....." : "......g..g....g."; }
std::string_view BackbeatPattern(int bar) { return bar == 15 ? "....X..........." : "....X.......X..."; }
std::string_view HatPattern(int bar) { return bar % 4 == 3 ? "xgogxgogxgogxg.g" : "xgogxgogxgogxgog"; }
std::string_view OpenHatPattern(int bar) { return bar % 4 == 3 ? "..............o." : ""; }
std::string_view CrashPattern(int bar) { return bar == 0 || bar == 8 ? "x..............." : ""; }
std::string_view ShakerPattern(int) { return "gogggogggogggogg"; }

std::vector<NoteEvent> TomFill() {
  return ParseMelody("G3:0.25@0.8 E3:0.25@0.75 C3:0.25@0.8 A2:0.25@0.9", 15 * kBeats + 3.0);
}

}  // namespace

Stereo GameMusic(int rate) {
  ExpectBars(kMelody, kBars, kBeats);
  Arrangement a;
  a.bpm = 96;
  a.bars = kBars;
  a.swing = 0.56;
  a.room = {0.82, 0.35, 0.02, 1.2};
  a.reverbReturn = 0.8f;
  a.echoBeats = 0.75;
  a.echoFeedback = 0.3f;
  a.seed = 96;

  const auto& chart = Chart();
  auto steps = [](std::string_view (*pattern)(int), int midi = 60) { return StepsPerBar(kBars, kBeats, pattern, midi); };
  // The B section's extra layers (backbeat, shaker, pad) swell in and out
  // rather than switching on and off, so the loop has no seam in its texture.
  const double loopBeats = kBars * kBeats, peakBeat = 10 * kBeats;  // lowest in bar 3, so the seam is gentle
  auto swelling = [&](std::vector<NoteEvent> notes, float floor) {
    ShapeVelocities(notes, [=](double beat) { return LoopSwell(beat, loopBeats, peakBeat, floor); });
    return notes;
  };
  auto fading = [&](std::vector<NoteEvent> notes, float floor) {
    ShapeVelocities(notes, [=](double beat) { return 1.0f + floor - LoopSwell(beat, loopBeats, peakBeat, floor); });
    return notes;
  };
  a.tracks.push_back({Kick, steps(KickPattern), 0.72f, 0.0f, 0.02f});
  a.tracks.push_back({RimClick, fading(steps(RimPattern), 0.15f), 0.5f, -0.1f, 0.2f});
  a.tracks.push_back({Snare, steps(GhostPattern), 0.9f, 0.05f, 0.18f});
  a.tracks.push_back({Snare, swelling(steps(BackbeatPattern), 0.15f), 0.9f, 0.05f, 0.18f});
  a.tracks.push_back({ClosedHat, steps(HatPattern), 0.36f, 0.3f, 0.05f});
  a.tracks.push_back({OpenHat, steps(OpenHatPattern), 0.16f, 0.3f, 0.1f});
  a.tracks.push_back({Crash, steps(CrashPattern), 0.12f, -0.35f, 0.15f});
  a.tracks.push_back({Shaker, swelling(steps(ShakerPattern), 0.3f), 0.6f, -0.4f, 0.1f});
  a.tracks.push_back({Tom, TomFill(), 0.45f, -0.15f, 0.2f});
  a.tracks.push_back({FingerBass, BassLine(), 0.6f, 0.0f, 0.03f});
  Track keys{ElectricPiano, CompChords(chart, kBeats, CompRhythm), 0.32f, 0.0f, 0.25f};
  keys.chorus = 0.6f;
  a.tracks.push_back(keys);
  a.tracks.push_back({Pad, swelling(CompChords(chart, kBeats, [](int) { return std::vector<Hit>{{0.0, 3.9, 0.5f}}; }), 0.2f),
                      0.12f, 0.0f, 0.5f, 0.0f, 0.4f});
  Track vibes{Vibraphone, ParseMelody(kMelody), 0.4f, 0.2f, 0.35f, 0.18f};
  vibes.timingJitter = 0.006;
  a.tracks.push_back(vibes);
  return RenderLoop(a, rate);
}

}  // namespace assetgen::sound
