#pragma once
// Career counters in the preferences only ever count up, and stop at the
// largest value an int holds instead of wrapping round to a negative.
#include <algorithm>
#include <limits>

#include "engine/Prefs.h"

namespace Pindrake {

inline void CountUp(engine::Prefs& prefs, const char* key, int amount = 1) {
  const long long sum = static_cast<long long>(prefs.GetInt(key)) + amount;
  prefs.SetInt(key, static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                           std::numeric_limits<int>::max())));
}

}  // namespace Pindrake
