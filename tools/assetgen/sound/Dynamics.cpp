#include "sound/Dynamics.h"

#include <algorithm>
#include <cmath>

namespace assetgen::sound {

float SoftClip(float x) {
  // Rational fit of tanh: within 2% of it and exactly +-1 from |x| = 3 on.
  if (x >= 3.0f) return 1.0f;
  if (x <= -3.0f) return -1.0f;
  const float x2 = x * x;
  return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

void LimitPeaks(Stereo& buffer, float ceilingDb, int rate, bool looped) {
  const size_t n = buffer.Frames();
  if (n == 0) return;
  const float ceiling = DbToGain(ceilingDb);
  const size_t lookahead = std::max<size_t>(1, SamplesFor(0.003, rate));
  const size_t margin = looped ? std::min(n, SamplesFor(0.5, rate)) : 0;
  const size_t total = n + 2 * margin;
  auto at = [&](size_t i) { return (i + n - margin) % n; };  // index into the circular buffer

  std::vector<float> gain(total);
  for (size_t i = 0; i < total; ++i) {
    const size_t j = at(i);
    const float peak = std::max(std::fabs(buffer.left[j]), std::fabs(buffer.right[j]));
    gain[i] = peak > ceiling ? ceiling / peak : 1.0f;
  }
  // Backward: reach each needed reduction linearly over the look-ahead.
  const float attackStep = 1.0f / float(lookahead);
  for (size_t i = total - 1; i-- > 0;) gain[i] = std::min(gain[i], gain[i + 1] + attackStep);
  // Forward: recover slowly so the reduction does not pump.
  const float release = float(std::exp(-1.0 / (0.12 * rate)));
  for (size_t i = 1; i < total; ++i) gain[i] = std::min(gain[i], 1.0f - (1.0f - gain[i - 1]) * release);

  for (size_t i = margin; i < margin + n; ++i) {
    const size_t j = at(i);
    buffer.left[j] = std::clamp(buffer.left[j] * gain[i], -ceiling, ceiling);
    buffer.right[j] = std::clamp(buffer.right[j] * gain[i], -ceiling, ceiling);
  }
}

}  // namespace assetgen::sound
