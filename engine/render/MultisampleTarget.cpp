#include "engine/render/MultisampleTarget.h"

#include <algorithm>

#include "engine/render/GL.h"

namespace engine {

MultisampleTarget::~MultisampleTarget() = default;  // Release() runs while the context lives

bool MultisampleTarget::Prepare(glm::ivec2 size) {
  if (_failed || _wanted <= 1 || size.x <= 0 || size.y <= 0) return false;
  if (_fbo && size == _size) return true;
  Release();
  // A multisampled window cannot take a resolved picture; it smooths its own.
  GLint windowSamples = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetIntegerv(GL_SAMPLES, &windowSamples);
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  if (windowSamples > 1 || maxSamples <= 1) {
    _failed = true;
    return false;
  }
  // A resolve needs the window's own colour format on both sides.
  GLint alphaBits = 0;
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  _samples = std::min(_wanted, int(maxSamples));
  _size = size;
  glGenRenderbuffers(1, &_colour);
  glBindRenderbuffer(GL_RENDERBUFFER, _colour);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, size.x, size.y);
  glGenRenderbuffers(1, &_depth);
  glBindRenderbuffer(GL_RENDERBUFFER, _depth);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH_COMPONENT24, size.x, size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glGenFramebuffers(1, &_fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colour);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    Release();
    _failed = true;
    return false;
  }
  return true;
}

void MultisampleTarget::Resolve(const glm::ivec4& rect) {
  if (!_fbo || rect.z <= 0 || rect.w <= 0) return;
  while (glGetError() != GL_NO_ERROR) {
  }
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A multisample resolve copies the same rectangle on both sides.
  glBlitFramebuffer(rect.x, rect.y, rect.x + rect.z, rect.y + rect.w, rect.x, rect.y, rect.x + rect.z, rect.y + rect.w,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (glGetError() != GL_NO_ERROR) {
    // The window would not take it (a format the driver will not convert):
    // from the next frame on, cameras draw straight into the window.
    Release();
    _failed = true;
  }
}

void MultisampleTarget::Release() {
  if (_fbo) glDeleteFramebuffers(1, &_fbo);
  if (_colour) glDeleteRenderbuffers(1, &_colour);
  if (_depth) glDeleteRenderbuffers(1, &_depth);
  _fbo = _colour = _depth = 0;
  _samples = 0;
  _size = {0, 0};
}

}  // namespace engine
