/*
 * Mixes, levels, fades and loops buffers of float samples, mostly by changing the caller's buffer
 * in place. Decibel arguments become linear gains and durations become sample counts through two
 * small converters that the other functions share. The stereo versions work on the left and right
 * channels as separate mono buffers. Normalizing a silent buffer, or looping with an unusable
 * length, throws instead of producing bad samples.
 */
#include "sound/Buffer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen::sound {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

size_t SamplesFor(double seconds, int rate) { return seconds <= 0 ? 0 : size_t(std::lround(seconds * rate)); }
float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }

void MixInto(Mono& dst, const Mono& src, long offset, float gain) {
  // A negative offset drops the head of the source: -100 skips its first 100 samples and mixes the
  // rest from the start of dst.
  const size_t skip = offset < 0 ? size_t(-offset) : 0;
  if (skip >= src.size()) return;
  const size_t start = offset < 0 ? 0 : size_t(offset);
  const size_t count = src.size() - skip;
  // Growth adds zeros, so the mix can simply be added to them. The pointer below must be taken
  // after this, since resizing can move the storage.
  if (dst.size() < start + count) dst.resize(start + count);
  float* out = dst.data() + start;
  const float* in = src.data() + skip;
  for (size_t i = 0; i < count; ++i) out[i] += gain * in[i];
}

void PanInto(Stereo& dst, const Mono& src, long offset, float gain, float pan) {
  // Maps pan to an angle from 0 to a quarter turn. Centre gives cosine and sine of 0.707 each, and
  // the squares of the two gains sum to 1 at every position.
  const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * kPi / 4.0;
  const size_t skip = offset < 0 ? size_t(-offset) : 0;
  if (skip >= src.size()) return;
  const size_t start = offset < 0 ? 0 : size_t(offset);
  const size_t count = src.size() - skip;
  if (dst.Frames() < start + count) dst.Resize(start + count);
  const float gl = gain * float(std::cos(angle)), gr = gain * float(std::sin(angle));
  float* left = dst.left.data() + start;
  float* right = dst.right.data() + start;
  const float* in = src.data() + skip;
  for (size_t i = 0; i < count; ++i) {
    left[i] += gl * in[i];
    right[i] += gr * in[i];
  }
}

void MixInto(Stereo& dst, const Stereo& src, float gain) {
  MixInto(dst.left, src.left, 0, gain);
  MixInto(dst.right, src.right, 0, gain);
}

void Scale(Mono& buffer, float gain) {
  for (float& s : buffer) s *= gain;
}

float Peak(const Mono& buffer) {
  float peak = 0;
  for (float s : buffer) peak = std::max(peak, std::fabs(s));
  return peak;
}

float Peak(const Stereo& buffer) { return std::max(Peak(buffer.left), Peak(buffer.right)); }

double Rms(const Mono& buffer) {
  if (buffer.empty()) return 0;
  double sum = 0;
  for (float s : buffer) sum += double(s) * s;
  return std::sqrt(sum / double(buffer.size()));
}

void NormalizePeak(Mono& buffer, float dbfs) {
  const float peak = Peak(buffer);
  if (peak <= 0) throw std::runtime_error("NormalizePeak: silent buffer");
  Scale(buffer, DbToGain(dbfs) / peak);
}

void NormalizePeak(Stereo& buffer, float dbfs) {
  // One peak serves both channels, so the balance between left and right is kept.
  const float peak = Peak(buffer);
  if (peak <= 0) throw std::runtime_error("NormalizePeak: silent buffer");
  Scale(buffer.left, DbToGain(dbfs) / peak);
  Scale(buffer.right, DbToGain(dbfs) / peak);
}

void NormalizeRms(Mono& buffer, float dbfs) {
  // This fixes only the average level; single peaks can still end up above full scale.
  const double rms = Rms(buffer);
  if (rms <= 0) throw std::runtime_error("NormalizeRms: silent buffer");
  Scale(buffer, DbToGain(dbfs) / float(rms));
}

void FadeIn(Mono& buffer, size_t samples) {
  samples = std::min(samples, buffer.size());
  // The first sample is scaled to 0, and full gain is reached just after the last faded one.
  for (size_t i = 0; i < samples; ++i) buffer[i] *= float(0.5 - 0.5 * std::cos(kPi * double(i) / double(samples)));
}

