/*
 * Draws a list of 2D quads in as few GL calls as their overlaps allow. Draw has Batch sort the
 * quads into groups of one texture and text mode, writes all vertices into one buffer in that
 * order, then flushes a range per group. Batch leaves its result in member arrays that Draw reads
 * straight afterwards, so the two must work on the same, unchanged list. Textures that were drawn
 * are held for a while by time stamp.
 */
#include "engine/ui/UIRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/GL.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine::ui {

namespace {

// Positions arrive already in clip space, so there is no matrix to set.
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
  // With _program left at 0, ok() is false and Draw returns before any GL call.
  if (!_program) {
    engine.log.Error("2D shader does not build: " + log);
    return;
  }
  _uTexture = glGetUniformLocation(_program, "uTexture");
  _uTextMode = glGetUniformLocation(_program, "uTextMode");
  glGenVertexArrays(1, &_vao);
  glGenBuffers(1, &_vbo);
  // The vertex array records the attribute layout and the buffer behind it, so Draw only has to
  // bind it again. The attribute numbers match the locations in kVertex.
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

// Expects the program, texture unit 0 and the vertex array to be set by Draw. Here first and count
// are in vertices, not quads.
void UIRenderer::Flush(unsigned texture, bool text, size_t first, size_t count) {
  if (!count) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  glUniform1i(_uTextMode, text ? 1 : 0);
  glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(count));
  ++_draws;
}

// Refreshes the time of a texture already held, so each is listed once and its time runs from its
// latest draw.
void UIRenderer::Hold(std::shared_ptr<Texture> texture, float now) {
  for (Held& h : _held)
    if (h.texture == texture) {
      h.lastDrawn = now;
      return;
    }
  _held.push_back({std::move(texture), now});
}

// Take picture A, text on it, then a second picture A and its text lying clear of the first pair.
// The second picture joins batch 0 and its text batch 1, so four quads take two draws. Had the
// second picture covered the first text, it would have needed a batch 2.
size_t UIRenderer::Batch(const DrawList& list) {
  const size_t n = list.quads.size();
  _bounds.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const Quad& q = list.quads[i];
    glm::vec4 b(q.corners[0], q.corners[0]);
    // A negative scale can swap the corners, so the box takes the minimum and maximum of all four.
    for (const glm::vec2& c : q.corners) b = {glm::min(glm::vec2(b), c), glm::max(glm::vec2(b.z, b.w), c)};
    _bounds[i] = b;
  }
  auto overlap = [&](size_t a, size_t b) {
    const glm::vec4 &p = _bounds[a], &q = _bounds[b];
    // The comparisons are strict: quads that only share an edge do not overlap and stay free to be
    // reordered.
    return p.x < q.z && q.x < p.z && p.y < q.w && q.y < p.w;
  };
  _batchOf.resize(n);
  _highestBatch.resize(n);
  _batchKeys.clear();
  for (size_t i = 0; i < n; ++i) {
    const Quad& q = list.quads[i];
    // After every earlier quad it covers. The look back stops where no earlier
    // quad sits in a later batch than found so far, and after kLookBack quads,
    // past which every quad is taken to overlap: a long run of one kind (a long
    // label) costs a step a quad.
    size_t after = 0, j = i;
    const size_t stop = i > kLookBack ? i - kLookBack : 0;
    // _highestBatch is a running maximum and never falls along the list, so once it is no greater
    // than `after`, no earlier quad can raise the result.
    while (j > stop && _highestBatch[j - 1] > after) {
      --j;
      if (_batchOf[j] > after && overlap(i, j)) after = _batchOf[j];
    }
    if (j == stop && stop > 0) after = std::max(after, _highestBatch[stop - 1]);
    // Then into the last batch of its kind that is no earlier, or a new one.
    size_t batch = _batchKeys.size();
    // Batch `after` itself is allowed, because quads keep their list order within a batch and the
    // later one still lands on top.
    for (size_t b = _batchKeys.size(); b-- > after;)
      if (_batchKeys[b].texture == q.texture && _batchKeys[b].text == q.text) {
        batch = b;
        break;
      }
    // The key only views the texture name held by the list, so the list must outlive the drawing.
    if (batch == _batchKeys.size()) _batchKeys.push_back({q.texture, q.text});
    _batchOf[i] = batch;
    _highestBatch[i] = i ? std::max(_highestBatch[i - 1], batch) : batch;
  }
  // The quads batch by batch, by counting.
  _batchStart.assign(_batchKeys.size() + 1, 0);
  // Counts go one slot up so that the running sum turns them into starts. Two quads in batch 0 and
  // one in batch 1 give 0, 2, 1 and then 0, 2, 3.
  for (size_t i = 0; i < n; ++i) ++_batchStart[_batchOf[i] + 1];
  for (size_t b = 1; b < _batchStart.size(); ++b) _batchStart[b] += _batchStart[b - 1];
  _order.resize(n);
  // Placing the quads advances those starts to 2, 3, 3; the shift below restores 0, 2, 3.
  for (size_t i = 0; i < n; ++i) _order[_batchStart[_batchOf[i]]++] = i;
  // Each start moved to its batch's end: shift back.
  for (size_t b = _batchStart.size() - 1; b > 0; --b) _batchStart[b] = _batchStart[b - 1];
  _batchStart[0] = 0;
  return _batchKeys.size();
}

void UIRenderer::Draw(const DrawList& list, float widthPoints, float heightPoints) {
  const float now = _engine.time.unscaledTime;
  // Done before the early return, so old textures are let go even while nothing is drawn.
  std::erase_if(_held, [&](const Held& h) { return now - h.lastDrawn > kHoldSeconds; });
  _draws = 0;
  if (!_program || list.quads.empty() || widthPoints <= 0.0f || heightPoints <= 0.0f) return;
  const size_t batches = Batch(list);
  auto& cache = _engine.System<TextureCache>();
  static const auto white = Texture::Solid({1, 1, 1, 1});
  auto& vertices = _vertices;
  vertices.clear();
  vertices.reserve(list.quads.size() * 6);
  // The stage's origin is its centre, so on a 320 point wide stage x = 160 maps to 1, the right
  // edge of clip space.
  const float sx = 2.0f / widthPoints, sy = 2.0f / heightPoints;
  for (size_t index : _order) {
    const Quad& q = list.quads[index];
    // Quads measure v down from the picture's top; textures keep the bottom row at v = 0.
    const glm::vec2 uv[4] = {{q.uvMin.x, 1.0f - q.uvMax.y}, {q.uvMax.x, 1.0f - q.uvMax.y},
                             {q.uvMax.x, 1.0f - q.uvMin.y}, {q.uvMin.x, 1.0f - q.uvMin.y}};
    // Two triangles share the diagonal from corner 0 to corner 2. These six vertices a quad are
    // the factor 6 in the Flush ranges.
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
  for (size_t b = 0; b < batches; ++b) {
    const BatchKey& key = _batchKeys[b];
    auto texture = key.texture.empty() ? white : cache.Load(key.texture);
    Flush(texture->GpuHandle(_device), key.text, _batchStart[b] * 6, (_batchStart[b + 1] - _batchStart[b]) * 6);
    // Comes last because it moves the pointer away.
    Hold(std::move(texture), now);
  }
  glBindVertexArray(0);
}

}  // namespace engine::ui
