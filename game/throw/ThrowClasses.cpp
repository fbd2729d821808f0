/*
 * Names the throw enums' values as text.
 */
#include "game/throw/ThrowClasses.h"

namespace Pindrake {

const char* ToString(SwipeDirection direction) {
  switch (direction) {
    case SwipeDirection::Straight: return "Straight";
    case SwipeDirection::LeftToRight: return "LeftToRight";
    case SwipeDirection::RightToLeft: return "RightToLeft";
    case SwipeDirection::None: return "None";
  }
  // Reached only by a value outside the enum, such as a bad cast; the switch has no default, so
  // compilers can warn about an enumerator left out.
  return "?";
}

const char* ToString(CurveWidth width) {
  switch (width) {
    case CurveWidth::Wide: return "Wide";
    case CurveWidth::Medium: return "Medium";
    case CurveWidth::Low: return "Low";
    case CurveWidth::None: return "None";
  }
  return "?";
}

}  // namespace Pindrake
