#pragma once
// Sample buffers and the whole-buffer operations every sound is built from.
#include <cstddef>
#include <vector>

namespace assetgen::sound {

using Mono = std::vector<float>;

struct Stereo {
  Mono left, right;
  explicit Stereo(size_t frames = 0) : left(frames), right(frames) {}
  size_t Frames() const { return left.size(); }
  void Resize(size_t frames) { left.resize(frames); right.resize(frames); }
};

size_t SamplesFor(double seconds, int rate);
float DbToGain(float db);

// Adds `src` scaled by `gain` into `dst` starting at `offset` (may be negative),
// growing `dst` as needed.
void MixInto(Mono& dst, const Mono& src, long offset, float gain = 1.0f);
// Equal-power pan, -1 = left, +1 = right.
void PanInto(Stereo& dst, const Mono& src, long offset, float gain, float pan);
void MixInto(Stereo& dst, const Stereo& src, float gain = 1.0f);

void Scale(Mono& buffer, float gain);
float Peak(const Mono& buffer);
float Peak(const Stereo& buffer);
double Rms(const Mono& buffer);
void NormalizePeak(Mono& buffer, float dbfs);
void NormalizePeak(Stereo& buffer, float dbfs);
// For sounds mixed under others: their level is their average, not their peak.
void NormalizeRms(Mono& buffer, float dbfs);

// Raised-cosine fades over the first / last `samples`.
void FadeIn(Mono& buffer, size_t samples);
void FadeOut(Mono& buffer, size_t samples);
// Drops the inaudible end (below `floorDb` relative to the peak) and fades the
// last few milliseconds so the file never ends on a step.
void TrimTail(Mono& buffer, int rate, float floorDb = -66.0f);

// Caps a ringing sound at `seconds`, fading out over the last `fadeSeconds`.
void FitLength(Mono& buffer, int rate, double seconds, double fadeSeconds);

// For loops of periodic material: whatever rings past `loopLength` is added
// back onto the start, which is what the loop sounds like once it repeats.
void FoldTail(Mono& buffer, size_t loopLength);
void FoldTail(Stereo& buffer, size_t loopLength);
// For loops of noise-like material: the overrun beyond `loopLength` is
// cross-faded (equal power) over the start, so the seam has no step.
void CrossfadeLoop(Mono& buffer, size_t loopLength);
// Turns a finished loop so that it starts and ends at its quietest zero
// crossing: played from silence it starts without a step, and the seam stays
// where it was (between the last sample and the first).
void RotateToQuietSeam(Mono& loop);

std::vector<float> Interleave(const Stereo& buffer);

}  // namespace assetgen::sound
