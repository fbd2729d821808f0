// End-of-game crowd: applause from many people, and a cheer of voices and
// whistles over it.
#include <algorithm>
#include <cmath>

#include "sound/Effects.h"
#include "sound/Envelope.h"
#include "sound/Filter.h"
#include "sound/Formant.h"
#include "sound/Reverb.h"
#include "sound/Rng.h"

namespace assetgen::sound {

namespace {

const RoomSettings kArena{0.82, 0.35, 0.02, 1.5};

// One pair of hands: a burst of air squeezed out, coloured by how the palms
// meet (flat and bright or cupped and hollow).
Mono HandClap(Rng& rng, int rate) {
  // The draws come from the caller's generator, and the noise below takes one per sample. A change
  // in the number of draws or the sample rate therefore alters every later clap too.
  const double centre = rng.Uniform(800, 2600);
  Biquad palm = Biquad::Bandpass(centre, rng.Uniform(1.0, 2.5), rate);
  Biquad cup = Biquad::Bandpass(rng.Uniform(350, 700), 3.0, rate);
  const float hollow = float(rng.Uniform(0.0, 0.8));
  const double tau = rng.Uniform(0.005, 0.012);
  Mono out(SamplesFor(0.06, rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const float n = rng.Bipolar();
    // Both filters get the same noise sample, so palm and hollow colour one burst rather than
    // sounding like two.
    out[i] = (palm.Process(n) + hollow * cup.Process(n)) * AttackDecay(t, 0.0007, tau);
  }
  // Equal peaks leave loudness to be set per person when the claps are mixed.
  NormalizePeak(out, 0.0f);
  return out;
}

// `clappers` people clapping for about `seconds`, starting together and
// dropping out one by one at the end.
Mono Applause(int clappers, double seconds, int rate, uint64_t seed) {
  Rng rng(seed);
  std::vector<Mono> hands;
  // Sixteen claps are rendered once and shared. People who pick the same one still differ in
  // tempo, loudness and stopping time.
  for (int i = 0; i < 16; ++i) hands.push_back(HandClap(rng, rate));
  // The extra 0.2 s holds a 0.06 s clap that starts just before the end.
  Mono out(SamplesFor(seconds + 0.2, rate));
  for (int p = 0; p < clappers; ++p) {
    const Mono& clap = hands[size_t(rng.Int(0, int(hands.size()) - 1))];
    // 3.6 to 5.6 claps a second, or a gap of about 0.18 to 0.28 s.
    const double period = 1.0 / rng.Uniform(3.6, 5.6);
    const float loudness = float(rng.Uniform(0.4, 1.0));
    const double stop = seconds * rng.Uniform(0.55, 1.0);
    // The gap varies anew after each clap and the differences add up, so people drift out of step
    // after starting within 0.35 s of each other.
    for (double t = rng.Uniform(0.0, 0.35); t < stop; t += period * (1.0 + 0.06 * rng.Bipolar())) {
      // Over a person's last 0.6 s the claps weaken to 60 percent, not to silence; the applause
      // thins out because people stop at different times.
      const float tail = 1.0f - SmoothStep(t, stop - 0.6, stop);
      MixInto(out, clap, long(SamplesFor(t, rate)), loudness * (0.6f + 0.4f * tail) * float(rng.Uniform(0.7, 1.0)));
    }
  }
  return out;
}

// One person's "yeah!" or "woo!": pitch leaps up, holds, falls away.
Mono Shout(Rng& rng, int rate) {
  const bool high = rng.Uniform() < 0.45;
  const double base = high ? rng.Uniform(230, 340) : rng.Uniform(120, 190);
  const double length = rng.Uniform(0.7, 2.0);
  const Vowel start = rng.Uniform() < 0.5 ? vowels::kEh : vowels::kOo;
  const Vowel end = rng.Uniform() < 0.6 ? vowels::kAh : vowels::kOh;
  VoiceSource source(rate, rng.NextU64());
  FormantFilter mouth;
  const double wobbleHz = rng.Uniform(4.5, 6.5);
  Mono out(SamplesFor(length, rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const double u = t / length;
    // A base of 200 Hz leaps to 270 Hz within 0.12 s, holds, then sinks to 210 Hz over the last 40
    // percent of the shout.
    const double contour = 1.0 + 0.35 * SmoothStep(t, 0.0, 0.12) - 0.3 * SmoothStep(u, 0.6, 1.0);
    const double hz = base * contour * (1.0 + 0.012 * SinCycles(wobbleHz * t));
    // Loudness starts to fall at 55 percent of the length, slightly before the pitch does, and
    // reaches zero at the end.
    const float level = SmoothStep(t, 0.0, 0.06) * (1.0f - SmoothStep(u, 0.55, 1.0));
    // The mouth moves from the first vowel to the second between 0.03 and 0.25 s, then stays
    // there.
    out[i] = mouth.Process(source.Next(hz, 0.35f), Blend(start, end, SmoothStep(t, 0.03, 0.25)), rate) * level;
  }
  NormalizePeak(out, 0.0f);
  return out;
}

// A two-finger whistle sweeping up and down.
Mono Whistle(Rng& rng, int rate) {
  const double top = rng.Uniform(2200, 3200);
  const double length = rng.Uniform(0.5, 0.9);
  // The pitch moves all the time, so phase is accumulated step by step; multiplying the current
  // pitch by the time would bend it wrongly.
  Phasor phase(rate);
  Biquad breathBand = Biquad::Bandpass(top, 4.0, rate);
  Mono out(SamplesFor(length, rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const double u = t / length;
    // Starts at 72 percent of the top pitch, peaks about 38 percent of the way through and is back
    // at about 77 percent, where the min holds it. For a top of 3000 Hz that is 2160, 3000 and
    // 2160.
    const double hz = top * (0.72 + 0.28 * std::sin(3.14159265 * std::min(1.0, u * 1.3)));
    const float level = SmoothStep(t, 0.0, 0.04) * (1.0f - SmoothStep(u, 0.7, 1.0));
    out[i] = (SinCycles(phase.Advance(hz)) + 0.15f * breathBand.Process(rng.Bipolar())) * level;
  }
  return out;
}

}  // namespace

Mono EndGameClaps(int rate) {
  Mono out = Applause(48, 4.6, rate, 501);
  // The room comes before the level is set, since its reflections change the peak.
  out = WithRoom(out, rate, kArena, 0.3f, 1.2);
  NormalizePeak(out, -1.0f);
  TrimTail(out, rate);
  return out;
}

Mono HighScoreCheer(int rate) {
  Rng rng(601);
  Mono voices;
  for (int i = 0; i < 36; ++i) {
    // Squaring crowds the starts towards the beginning: a draw of 0.5 starts at 0.225 s instead of
    // 0.45.
    const double start = std::pow(rng.Uniform(), 2.0) * 0.9;
    MixInto(voices, Shout(rng, rate), long(SamplesFor(start, rate)), float(rng.Uniform(0.3, 1.0)));
    // Some people shout twice.
    if (rng.Uniform() < 0.35)
      MixInto(voices, Shout(rng, rate), long(SamplesFor(start + rng.Uniform(1.2, 2.2), rate)), float(rng.Uniform(0.2, 0.6)));
  }
  // The summed voices are brought to full scale and the applause to half of it, so that mixing the
  // voices at 0.8 keeps them in front however many shouts overlap.
  NormalizePeak(voices, 0.0f);
  Mono out = Applause(40, 4.8, rate, 602);
  NormalizePeak(out, -6.0f);
  MixInto(out, voices, 0, 0.8f);
  for (int i = 0; i < 2; ++i) MixInto(out, Whistle(rng, rate), long(SamplesFor(rng.Uniform(0.3, 1.4), rate)), 0.05f);
  out = WithRoom(out, rate, kArena, 0.32f, 1.2);
  NormalizePeak(out, -1.0f);
  TrimTail(out, rate);
  return out;
}

}  // namespace assetgen::sound
