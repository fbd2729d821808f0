// A 7 kg ball on a hollow wooden lane: a deep rumble coloured by the lane's
// resonances and pulsing with the ball's rotation (about 12 turns a second at
// release speed).
#include <cmath>
#include <iterator>

#include "sound/DelayLine.h"
#include "sound/Effects.h"
#include "sound/Envelope.h"
#include "sound/Filter.h"
#include "sound/Noise.h"
#include "sound/Oscillator.h"
#include "sound/Resonator.h"
#include "sound/Reverb.h"

namespace assetgen::sound {

namespace {

constexpr double kRotationHz = 12.0;
constexpr double kLoopSeconds = 4.0;  // a whole number of rotations and wobbles
constexpr float kRollLevelDb = -27.0f;      // RMS of the rolling loop
constexpr float kTouchDownPeakDb = -5.0f;  // the ball set down: a thud, not a bang

// Stationary rumble of ball on wood, `seconds` long.
Mono LaneRumble(double seconds, int rate, uint64_t seed) {
  Rng rng(seed);
  BrownNoise brown(seed + 1);
  PinkNoise pink(seed + 2, rate);
  struct Band { double hz, q; float gain; };
  static constexpr Band kLane[] = {{58, 2.0, 1.0f}, {94, 3.0, 0.8f}, {141, 3.5, 0.65f}, {207, 4.0, 0.5f}, {318, 5.0, 0.4f}, {472, 5.0, 0.25f}};
  std::vector<Biquad> lane;
  for (const Band& b : kLane) lane.push_back(Biquad::Bandpass(b.hz, b.q, rate));
  Biquad body = Biquad::Lowpass(420, 0.7, rate);
  // Small speakers barely reproduce the rumble itself; the grind of the ball
  // on the wood higher up is what carries there.
  Biquad roar = Biquad::Bandpass(650, 0.7, rate);
  Biquad subsonic = Biquad::Highpass(42, 0.7, rate);
  Mono out(SamplesFor(seconds, rate));
  for (float& s : out) {
    const float white = rng.Bipolar();
    float x = 0;
    for (size_t i = 0; i < lane.size(); ++i) x += kLane[i].gain * lane[i].Process(white);
    x = 1.6f * x + 2.2f * body.Process(brown.Next()) + 0.9f * roar.Process(pink.Next());
    s = subsonic.Process(x);
  }
  return out;
}

// The ball's turning makes the rumble throb; every period divides the loop.
float RotationThrob(double t) {
  return float(1.0 + 0.2 * SinCycles(kRotationHz * t) + 0.08 * SinCycles(2 * kRotationHz * t + 0.3) +
               0.1 * SinCycles(0.5 * t));
}

// A heavy ball set down on the lane.
Mono TouchDown(int rate) {
  const std::vector<Mode> lane = {{66, 0.16, 1.0f},  {101, 0.13, 0.8f}, {152, 0.1, 0.6f},  {233, 0.08, 0.45f},
                                  {410, 0.05, 0.3f}, {870, 0.025, 0.2f}, {1460, 0.015, 0.12f}};
  Mono thud = Strike(lane, ContactPulse(0.006, 0.6f, rate, 71), 0.8, rate);
  NormalizePeak(thud, 0.0f);
  return thud;
}

}  // namespace

Mono BallRollLoop(int rate) {
  const size_t loop = SamplesFor(kLoopSeconds, rate);
  Mono out = LaneRumble(kLoopSeconds + 0.6, rate, 101);
  CrossfadeLoop(out, loop);
  for (size_t i = 0; i < out.size(); ++i) out[i] *= RotationThrob(double(i) / rate);
  // The game plays it under everything else for as long as the ball rolls;
  // the pin crash has to stand well clear of it.
  NormalizeRms(out, kRollLevelDb);
  RotateToQuietSeam(out);
  return out;
}

Mono BallRoll(int rate) {
  // Only the start of the roll: the loop, started with it, carries the rest.
  const double seconds = 1.1;
  Mono out = LaneRumble(seconds, rate, 202);
  // The ball skids on the oiled front of the lane before it grips and rolls.
  Rng rng(203);
  Biquad skid = Biquad::Bandpass(1900, 0.9, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const float swell = SmoothStep(t, 0.02, 0.15) * (1.0f - SmoothStep(t, 0.3, seconds));
    out[i] = out[i] * swell * RotationThrob(t) + 0.05f * skid.Process(rng.Bipolar()) * AttackDecay(t, 0.03, 0.35);
  }
  NormalizePeak(out, -4.0f);
  MixInto(out, TouchDown(rate), 0, 0.9f);
  out = WithRoom(out, rate, {0.72, 0.45, 0.01, 1.2}, 0.15f, 0.3);
  NormalizePeak(out, kTouchDownPeakDb);
  TrimTail(out, rate);
  return out;
}

Mono BallGutter(int rate) {
  // The drop into the channel and a few bounces off its walls...
  const std::vector<Mode> channel = {{74, 0.14, 1.0f},   {183, 0.22, 0.8f}, {291, 0.18, 0.7f}, {468, 0.14, 0.5f},
                                     {757, 0.09, 0.35f}, {1150, 0.06, 0.25f}, {1730, 0.04, 0.15f}};
  Mono out;
  struct Bounce { double time; float strength; double contact; };
  static constexpr Bounce kBounces[] = {{0.0, 1.0f, 0.004}, {0.17, 0.6f, 0.003}, {0.29, 0.4f, 0.003}, {0.37, 0.25f, 0.0025}, {0.42, 0.12f, 0.0025}};
  // The ball catching the lip of the lane on its way down: a short hard knock.
  const std::vector<Mode> lip = {{640, 0.03, 1.0f}, {1130, 0.022, 0.8f}, {1870, 0.015, 0.6f}, {2950, 0.01, 0.4f}};
  Mono knock = Strike(lip, ContactPulse(0.0006, 0.4f, rate, 79), 0.2, rate);
  NormalizePeak(knock, 0.0f);
  MixInto(out, knock, 0, 0.5f);
  for (size_t i = 0; i < std::size(kBounces); ++i) {
    Mono hit = Strike(channel, ContactPulse(kBounces[i].contact, 0.5f, rate, 80 + i), 0.9, rate);
    NormalizePeak(hit, 0.0f);
    MixInto(out, hit, long(SamplesFor(kBounces[i].time, rate)), kBounces[i].strength);
  }
  // ...then the hollow roll down the channel.
  const double seconds = 2.7;
  Mono roll = LaneRumble(seconds, rate, 303);
  // The channel is a half-pipe that rings hollow: a feedback comb at 215 Hz.
  const double ringDelay = double(rate) / 215.0;
  DelayLine ring(size_t(ringDelay) + 2);
  for (size_t i = 0; i < roll.size(); ++i) {
    const double t = double(i) / rate;
    const float hollow = roll[i] + 0.62f * ring.Read(ringDelay);
    ring.Push(hollow);
    const float level = SmoothStep(t, 0.12, 0.45) * (1.0f - SmoothStep(t, 1.2, seconds));
    roll[i] = hollow * level * float(1.0 + 0.25 * SinCycles(10.5 * t));
  }
  NormalizePeak(roll, -5.0f);
  MixInto(out, roll, 0);
  out = WithRoom(out, rate, {0.72, 0.45, 0.01, 1.2}, 0.15f, 0.3);
  NormalizePeak(out, -1.0f);
  TrimTail(out, rate);
  return out;
}

}  // namespace assetgen::sound
