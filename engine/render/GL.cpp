/*
 * Builds shader programs and drains the GL error queue; both need a current context. BuildProgram
 * sends each stage through Compile, links them and returns a program that the caller owns and must
 * delete.
 */
#include "engine/render/GL.h"

#include <array>

namespace engine::gl {

namespace {
GLuint Compile(GLenum type, const std::string& source, std::string& log) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  // A null length array makes GL read the text up to its terminating zero.
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // Starts zeroed, so a driver without a message gives an empty log; longer messages are cut at
    // 2047 characters.
    std::array<char, 2048> buffer{};
    glGetShaderInfoLog(shader, GLsizei(buffer.size()), nullptr, buffer.data());
    log = buffer.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}
}  // namespace

GLuint BuildProgram(const std::string& vertexSource, const std::string& fragmentSource, std::string& log) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, log);
  // Skipped when the vertex stage failed, so `log` keeps that stage's message.
  const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragmentSource, log) : 0;
  GLuint program = 0;
  if (vs && fs) {
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
      std::array<char, 2048> buffer{};
      glGetProgramInfoLog(program, GLsizei(buffer.size()), nullptr, buffer.data());
      log = buffer.data();
      glDeleteProgram(program);
      program = 0;
    }
  }
  // A shader still attached is only marked here and goes away with its program; after a failure
  // this frees it directly.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  return program;
}

std::string TakeErrors() {
  std::string first;
  for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
    // Goes on to the next glGetError, so the queue empties while the first name is kept.
    if (!first.empty()) continue;
    switch (e) {
      case GL_INVALID_ENUM: first = "GL_INVALID_ENUM"; break;
      case GL_INVALID_VALUE: first = "GL_INVALID_VALUE"; break;
      case GL_INVALID_OPERATION: first = "GL_INVALID_OPERATION"; break;
      case GL_INVALID_FRAMEBUFFER_OPERATION: first = "GL_INVALID_FRAMEBUFFER_OPERATION"; break;
      case GL_OUT_OF_MEMORY: first = "GL_OUT_OF_MEMORY"; break;
      default: first = "GL error " + std::to_string(e);
    }
  }
  return first;
}

}  // namespace engine::gl
