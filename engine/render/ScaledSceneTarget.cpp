/*
 * Keeps one offscreen framebuffer with colour and depth renderbuffers, and copies its colour to
 * the window. Prepare must succeed before the scene is drawn into it, and Resolve follows the
 * drawing. The buffers stay until the size changes or Release runs.
 */
#include "engine/render/ScaledSceneTarget.h"

#include "engine/render/GL.h"

namespace engine {

bool ScaledSceneTarget::Prepare(glm::ivec2 size, std::string& error) {
  // A refusal is remembered in _failed, which Release leaves set, so no later size is tried.
  if (_failed || size.x <= 0 || size.y <= 0) return false;
  if (_fbo && size == _size) return true;
  // Release zeroes _size, so the new size is stored after it.
  Release();
  _size = size;
  glGenRenderbuffers(1, &_colour);
  glBindRenderbuffer(GL_RENDERBUFFER, _colour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glGenRenderbuffers(1, &_depth);
  glBindRenderbuffer(GL_RENDERBUFFER, _depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glGenFramebuffers(1, &_fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colour);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    error = "the scaled scene's framebuffer is incomplete";
    Release();
    _failed = true;
    return false;
  }
  return true;
}

void ScaledSceneTarget::Resolve(const glm::ivec4& rect) {
  if (!_fbo || rect.z <= 0 || rect.w <= 0) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A blit into the window is clipped by the scissor box. The test stays off afterwards.
  glDisable(GL_SCISSOR_TEST);
  // Colour only, since GL rejects a linear blit of depth. A 960x540 picture fills a 1600x900 rect.
  glBlitFramebuffer(0, 0, _size.x, _size.y, rect.x, rect.y, rect.x + rect.z, rect.y + rect.w, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ScaledSceneTarget::Release() {
  if (_fbo) glDeleteFramebuffers(1, &_fbo);
  if (_colour) glDeleteRenderbuffers(1, &_colour);
  if (_depth) glDeleteRenderbuffers(1, &_depth);
  _fbo = _colour = _depth = 0;
  _size = {0, 0};
}

}  // namespace engine
