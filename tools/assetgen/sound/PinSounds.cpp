// Pin action: hard maple pins clacking against ball and each other, knocking
// on the deck and the side boards, then rattling as they settle. The more
// pins are already falling when the ball arrives, the bigger the crash.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "sound/Dynamics.h"
#include "sound/Effects.h"
#include "sound/Envelope.h"
#include "sound/Filter.h"
#include "sound/Noise.h"
#include "sound/Resonator.h"
#include "sound/Reverb.h"
#include "sound/Rng.h"

namespace assetgen::sound {

namespace {

// Each call is a different pin (size and grain vary), struck by a contact of
// `contact` seconds; `brightness` 0..1 keeps or dulls the upper modes. A few
// body modes give the pin its "tok"; many quickly damped high modes of the
// hard-coated maple make it a clack rather than a note.
Mono PinClack(Rng& rng, double contact, float brightness, int rate) {
  static constexpr Mode kBody[] = {{590, 0.055, 0.55f}, {1180, 0.045, 0.8f}, {1730, 0.04, 0.9f}, {2460, 0.03, 0.8f}};
  const double scale = rng.Uniform(0.88, 1.14);
  std::vector<Mode> modes;
  for (const Mode& m : kBody)
    modes.push_back({m.hz * scale * (1.0 + 0.03 * rng.Gaussian()), m.tau * rng.Uniform(0.8, 1.2), m.gain * float(rng.Uniform(0.6, 1.2))});
  for (int i = 0; i < 12; ++i) {
    const double hz = 2000.0 * std::pow(4.5, rng.Uniform());
    const float tilt = std::pow(brightness, float(hz / 2000.0));
    modes.push_back({hz, rng.Uniform(0.007, 0.022), float(rng.Uniform(0.3, 0.7)) * tilt});
  }
  Mono out = Strike(modes, ContactPulse(contact, 0.4f, rate, rng.NextU64()), 0.3, rate);
  // The crack of the contact itself, before the pin starts ringing.
  Biquad crack = Biquad::Highpass(2500, 0.7, rate);
  const float crackLevel = 0.8f * Peak(out) * brightness;
  for (size_t i = 0; i < out.size() && i < SamplesFor(0.02, rate); ++i)
    out[i] += crackLevel * crack.Process(rng.Bipolar()) * AttackDecay(double(i) / rate, 0.0002, 0.0015);
  NormalizePeak(out, 0.0f);
  return out;
}

// A falling pin landing on the pin deck: duller, lower, with the deck's boom.
Mono DeckKnock(Rng& rng, int rate) {
  const double scale = rng.Uniform(0.9, 1.1);
  const std::vector<Mode> modes = {{158 * scale, 0.09, 0.8f},  {229 * scale, 0.08, 0.7f}, {347 * scale, 0.06, 0.6f},
                                   {590 * scale, 0.05, 0.6f},  {1180 * scale, 0.035, 0.45f}, {1730 * scale, 0.03, 0.3f}};
  Mono out = Strike(modes, ContactPulse(rng.Uniform(0.0006, 0.0012), 0.5f, rate, rng.NextU64()), 0.4, rate);
  NormalizePeak(out, 0.0f);
  return out;
}

// A pin flung into a side board: hollow wooden boom.
Mono BoardHit(Rng& rng, int rate) {
  const std::vector<Mode> modes = {{104, 0.18, 1.0f}, {171, 0.14, 0.8f}, {262, 0.1, 0.6f},
                                   {409, 0.07, 0.5f}, {690, 0.05, 0.4f}, {1240, 0.03, 0.3f}};
  Mono out = Strike(modes, ContactPulse(0.0012, 0.5f, rate, rng.NextU64()), 0.7, rate);
  NormalizePeak(out, 0.0f);
  return out;
}

// The ball itself meeting the head pin: a heavy, short thock.
Mono BallContact(int rate) {
  const std::vector<Mode> modes = {{138, 0.05, 1.0f}, {262, 0.04, 0.7f}, {455, 0.03, 0.4f}};
  Mono out = Strike(modes, ContactPulse(0.0015, 0.4f, rate, 907), 0.3, rate);
  NormalizePeak(out, 0.0f);
  return out;
}

// Pins and debris tumbling into the pit behind the deck.
Mono PitRumble(double seconds, int rate, uint64_t seed) {
  BrownNoise brown(seed);
  Biquad low = Biquad::Lowpass(260, 0.8, rate);
  Mono out(SamplesFor(seconds, rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    out[i] = low.Process(brown.Next()) * SmoothStep(t, 0.0, 0.15) * (1.0f - SmoothStep(t, 0.3, seconds));
  }
  NormalizePeak(out, 0.0f);
  return out;
}

struct Crash {
  int clacks;          // pin-on-pin and ball-on-pin hits in the first burst
  double spread;       // seconds the burst lasts
  int deckKnocks;
  int boardHits;
  int rattles;         // small late taps as pins settle
  double rattleEnd;
  float pit;           // level of the pit rumble
  float squash;        // dB taken off the peaks, so a big crash also sounds big
  uint64_t seed;
};

Mono RenderCrash(const Crash& c, bool ballContact, int rate) {
  Rng rng(c.seed);
  Mono out;
  auto at = [rate](double t) { return long(SamplesFor(t, rate)); };
  if (ballContact) MixInto(out, BallContact(rate), 0, 0.45f);
  // Hits crowd together at the start and thin out.
  std::vector<double> times(size_t(c.clacks), 0.0);
  for (size_t i = 1; i < times.size(); ++i) times[i] = c.spread * std::pow(rng.Uniform(), 1.7);
  for (double t : times) {
    const double u = c.spread > 0 ? t / c.spread : 0.0;
    const float strength = float(std::clamp(1.0 - 0.5 * u + 0.2 * rng.Bipolar(), 0.25, 1.0));
    const float brightness = float(rng.Uniform(0.75, 1.0));
    MixInto(out, PinClack(rng, rng.Uniform(0.00008, 0.00022), brightness, rate), at(0.002 + t), strength);
  }
  for (int i = 0; i < c.deckKnocks; ++i) {
    const double t = rng.Uniform(0.09, 0.12 + 1.3 * c.spread);
    MixInto(out, DeckKnock(rng, rate), at(t), float(rng.Uniform(0.12, 0.28)));
  }
  for (int i = 0; i < c.boardHits; ++i) {
    const double t = rng.Uniform(0.12, 0.15 + c.spread);
    MixInto(out, BoardHit(rng, rate), at(t), float(rng.Uniform(0.2, 0.35)));
  }
  for (int i = 0; i < c.rattles; ++i) {
    const double u = rng.Uniform();
    const double t = 0.2 + (c.rattleEnd - 0.2) * std::pow(u, 1.4);
    const float fade = float(1.0 - 0.7 * u);
    if (rng.Uniform() < 0.5) {
      MixInto(out, PinClack(rng, rng.Uniform(0.00015, 0.0004), 0.6f, rate), at(t), fade * float(rng.Uniform(0.1, 0.3)));
    } else {
      MixInto(out, DeckKnock(rng, rate), at(t), fade * float(rng.Uniform(0.05, 0.14)));
    }
  }
  if (c.pit > 0) MixInto(out, PitRumble(c.rattleEnd + 0.3, rate, c.seed + 1), at(0.15), c.pit);
  // A bowling centre is a big, hard room.
  out = WithRoom(out, rate, {0.8, 0.4, 0.018, 1.4}, 0.22f, 1.0);
  NormalizePeak(out, 0.0f);
  if (c.squash > 0) LimitPeaks(out, -c.squash, rate);
  NormalizePeak(out, -1.0f);
  TrimTail(out, rate, -60.0f);
  return out;
}

}  // namespace

Mono PinHit(int fallingPins, int rate) {
  // Even the smallest hit has the ball's thock, a pin going down on the deck
  // and a few taps after it, squashed enough to stand clear of the rolling
  // ball under it.
  if (fallingPins <= 0) return RenderCrash({1, 0.0, 2, 0, 2, 0.45, 0.04f, 9.0f, 1000}, true, rate);
  if (fallingPins == 1) return RenderCrash({2, 0.06, 2, 0, 3, 0.5, 0.05f, 9.0f, 1100}, true, rate);
  if (fallingPins <= 4) return RenderCrash({4, 0.2, 3, 0, 5, 0.8, 0.05f, 7.0f, 1300}, true, rate);
  if (fallingPins <= 8) return RenderCrash({9, 0.38, 5, 1, 9, 1.1, 0.08f, 7.0f, 1600}, false, rate);
  return RenderCrash({22, 0.5, 9, 3, 26, 1.7, 0.15f, 8.0f, 2000}, true, rate);
}

}  // namespace assetgen::sound
