#pragma once
// Saturation and peak control.
#include "sound/Buffer.h"

namespace assetgen::sound {

// Smooth saturation, odd-symmetric, slope 1 at zero, bounded by +-1.
float SoftClip(float x);

// Look-ahead peak limiter keeping both channels under `ceilingDb`. With
// `looped`, the buffer is treated as circular so its seam stays clean.
void LimitPeaks(Stereo& buffer, float ceilingDb, int rate, bool looped);
void LimitPeaks(Mono& buffer, float ceilingDb, int rate);

}  // namespace assetgen::sound
