// Short musical flourishes for the in-game messages, all in C major so they
// sit with each other.
#include "sound/Drums.h"
#include "sound/Effects.h"
#include "sound/Keys.h"
#include "sound/Reverb.h"
#include "sound/Sequencer.h"
#include "sound/Synths.h"

namespace assetgen::sound {

namespace {

// In field order: comb feedback, damping, 20 ms of pre-delay, and delays stretched by 1.3.
const RoomSettings kHall{0.84, 0.3, 0.02, 1.3};

Mono Finish(Mono mix, int rate, float wet, double seconds) {
  mix = WithRoom(mix, rate, kHall, wet, 1.5);
  NormalizePeak(mix, -1.0f);
  TrimTail(mix, rate);
  FitLength(mix, rate, seconds, seconds * 0.4);
  return mix;
}

// Pluck takes a third argument and so does not fit Instrument; the lambda fixes brightness at
// fully open.
Instrument BrightPluck() {
  return [](const Tone& t, int rate) { return Pluck(t, rate, 1.0); };
}

}  // namespace

Mono StrikeStinger(int rate) {
  const double bpm = 150;
  Mono mix;
  // A quick run up into a big stab.
  MixInto(mix, RenderPhrase(BrightPluck(), ParseMelody("G4:1/4' C5:1/4' E5:1/4' G5:1/4'"), bpm, rate), 0, 0.7f);
  const auto stab = ParseMelody("C4+E4+G4+C5+E5:1.6@0.95", 1.0);
  MixInto(mix, RenderPhrase(Brass, stab, bpm, rate), 0, 0.9f);
  MixInto(mix, RenderPhrase(SynthBass, ParseMelody("C2:1.6@0.9", 1.0), bpm, rate), 0, 0.8f);
  MixInto(mix, RenderPhrase(Bell, ParseMelody("C6+G6:1@0.8", 1.0), bpm, rate), 0, 0.35f);
  // One beat in, 60 / 150 = 0.4 s, just as the four quarter-beat notes of the run end. The chord,
  // bass and bell are given the same beat as 1.0, so the two must move together or the drums part
  // from the stab.
  const long hit = long(SamplesFor(60.0 / bpm, rate));
  MixInto(mix, Kick({60, 1.0f, 0.1}, rate), hit, 0.9f);
  MixInto(mix, Crash({0, 0.9f, 0.1}, rate), hit, 0.17f);
  MixInto(mix, Snare({0, 0.9f, 0.1}, rate), hit, 0.4f);
  return Finish(mix, rate, 0.28f, 2.2);
}

Mono SpareStinger(int rate) {
  const double bpm = 140;
  Mono mix;
  // "Ding-ding!": a rising fourth on the vibes over a warm chord.
  MixInto(mix, RenderPhrase(Vibraphone, ParseMelody("G5:0.5@0.85 C6:2@0.9"), bpm, rate), 0, 0.9f);
  // The half-beat rest holds this back to the second ding, as it does for the piano and bass
  // below. The shaker gets there through 30 / bpm, about 0.21 s.
  MixInto(mix, RenderPhrase(Bell, ParseMelody("r:0.5 C6:1@0.5"), bpm, rate), 0, 0.25f);
  MixInto(mix, RenderPhrase(ElectricPiano, ParseMelody("r:0.5 C4+E4+G4+D5:2@0.7"), bpm, rate), 0, 0.6f);
  MixInto(mix, RenderPhrase(FingerBass, ParseMelody("r:0.5 C2:1.5@0.8"), bpm, rate), 0, 0.6f);
  MixInto(mix, Shaker({0, 0.8f, 0.1}, rate), long(SamplesFor(30.0 / bpm, rate)), 0.4f);
  return Finish(mix, rate, 0.25f, 1.8);
}

Mono PerfectFanfare(int rate) {
  const double bpm = 132;
  Mono mix;
  // Call and answer on the trumpets, then everyone holds the top chord.
  const char* lead = "G4:1/3' G4:1/3' G4:1/3' C5:1 E5:1/3' E5:1/3' E5:1/3' G5:1 E5:0.5 G5:0.5 C6:3.2@0.95";
  // All three trumpet parts must fill exactly five beats before their long note, here 1 + 1 + 1 +
  // 1 + 0.5 + 0.5. The chord, bells, crash and kick are all placed at beat 5, about 2.27 s in.
  const char* second = "E4:1/3' E4:1/3' E4:1/3' G4:1 C5:1/3' C5:1/3' C5:1/3' E5:1 C5:0.5 E5:0.5 G5:3.2@0.9";
  const char* low = "C3:1/3' C3:1/3' C3:1/3' C3:1 C3:1/3' C3:1/3' C3:1/3' C3:1 G2:0.5 G2:0.5 C3:3.2@0.9";
  MixInto(mix, RenderPhrase(Brass, ParseMelody(lead), bpm, rate), 0, 0.8f);
  MixInto(mix, RenderPhrase(Brass, ParseMelody(second), bpm, rate), 0, 0.6f);
  MixInto(mix, RenderPhrase(Brass, ParseMelody(low), bpm, rate), 0, 0.22f);
  MixInto(mix, RenderPhrase(Brass, ParseMelody("r:5 C4+E4+G4:3.2@0.85"), bpm, rate), 0, 0.5f);
  MixInto(mix, RenderPhrase(Bell, ParseMelody("r:5 C6:1@0.8 E6:1@0.6 G6:1@0.5"), bpm, rate), 0, 0.2f);
  // Timpani under the calls, then a roll into the held chord.
  auto timpani = ParseMelody("C3:1 G2:1 C3:1 G2:1 G2:1/2 G2:1/2");
  // Thirteen quarter-beat steps from beat 5 put the last one at beat 8, just inside the chord that
  // ends at 8.2.
  Append(timpani, ParseSteps("xoooxoooxooox", 5.0, 0.25, 48));
  MixInto(mix, RenderPhrase(Timpani, timpani, bpm, rate), 0, 0.1f);
  MixInto(mix, Crash({0, 1.0f, 0.1}, rate), long(SamplesFor(5 * 60.0 / bpm, rate)), 0.15f);
  MixInto(mix, Kick({60, 1.0f, 0.1}, rate), long(SamplesFor(5 * 60.0 / bpm, rate)), 0.6f);
  return Finish(mix, rate, 0.3f, 5.0);
}

}  // namespace assetgen::sound
