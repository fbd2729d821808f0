/*
 * Provides an offscreen colour and depth target and a pass that filters its picture into
 * framebuffer 0. Prepare builds the program once and the sized objects again whenever the size
 * changes; cameras then draw into framebuffer(), and Resolve reads the result. A failed build or
 * an incomplete framebuffer sets _failed, which nothing here clears, so later Prepare calls return
 * false at once.
 */
#include "engine/render/EdgeFilterTarget.h"

#include "engine/render/GL.h"

namespace engine {

namespace {

// One triangle over the whole viewport; the picture is read where the pixel is.
const char* kVertex = R"(#version 300 es
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Luma edges from the four neighbours: a flat pixel is copied; one on an edge
// is blended towards the neighbour across the edge, the more the more it stands
// out from its neighbourhood. Only whole texels are read and the blend is done
// here: on a software rasteriser a filtered read costs several of them.
const char* kFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uColour;
out vec4 fragColour;

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

// Texels beyond the picture's border are undefined: the border repeats.
vec3 At(ivec2 p, ivec2 d) { return texelFetch(uColour, clamp(p + d, ivec2(0), textureSize(uColour, 0) - 1), 0).rgb; }

void main() {
  ivec2 p = ivec2(gl_FragCoord.xy);
  vec3 centre = texelFetch(uColour, p, 0).rgb;
  vec3 north = At(p, ivec2(0, 1)), south = At(p, ivec2(0, -1));
  vec3 east = At(p, ivec2(1, 0)), west = At(p, ivec2(-1, 0));
  float m = Luma(centre);
  float n = Luma(north), s = Luma(south), e = Luma(east), w = Luma(west);
  float lo = min(m, min(min(n, s), min(e, w)));
  float hi = max(m, max(max(n, s), max(e, w)));
  float range = hi - lo;
  float stands = clamp(abs((n + s + e + w) * 0.25 - m) / max(range, 1e-4), 0.0, 1.0);
  float blend = range < max(0.04, hi * 0.12) ? 0.0 : smoothstep(0.0, 1.0, stands) * 0.5;
  bool horizontal = abs(n + s - 2.0 * m) >= abs(e + w - 2.0 * m);
  vec3 across = horizontal ? (abs(n - m) >= abs(s - m) ? north : south) : (abs(e - m) >= abs(w - m) ? east : west);
  fragColour = vec4(mix(centre, across, blend), 1.0);
}
)";

}  // namespace

EdgeFilterTarget::~EdgeFilterTarget() = default;  // Release() runs while the context lives

bool EdgeFilterTarget::Prepare(glm::ivec2 size, std::string& error) {
  // An empty size is turned down without setting _failed or an error, so a later call with a real
  // size can still succeed.
  if (_failed || size.x <= 0 || size.y <= 0) return false;
  if (!_program) {
    std::string log;
    _program = gl::BuildProgram(kVertex, kFragment, log);
    if (!_program) {
      error = "the edge filter does not build: " + log;
      // Stops the shaders from being compiled, and the error reported, again on each call.
      _failed = true;
      return false;
    }
    _uColour = glGetUniformLocation(_program, "uColour");
    // Stays without attributes: the vertex shader makes its corners from gl_VertexID.
    glGenVertexArrays(1, &_vao);
  }
  if (_fbo && size == _size) return true;
  // Storage made by glTexStorage2D cannot change size, so the texture is replaced along with the
  // rest of the framebuffer. The program and vertex array do not depend on the size and stay.
  if (_fbo) {
    glDeleteFramebuffers(1, &_fbo);
    glDeleteTextures(1, &_colour);
    glDeleteRenderbuffers(1, &_depth);
    _fbo = _colour = _depth = 0;
  }
  _size = size;
  glGenTextures(1, &_colour);
  glBindTexture(GL_TEXTURE_2D, _colour);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  // The filter reads whole texels only.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  // Depth is needed only while cameras draw and is not read by the filter, so a renderbuffer is
  // enough.
  glGenRenderbuffers(1, &_depth);
  glBindRenderbuffer(GL_RENDERBUFFER, _depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glGenFramebuffers(1, &_fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colour, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // Leaves the window's framebuffer bound; whoever draws into this target must bind framebuffer()
  // first.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    error = "the edge filter's framebuffer is incomplete";
    // Drops the program too and zeroes the names, so framebuffer() gives 0, the window, from here
    // on.
    Release();
    _failed = true;
    return false;
  }
  return true;
}

// The shader fetches the texel at gl_FragCoord, so window pixel (100, 0) reads texel (100, 0).
// `rect` therefore has to be the same area, in drawable pixels, that the cameras drew into.
void EdgeFilterTarget::Resolve(const glm::ivec4& rect) {
  if (!_fbo || rect.z <= 0 || rect.w <= 0) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(rect.x, rect.y, rect.z, rect.w);
  // State left on by the cameras could cut, reject or mix the pass's pixels.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glUseProgram(_program);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _colour);
  glUniform1i(_uColour, 0);
  glBindVertexArray(_vao);
  // Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3) in clip space: one triangle that
  // covers the viewport, with no diagonal seam as two would have.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // Depth writes come back on because clearing a depth buffer obeys this mask. The tests switched
  // off above stay off, so later drawing must set what it needs.
  glDepthMask(GL_TRUE);
}

void EdgeFilterTarget::Release() {
  if (_fbo) glDeleteFramebuffers(1, &_fbo);
  if (_colour) glDeleteTextures(1, &_colour);
  if (_depth) glDeleteRenderbuffers(1, &_depth);
  if (_program) glDeleteProgram(_program);
  if (_vao) glDeleteVertexArrays(1, &_vao);
  // Zeroed names make a second call harmless and let Prepare build everything anew, unless _failed
  // is set.
  _fbo = _colour = _depth = _program = _vao = 0;
  _size = {0, 0};
}

}  // namespace engine
