#pragma once
// The one place that pulls in the OpenGL ES 3.0 API.
#include <GLES3/gl3.h>

#include <string>

namespace engine::gl {

// Name of the first pending GL error, or empty; clears the error queue.
std::string TakeErrors();

}  // namespace engine::gl
