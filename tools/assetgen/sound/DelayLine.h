#pragma once
// Delay lines and the modulated-delay effects built on them.
#include <vector>

#include "sound/Buffer.h"

namespace assetgen::sound {

class DelayLine {
 public:
  explicit DelayLine(size_t maxSamples) : buffer_(maxSamples + 2) {}
  void Push(float x);
  // Fractional delay in samples, linear interpolation; 1 = the last pushed sample.
  float Read(double delay) const;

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
