#pragma once
// The one place that pulls in the OpenGL ES 3.0 API.
#include <GLES3/gl3.h>

#include <string>

namespace engine::gl {

// Name of the first pending GL error, or empty; clears the error queue.
std::string TakeErrors();

// Compiles and links a program from vertex and fragment sources; 0 (and the
// driver's message in `log`) when either stage or the link fails.
GLuint BuildProgram(const std::string& vertexSource, const std::string& fragmentSource, std::string& log);

}  // namespace engine::gl
