// Interface sounds: short, soft and tonal, so that repeated taps do not tire.
#include <cmath>

#include "sound/Effects.h"
#include "sound/Envelope.h"
#include "sound/Filter.h"
#include "sound/Keys.h"
#include "sound/Oscillator.h"
#include "sound/Resonator.h"
#include "sound/Reverb.h"
#include "sound/Rng.h"
#include "sound/Sequencer.h"

namespace assetgen::sound {

namespace {

const RoomSettings kSmallRoom{0.6, 0.5, 0.005, 0.6};

Mono Finish(Mono out, int rate, float peakDb = -1.0f) {
  NormalizePeak(out, peakDb);
  TrimTail(out, rate, -60.0f);
  return out;
}

// A soft sine blip with a pitch glide from `fromHz` to `toHz`.
Mono Blip(double fromHz, double toHz, double seconds, double tau, int rate) {
  SineOsc osc(rate);
  Mono out(SamplesFor(seconds, rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const double hz = toHz + (fromHz - toHz) * std::exp(-t / (seconds * 0.3));
    out[i] = osc.Next(hz) * AttackDecay(t, 0.0015, tau);
  }
  return out;
}

// Band of noise swept between two centres: the air of something moving past.
Mono Whoosh(double fromHz, double toHz, double seconds, double peakAt, uint64_t seed, int rate) {
  Rng rng(seed);
  Svf band;
  Mono out(SamplesFor(seconds, rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const double u = double(i) / double(out.size());
    band.Set(fromHz * std::pow(toHz / fromHz, u), 1.4, rate);
    const double rise = u < peakAt ? u / peakAt : (1.0 - u) / (1.0 - peakAt);
    out[i] = band.Process(rng.Bipolar()).band * float(rise * rise);
  }
  return out;
}

// A small wooden pin set down on, or lifted off, a board.
Mono PinTap(int rate, uint64_t seed) {
  const std::vector<Mode> modes = {{880, 0.025, 0.6f}, {1760, 0.018, 1.0f}, {2590, 0.012, 0.5f}};
  Mono out = Strike(modes, ContactPulse(0.0008, 0.3f, rate, seed), 0.1, rate);
  NormalizePeak(out, 0.0f);
  return out;
}

}  // namespace

Mono MenuClick(int rate) {
  Mono out = Blip(1750, 1400, 0.06, 0.012, rate);
  MixInto(out, Blip(900, 820, 0.06, 0.02, rate), 0, 0.5f);
  return Finish(out, rate);
}

Mono BackBlip(int rate) {
  Mono out = Blip(880, 860, 0.07, 0.025, rate);
  MixInto(out, Blip(620, 580, 0.12, 0.04, rate), long(SamplesFor(0.055, rate)), 0.9f);
  return Finish(WithRoom(out, rate, kSmallRoom, 0.1f, 0.15), rate);
}

Mono StartGameChime(int rate) {
  // A quick rising arpeggio into a bright chord, with a swell of air under it.
  Mono out = RenderPhrase(Bell, ParseMelody("C5:1/4@0.7 E5:1/4@0.75 G5:1/4@0.8 C6:1/4@0.85 E6:2@0.9"), 200, rate);
  MixInto(out, RenderPhrase(ElectricPiano, ParseMelody("r:1 C4+G4+C5+E5:2@0.8"), 200, rate), 0, 0.6f);
  Mono air = Whoosh(400, 2200, 0.45, 0.85, 77, rate);
  NormalizePeak(air, -16.0f);
  MixInto(out, air, 0);
  // The bells' upper partials turn shrill on small speakers: roll them off
  // above the chord, where the other menu sounds stop too.
  Biquad soften = Biquad::Lowpass(3200, 0.7, rate);
  for (float& s : out) s = soften.Process(s);
  out = Finish(WithRoom(out, rate, kSmallRoom, 0.2f, 0.5), rate);
  FitLength(out, rate, 1.3, 0.6);
  return out;
}

Mono SlideIn(int rate) { return Finish(Whoosh(350, 3200, 0.32, 0.65, 91, rate), rate, -3.0f); }
Mono SlideOut(int rate) { return Finish(Whoosh(3200, 350, 0.32, 0.35, 92, rate), rate, -3.0f); }

Mono PlacePin(int rate) {
  // Pop up into place, then the pin's little wooden tap.
  Mono out = Blip(260, 760, 0.12, 0.04, rate);
  MixInto(out, PinTap(rate, 3), long(SamplesFor(0.035, rate)), 0.5f);
  return Finish(out, rate);
}

Mono RemovePin(int rate) {
  // Lifted off with a tap, then a falling pop.
  Mono out = PinTap(rate, 4);
  Scale(out, 0.45f);
  MixInto(out, Blip(760, 240, 0.13, 0.045, rate), long(SamplesFor(0.01, rate)));
  return Finish(out, rate);
}

}  // namespace assetgen::sound
