#pragma once
// Delay lines and the modulated-delay effects built on them.
#include <vector>

#include "sound/Buffer.h"
#include "sound/Oscillator.h"

namespace assetgen::sound {

class DelayLine {
 public:
  explicit DelayLine(size_t maxSamples) : buffer_(maxSamples + 2) {}
  PINDRAKE_SOUND_HOT void Push(float x) {
    buffer_.data()[write_] = x;
    if (++write_ == buffer_.size()) write_ = 0;
  }
  // Fractional delay in samples, linear interpolation; 1 = the last pushed sample.
  PINDRAKE_SOUND_HOT float Read(double delay) const {
    const size_t n = buffer_.size();
    const double pos = double(write_) - delay + double(n);
    size_t i0 = size_t(pos);
    const float frac = float(pos - double(i0));
    if (i0 >= n) i0 -= n;
    const size_t i1 = i0 + 1 == n ? 0 : i0 + 1;
    const float* b = buffer_.data();
    return b[i0] + frac * (b[i1] - b[i0]);
  }

 private:
  std::vector<float> buffer_;
  size_t write_ = 0;
};

// Mono in, wide stereo out (wet only): two slowly swept delays. `lfoHz` is
// rounded so a whole number of sweeps fits `loopSeconds`, keeping loops seamless.
Stereo Chorus(const Mono& input, int rate, double lfoHz, double depthMs, double loopSeconds);

// Ping-pong echo of a send signal; returns the wet signal only, darker on
// every repeat.
Stereo PingPongEcho(const Mono& send, int rate, double delaySeconds, float feedback);

}  // namespace assetgen::sound