void FadeOut(Mono& buffer, size_t samples) {
  samples = std::min(samples, buffer.size());
  const size_t first = buffer.size() - samples;
  // Counting from i + 1 puts the zero on the very last sample, mirroring the fade in.
  for (size_t i = 0; i < samples; ++i)
    buffer[first + i] *= float(0.5 + 0.5 * std::cos(kPi * double(i + 1) / double(samples)));
}

void TrimTail(Mono& buffer, int rate, float floorDb) {
  // The default of -66 dB is about 0.0005 of the peak. In an all-zero buffer the floor is 0 and
  // nothing lies below it, so nothing is dropped.
  const float floor = Peak(buffer) * DbToGain(floorDb);
  size_t end = buffer.size();
  while (end > 0 && std::fabs(buffer[end - 1]) < floor) --end;
  const size_t fade = SamplesFor(0.01, rate);
  // Keeps up to 10 ms past the last sample at or above the floor, so that the fade falls on the
  // quiet part where there is one.
  buffer.resize(std::min(buffer.size(), end + fade));
  FadeOut(buffer, fade);
}

void FitLength(Mono& buffer, int rate, double seconds, double fadeSeconds) {
  const size_t length = SamplesFor(seconds, rate);
  // A sound that already fits is left as it is, without a fade.
  if (buffer.size() <= length) return;
  buffer.resize(length);
  FadeOut(buffer, SamplesFor(fadeSeconds, rate));
}

void FoldTail(Mono& buffer, size_t loopLength) {
  if (loopLength == 0) throw std::runtime_error("FoldTail: empty loop");
  // The modulo folds a tail longer than one loop: with a loop of 100, samples 100 and 200 both
  // land on 0. A buffer shorter than the loop is padded with zeros by the resize.
  for (size_t i = loopLength; i < buffer.size(); ++i) buffer[i % loopLength] += buffer[i];
  buffer.resize(loopLength);
}

void FoldTail(Stereo& buffer, size_t loopLength) {
  FoldTail(buffer.left, loopLength);
  FoldTail(buffer.right, loopLength);
}

void CrossfadeLoop(Mono& buffer, size_t loopLength) {
  if (buffer.size() < loopLength) throw std::runtime_error("CrossfadeLoop: buffer shorter than the loop");
  const size_t overlap = buffer.size() - loopLength;
  // A longer overlap would write the faded start into the overrun that is still to be read.
  if (overlap > loopLength) throw std::runtime_error("CrossfadeLoop: overlap longer than the loop");
  for (size_t i = 0; i < overlap; ++i) {
    // The start begins almost wholly as the overrun, which directly follows the last kept sample,
    // and so continues it across the seam. Sine and cosine weights hold the power of unrelated
    // noise steady.
    const double w = (double(i) + 0.5) / double(overlap) * kPi / 2.0;
    buffer[i] = float(buffer[i] * std::sin(w) + buffer[loopLength + i] * std::cos(w));
  }
  buffer.resize(loopLength);
}

void RotateToQuietSeam(Mono& loop) {
  if (loop.size() < 2) return;
  size_t best = 0;
  // The present seam, last sample to first, is the first candidate. Each is scored by the summed
  // magnitude of its two neighbours, and ties keep the earlier one.
  float bestStep = std::fabs(loop.back()) + std::fabs(loop.front());
  for (size_t i = 1; i < loop.size(); ++i) {
    const float step = std::fabs(loop[i - 1]) + std::fabs(loop[i]);
    if (step < bestStep) {
      bestStep = step;
      best = i;
    }
  }
  // Sample best becomes the first and the one before it the last, so the chosen pair now meets at
  // the seam.
  std::rotate(loop.begin(), loop.begin() + long(best), loop.end());
}

std::vector<float> Interleave(const Stereo& buffer) {
  std::vector<float> out(buffer.Frames() * 2);
  for (size_t i = 0; i < buffer.Frames(); ++i) {
    out[2 * i] = buffer.left[i];
    out[2 * i + 1] = buffer.right[i];
  }
  return out;
}

}  // namespace assetgen::sound
