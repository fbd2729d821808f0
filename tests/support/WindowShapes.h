#pragma once
// The window shapes every layout test is checked at: landscape, square-ish,
// portrait and the very tall and very wide.
#include <string>

namespace testing_support {

struct WindowShape {
  int w, h;
};
inline constexpr WindowShape kWindowShapes[] = {{1280, 720}, {1920, 1080}, {1024, 768},  {768, 1024},
                                                {720, 1280}, {2520, 1080}, {1080, 2520}, {540, 960}};

inline std::string Name(WindowShape s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

}  // namespace testing_support
