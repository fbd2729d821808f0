#pragma once
// The class of a throw's path and the width of a curved one.

namespace Pindrake {

enum class SwipeDirection { Straight = 0, LeftToRight = 1, RightToLeft = 2, None = 3 };
enum class CurveWidth { Wide = 0, Medium = 1, Low = 2, None = 3 };

const char* ToString(SwipeDirection direction);
const char* ToString(CurveWidth width);

}  // namespace Pindrake
