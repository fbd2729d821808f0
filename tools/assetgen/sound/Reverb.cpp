#include "sound/Reverb.h"

#include <algorithm>
#include <vector>

namespace assetgen::sound {

namespace {

// Mutually prime lengths at 44.1 kHz, so echoes never line up into a pitch.
constexpr int kCombLengths[8] = {1103, 1171, 1249, 1327, 1399, 1451, 1531, 1601};
constexpr int kAllpassLengths[4] = {563, 439, 347, 227};
constexpr int kStereoSpread = 27;
// Puts the wet level of a sustained sound a few dB under its dry level.
constexpr float kInputGain = 0.042f;

// The combs run in parallel and the allpasses in series, so each can run over
// the whole buffer on its own: same result as sample by sample, much faster.
void AddComb(const Mono& in, Mono& out, size_t length, float feedback, float damping) {
  std::vector<float> storage(length, 0.0f);
  float* line = storage.data();
  float store = 0;
  size_t pos = 0;
  const float* x = in.data();
  float* y = out.data();
  for (size_t i = 0, n = in.size(); i < n; ++i) {
    const float delayed = line[pos];
    store = delayed * (1.0f - damping) + store * damping;
    line[pos] = x[i] + store * feedback;
    if (++pos == length) pos = 0;
    y[i] += delayed;
  }
}

void Allpass(Mono& buffer, size_t length) {
  std::vector<float> storage(length, 0.0f);
  float* line = storage.data();
  size_t pos = 0;
  float* x = buffer.data();
  for (size_t i = 0, n = buffer.size(); i < n; ++i) {
    const float delayed = line[pos];
    line[pos] = x[i] + delayed * 0.5f;
    if (++pos == length) pos = 0;
    x[i] = delayed - x[i];
  }
}

Mono Side(const Mono& input, double k, int spread, const RoomSettings& s) {
  const float feedback = float(std::clamp(s.size, 0.0, 0.98)), damping = float(std::clamp(s.damping, 0.0, 1.0));
  Mono out(input.size(), 0.0f);
  for (int length : kCombLengths) AddComb(input, out, size_t((length + spread) * k), feedback, damping);
  for (int length : kAllpassLengths) Allpass(out, size_t((length + spread) * k));
  return out;
}

}  // namespace

Stereo ReverbWet(const Mono& send, int rate, const RoomSettings& settings) {
  // A tail is dark (the combs damp the highs on every pass), so at 44.1 kHz
  // it is computed at half the rate: half the work for nothing audible.
  const size_t factor = rate >= 44100 ? 2 : 1;
  const int inner = rate / int(factor);
  const size_t pre = SamplesFor(settings.preDelay, inner);
  const size_t frames = send.size() / factor + 2;  // one spare frame for the interpolation
  Mono input(frames + pre, 0.0f);
  for (size_t i = 0; i < send.size(); ++i) input[pre + i / factor] += send[i] * (kInputGain / float(factor));
  input.resize(frames);
  const double k = settings.scale * inner / 44100.0;
  const Mono sides[2] = {Side(input, k, 0, settings), Side(input, k, kStereoSpread, settings)};
  Stereo out(send.size());
  Mono* channels[2] = {&out.left, &out.right};
  for (int c = 0; c < 2; ++c) {
    const float* w = sides[c].data();
    float* y = channels[c]->data();
    for (size_t i = 0; i < send.size(); ++i) {
      const size_t j = i / factor;
      const float frac = float(i % factor) / float(factor);
      y[i] = w[j] + frac * (w[j + 1] - w[j]);
    }
  }
  return out;
}

Mono WithRoom(const Mono& dry, int rate, const RoomSettings& settings, float wet, double tailSeconds) {
  Mono padded = dry;
  padded.resize(dry.size() + SamplesFor(tailSeconds, rate));
  const Stereo w = ReverbWet(padded, rate, settings);
  for (size_t i = 0; i < padded.size(); ++i) padded[i] += wet * 0.5f * (w.left[i] + w.right[i]);
  return padded;
}

}  // namespace assetgen::sound
