/*
 * Makes stereo from a mono signal with delay lines, either by sweeping a short delay or by
 * bouncing echoes from side to side. Both results are as long as the input, so echoes due after
 * its end are lost.
 */
#include "sound/DelayLine.h"

#include <algorithm>
#include <cmath>

#include "sound/Filter.h"
#include "sound/Oscillator.h"

namespace assetgen::sound {

Stereo Chorus(const Mono& input, int rate, double lfoHz, double depthMs, double loopSeconds) {
  // A whole number of sweeps, at least one, lets the effect meet itself at the loop's seam: 0.6 Hz
  // over 8 s is 4.8, rounded to 5.
  const double cycles = std::max(1.0, std::round(lfoHz * loopSeconds));
  const double step = cycles / loopSeconds / rate;
  const double base = 0.011 * rate, depth = depthMs * 0.001 * rate;
  DelayLine line(size_t(base + depth) + 4);
  Stereo out(input.size());
  double phase = 0;
  for (size_t i = 0; i < input.size(); ++i) {
    line.Push(input[i]);
    out.left[i] = line.Read(base + depth * (0.5 + 0.5 * SinCycles(phase)));
    // A quarter cycle apart, the two sides are detuned differently, which gives the width.
    out.right[i] = line.Read(base + depth * (0.5 + 0.5 * SinCycles(phase + 0.25)));
    phase += step;
    if (phase >= 1.0) phase -= 1.0;
  }
  return out;
}

Stereo PingPongEcho(const Mono& send, int rate, double delaySeconds, float feedback) {
  const double delay = delaySeconds * rate;
  DelayLine left(size_t(delay) + 4), right(size_t(delay) + 4);
  OnePole darkenL(3500, rate), darkenR(3500, rate);
  Stereo out(send.size());
  for (size_t i = 0; i < send.size(); ++i) {
    const float l = left.Read(delay), r = right.Read(delay);
    // Only the left line takes the input; the right is fed from the left. Echoes fall left, right,
    // left at one, two and three delays, and feedback applies once per round trip.
    left.Push(send[i] + darkenR.Lowpass(r) * feedback);
    right.Push(darkenL.Lowpass(l));
    out.left[i] = l;
    out.right[i] = r;
  }
  return out;
}

}  // namespace assetgen::sound
