// Menu loop: pumping bass, off-beat plucked stabs, a catchy plucked lead
// with echoes and bells on top of a four-to-the-floor kit.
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

// One row per bar, so the row count must stay equal to kBars, because BassLine indexes the chart
// by bar number. After the voicing come a MIDI root and semitone offsets above it: Dm7 has 38 (D2)
// with 3, 7 and 10 for F, A and C. G/B is rooted on 35 (B1), so its 3 and 8 reach D and G.
const std::vector<ChordBar>& Chart() {
  static const std::vector<ChordBar> chart = {
      {"E4+G4+C5", 36, 4, 7, 12},     // C
      {"D4+G4+B4", 35, 3, 8, 12},     // G/B
      {"E4+A4+C5", 33, 3, 7, 10},     // Am
      {"F4+A4+C5", 41, 4, 7, 11},     // F
      {"E4+G4+C5", 36, 4, 7, 12},     // C
      {"D4+G4+B4", 43, 4, 7, 10},     // G
      {"F4+A4+C5", 41, 4, 7, 11},     // F
      {"D4+G4+B4", 43, 4, 7, 10},     // G
      {"F4+A4+C5", 41, 4, 7, 11},     // F
      {"D4+G4+B4", 43, 4, 7, 10},     // G
      {"E4+G4+B4+D5", 40, 3, 7, 10},  // Em7
      {"E4+A4+C5", 33, 3, 7, 10},     // Am
      {"D4+F4+A4+C5", 38, 3, 7, 10},  // Dm7
      {"D4+G4+B4", 43, 4, 7, 10},     // G
      {"E4+G4+C5", 36, 4, 7, 12},     // C
      {"D4+F4+G4+B4", 43, 4, 7, 10},  // G7
  };
  return chart;
}

// Eighth notes bouncing between root and octave.
std::vector<NoteEvent> BassLine() {
  std::vector<NoteEvent> events;
  const auto& chart = Chart();
  for (int bar = 0; bar < kBars; ++bar) {
    const ChordBar& c = chart[size_t(bar)];
    const int r = c.root;
    // With a root of 36 and a fifth of 7, the bar ends on 43, which leads into the next chord.
    const int line[8] = {r, r, r + 12, r, r, r, r + 12, r + c.fifth};
    // Each note is held 0.3 of its 0.5 beat, so repeated roots stay separate; notes on the beat
    // are louder than those between. Bar 2, e = 3 starts at beat 9.5.
    for (int e = 0; e < 8; ++e)
      events.push_back({double(bar) * kBeats + e * 0.5, 0.3, line[e], e % 2 == 0 ? 0.9f : 0.65f});
  }
  return events;
}

// Beats are counted from the start of the bar. Bars 9, 11, 13 and 15 (from zero) get a five-hit
// syncopated figure; the others stay on the plain off-beats.
std::vector<Hit> StabRhythm(int bar) {
  if (bar >= 8 && bar % 2 == 1) return {{0.5, 0.2, 0.65f}, {1.25, 0.2, 0.5f}, {2.0, 0.2, 0.6f}, {3.0, 0.2, 0.55f}, {3.5, 0.2, 0.6f}};
  return {{0.5, 0.2, 0.65f}, {1.5, 0.2, 0.55f}, {2.5, 0.2, 0.65f}, {3.5, 0.2, 0.55f}};
}

// Each source line is one bar and must add up to 4 beats. The space before each closing quote
// matters: adjacent literals are joined, and without it two tokens would merge into one.
const char* kLead =
    "E5:0.5 G5:0.5 r:0.5 G5:0.5 A5:0.5 G5:0.5 E5:0.5 C5:0.5 "
    "D5:1 r:0.5 B4:0.5 D5:0.5 G5:1 r:0.5 "
    "C5:0.5 E5:0.5 r:0.5 E5:0.5 A5:0.5 G5:0.5 E5:0.5 D5:0.5 "
    "C5:1.5 A4:0.5 C5:0.5 D5:0.5 E5:1 "
    "E5:0.5 G5:0.5 r:0.5 G5:0.5 C6:0.5 B5:0.5 G5:0.5 E5:0.5 "
    "D5:0.5 G5:0.5 r:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 "
    "A5:1 G5:0.5 F5:0.5 E5:0.5 D5:0.5 C5:0.5 A4:0.5 "
    "B4:0.5 C5:0.5 D5:2 r:1 "
    "r:0.5 A5:0.5 A5:0.5 G5:0.5 A5:1 C6:1 "
    "B5:1 A5:0.5 G5:0.5 D5:1.5 r:0.5 "
    "r:0.5 G5:0.5 G5:0.5 E5:0.5 G5:1 B5:1 "
    "A5:1 G5:0.5 E5:0.5 C5:1.5 r:0.5 "
    "r:0.5 F5:0.5 F5:0.5 E5:0.5 F5:1 A5:1 "
    "G5:0.5 F5:0.5 E5:0.5 D5:0.5 B4:1 G4:1 "
    "C5:0.5 E5:0.5 G5:0.5 C6:0.5 B5:0.5 G5:0.5 E5:0.5 G5:0.5 "
    "F5:1 E5:0.5 D5:0.5 B4:0.5 C5:0.5 D5:1";

