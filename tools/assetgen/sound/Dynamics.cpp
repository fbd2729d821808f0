#include "sound/Dynamics.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace assetgen::sound {

namespace {

// The largest of `values` within `hold` samples either side of each one
// (a sliding maximum, kept in a queue of candidates).
std::vector<float> HeldPeaks(const std::vector<float>& values, size_t hold) {
  const size_t n = values.size();
  std::vector<float> out(n);
  std::deque<size_t> candidates;  // indices with falling values
  size_t next = 0;
  for (size_t i = 0; i < n; ++i) {
    for (; next < n && next <= i + hold; ++next) {
      while (!candidates.empty() && values[candidates.back()] <= values[next]) candidates.pop_back();
      candidates.push_back(next);
    }
    while (candidates.front() + hold < i) candidates.pop_front();
    out[i] = values[candidates.front()];
  }
  return out;
}

// Per-sample gain keeping `peaks` (one value per frame) under `ceiling`:
// reductions are reached linearly over a short look-ahead and released
// slowly, so the limiter neither clicks nor pumps. With `margin` > 0 the
// frames are circular and the first and last `margin` frames are wrapped
// copies, so a loop's seam sees the same gain from both sides.
std::vector<float> LimiterGain(const std::vector<float>& peaks, float ceiling, int rate) {
  const size_t n = peaks.size();
  // The gain follows the loudest sample within a hold window around each one,
  // not each sample: a whole wave crest is turned down together and keeps its
  // shape, instead of every sample above the ceiling being pinned to it (a
  // flat top, i.e. clipping).
  const std::vector<float> held = HeldPeaks(peaks, SamplesFor(0.0015, rate));
  std::vector<float> gain(n);
  for (size_t i = 0; i < n; ++i) gain[i] = held[i] > ceiling ? ceiling / held[i] : 1.0f;
  const float attackStep = 1.0f / float(std::max<size_t>(1, SamplesFor(0.003, rate)));
  for (size_t i = n; i-- > 1;) gain[i - 1] = std::min(gain[i - 1], gain[i] + attackStep);
  const float release = float(std::exp(-1.0 / (0.12 * rate)));
  for (size_t i = 1; i < n; ++i) gain[i] = std::min(gain[i], 1.0f - (1.0f - gain[i - 1]) * release);
  return gain;
}

}  // namespace

float SoftClip(float x) {
  // Rational fit of tanh: within 2.5% of it, and exactly +-1 from |x| = 3 on.
  if (x >= 3.0f) return 1.0f;
  if (x <= -3.0f) return -1.0f;
  const float x2 = x * x;
  return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

void LimitPeaks(Stereo& buffer, float ceilingDb, int rate, bool looped) {
  const size_t n = buffer.Frames();
  if (n == 0) return;
  const float ceiling = DbToGain(ceilingDb);
  const size_t margin = looped ? std::min(n, SamplesFor(0.5, rate)) : 0;
  auto at = [&](size_t i) { return (i + n - margin) % n; };
  std::vector<float> peaks(n + 2 * margin);
  for (size_t i = 0; i < peaks.size(); ++i)
    peaks[i] = std::max(std::fabs(buffer.left[at(i)]), std::fabs(buffer.right[at(i)]));
  const std::vector<float> gain = LimiterGain(peaks, ceiling, rate);
  for (size_t i = margin; i < margin + n; ++i) {
    const size_t j = at(i);
    buffer.left[j] = std::clamp(buffer.left[j] * gain[i], -ceiling, ceiling);
    buffer.right[j] = std::clamp(buffer.right[j] * gain[i], -ceiling, ceiling);
  }
}

void LimitPeaks(Mono& buffer, float ceilingDb, int rate) {
  const float ceiling = DbToGain(ceilingDb);
  std::vector<float> peaks(buffer.size());
  for (size_t i = 0; i < buffer.size(); ++i) peaks[i] = std::fabs(buffer[i]);
  const std::vector<float> gain = LimiterGain(peaks, ceiling, rate);
  for (size_t i = 0; i < buffer.size(); ++i) buffer[i] = std::clamp(buffer[i] * gain[i], -ceiling, ceiling);
}

}  // namespace assetgen::sound
