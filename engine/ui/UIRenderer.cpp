#include "engine/ui/UIRenderer.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/render/GL.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine::ui {

namespace {

const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 aOutline;
out vec2 vUv;
out vec4 vColour;
out vec4 vOutline;
void main() {
  vUv = aUv;
  vColour = aColour;
  vOutline = aOutline;
  gl_Position = vec4(aPosition, 0.0, 1.0);
})";

// Pictures are drawn as they are. Text atlases carry the fill in red and the
// fill plus outline in green, so an outline needs no second pass.
const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
uniform int uTextMode;
in vec2 vUv;
in vec4 vColour;
in vec4 vOutline;
out vec4 fragColour;
void main() {
  vec4 t = texture(uTexture, vUv);
  if (uTextMode == 1) {
    float fill = t.r;
    float withOutline = max(t.g, fill);
    float outlineShare = vOutline.a * (withOutline - fill);
    float alpha = fill * vColour.a + outlineShare;
    vec3 rgb = (vColour.rgb * fill * vColour.a + vOutline.rgb * outlineShare) / max(alpha, 1e-4);
    fragColour = vec4(rgb, min(alpha, 1.0));
  } else {
    fragColour = t * vColour;
  }
})";

}  // namespace

UIRenderer::UIRenderer(Engine& engine, GpuDeviceRef device) : _engine(engine), _device(std::move(device)) {
  std::string log;
  _program = gl::BuildProgram(kVertex, kFragment, log);
  if (!_program) {
    engine.log.Error("2D shader does not build: " + log);
    return;
  }
  _uTexture = glGetUniformLocation(_program, "uTexture");
  _uTextMode = glGetUniformLocation(_program, "uTextMode");
  glGenVertexArrays(1, &_vao);
  glGenBuffers(1, &_vbo);
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  const auto stride = GLsizei(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, or_)));
  glBindVertexArray(0);
}

UIRenderer::~UIRenderer() {
  if (!IsAlive(_device)) return;
  if (_vbo) glDeleteBuffers(1, &_vbo);
  if (_vao) glDeleteVertexArrays(1, &_vao);
  if (_program) glDeleteProgram(_program);
}

void UIRenderer::Flush(unsigned texture, bool text, size_t first, size_t count) {
  if (!count) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  glUniform1i(_uTextMode, text ? 1 : 0);
  glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(count));
}

void UIRenderer::Hold(std::shared_ptr<Texture> texture, float now) {
  for (Held& h : _held)
    if (h.texture == texture) {
      h.lastDrawn = now;
      return;
    }
  _held.push_back({std::move(texture), now});
}

void UIRenderer::Draw(const DrawList& list, float widthPoints, float heightPoints) {
  const float now = _engine.time.unscaledTime;
  std::erase_if(_held, [&](const Held& h) { return now - h.lastDrawn > kHoldSeconds; });
  if (!_program || list.quads.empty() || widthPoints <= 0.0f || heightPoints <= 0.0f) return;
  auto& cache = _engine.System<TextureCache>();
  static const auto white = Texture::Solid({1, 1, 1, 1});
  auto& vertices = _vertices;
  vertices.clear();
  vertices.reserve(list.quads.size() * 6);
  const float sx = 2.0f / widthPoints, sy = 2.0f / heightPoints;
  for (const Quad& q : list.quads) {
    // Quads measure v down from the picture's top; textures keep the bottom row at v = 0.
    const glm::vec2 uv[4] = {{q.uvMin.x, 1.0f - q.uvMax.y}, {q.uvMax.x, 1.0f - q.uvMax.y},
                             {q.uvMax.x, 1.0f - q.uvMin.y}, {q.uvMin.x, 1.0f - q.uvMin.y}};
    for (int i : {0, 1, 2, 0, 2, 3})
      vertices.push_back({q.corners[i].x * sx, q.corners[i].y * sy, uv[i].x, uv[i].y, q.colour.r, q.colour.g,
                          q.colour.b, q.colour.a, q.outline.r, q.outline.g, q.outline.b, q.outline.a});
  }
  glUseProgram(_program);
  glUniform1i(_uTexture, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
  // Consecutive quads of one picture and kind go in one draw.
  size_t start = 0;
  for (size_t i = 1; i <= list.quads.size(); ++i) {
    const bool split = i == list.quads.size() || list.quads[i].texture != list.quads[start].texture ||
                       list.quads[i].text != list.quads[start].text;
    if (!split) continue;
    const Quad& q = list.quads[start];
    auto texture = q.texture.empty() ? white : cache.Load(q.texture);
    Flush(texture->GpuHandle(_device), q.text, start * 6, (i - start) * 6);
    Hold(std::move(texture), now);
    start = i;
  }
  glBindVertexArray(0);
}

}  // namespace engine::ui