// Sixteen characters span the bar, four to a beat. Bars 7 and 15 add a kick at step 14, beat 3.5,
// to push into the next half or back to the loop start.
std::string_view KickPattern(int bar) { return bar % 8 == 7 ? "X...x...X...x.x." : "X...x...X...x..."; }
// The last bar drops the clap on its fourth beat, where the snare fill is busiest.
std::string_view ClapPattern(int bar) { return bar == 15 ? "....X..........." : "....X.......X..."; }
std::string_view SnarePattern(int bar) {
  if (bar == 7) return "....x.......xoxx";
  if (bar == 15) return "....x...x.o.xoxX";
  return "....x.......x...";
}
// The unused bar argument keeps the signature that the steps lambda in MenuMusic takes as a
// function pointer.
std::string_view HatPattern(int) { return "x..gx..gx..gx..g"; }
std::string_view OpenHatPattern(int) { return "..o...o...o...o."; }
std::string_view ShakerPattern(int) { return "gogggogggogggogg"; }
std::string_view CrashPattern(int bar) { return bar == 0 || bar == 8 ? "x..............." : ""; }

// Binds the extra brightness argument so Pluck fits the two-argument Instrument form. It is
// captured by value because the returned callable outlives this call.
Instrument PluckWith(double brightness) {
  return [brightness](const Tone& t, int rate) { return Pluck(t, rate, brightness); };
}

}  // namespace

Stereo MenuMusic(int rate) {
  ExpectBars(kLead, kBars, kBeats);
  Arrangement a;
  // At 120 bpm a beat lasts half a second, so the 64 beats make a 32-second loop.
  a.bpm = 120;
  a.bars = kBars;
  a.swing = 0.5;
  a.room = {0.78, 0.4, 0.015, 1.0};
  a.reverbReturn = 0.7f;
  // Three quarters of a beat, 0.375 s here, so echoes of notes on the beat land between the
  // eighths.
  a.echoBeats = 0.75;
  a.echoFeedback = 0.32f;
  a.seed = 120;

  const auto& chart = Chart();
  auto steps = [](std::string_view (*pattern)(int)) { return StepsPerBar(kBars, kBeats, pattern); };
  // The second half's shaker and bells swell in and out over the loop rather
  // than switching on and off, so the loop has no seam in its texture.
  const double loopBeats = kBars * kBeats, peakBeat = 10 * kBeats;  // lowest in bar 3, so the seam is gentle
  // Takes the notes by value, so a freshly built list can be reshaped and handed straight on to a
  // track.
  auto swelling = [&](std::vector<NoteEvent> notes, float floor) {
    ShapeVelocities(notes, [=](double beat) { return LoopSwell(beat, loopBeats, peakBeat, floor); });
    return notes;
  };
  a.tracks.push_back({Kick, steps(KickPattern), 0.7f, 0.0f, 0.02f});
  a.tracks.push_back({Clap, steps(ClapPattern), 0.96f, 0.05f, 0.25f});
  a.tracks.push_back({Snare, steps(SnarePattern), 0.8f, -0.05f, 0.2f});
  a.tracks.push_back({ClosedHat, steps(HatPattern), 0.4f, 0.3f, 0.05f});
  a.tracks.push_back({OpenHat, steps(OpenHatPattern), 0.2f, 0.3f, 0.08f});
  a.tracks.push_back({Shaker, swelling(steps(ShakerPattern), 0.25f), 0.5f, -0.35f, 0.08f});
  a.tracks.push_back({Crash, steps(CrashPattern), 0.13f, -0.3f, 0.15f});
  a.tracks.push_back({SynthBass, BassLine(), 0.42f, 0.0f, 0.02f});
  // One chord per bar, held 3.9 of its 4 beats so that it lets go just before the next one.
  a.tracks.push_back({Pad, CompChords(chart, kBeats, [](int) { return std::vector<Hit>{{0.0, 3.9, 0.6f}}; }), 0.19f,
                      0.0f, 0.4f, 0.0f, 0.5f});
  Track stabs{PluckWith(0.5), CompChords(chart, kBeats, StabRhythm), 0.42f, -0.25f, 0.2f, 0.1f};
  a.tracks.push_back(stabs);
  Track lead{PluckWith(1.0), ParseMelody(kLead), 0.9f, 0.1f, 0.25f, 0.28f};
  // Set by name on a local Track, since the initialiser above stops short of this field.
  lead.timingJitter = 0.002;
  a.tracks.push_back(lead);
  // Bells answer the lead an octave up, most in the second half.
  a.tracks.push_back({Bell, swelling(Arpeggiate(chart, 0, 15, kBeats, {0, 1, 2, 3, 2, 1, 3, 4}, 0.5, 0.45f, 12), 0.05f),
                      0.15f, 0.35f, 0.3f, 0.2f});
  return RenderLoop(a, rate);
}

}  // namespace assetgen::sound
