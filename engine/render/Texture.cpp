/*
 * Holds a picture that moves from encoded bytes to RGBA pixels to a GL texture, each step taken
 * when first needed. Decode reads just the size, Unpack makes the pixels, and GpuHandle uploads
 * them and then drops the CPU copy. The _device reference records which GPU device owns the
 * handles, so a change of device rebuilds them and a dead one gets no GL deletes. RenderTexture
 * reuses the same handle and sampling code, but its storage starts without pixels and is attached
 * to a framebuffer.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

#include <stb_image.h>

#include "engine/Log.h"
#include "engine/render/GL.h"

namespace engine {

// A side below 1 becomes 1, so the texture has at least one texel.
Texture::Texture(int width, int height, bool mipmaps)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _mipmaps(mipmaps) {}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, bool mipmaps) : Texture(width, height, mipmaps) {
  _pixels = std::move(rgba);
  // Fits the data to the size: a 2x2 texture needs 16 bytes, so 12 given bytes gain an opaque
  // white last texel, and surplus bytes are cut.
  _pixels.resize(size_t(_width) * size_t(_height) * 4, 255);
}

Texture::~Texture() { ReleaseGpu(); }

std::shared_ptr<Texture> Texture::Solid(const glm::vec4& colour) {
  // Adding 0.5 makes the cast below round to nearest: 0.5 gives 128.0, and 1.0 gives 255.5, stored
  // as 255.
  const glm::vec4 c = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
  auto t = std::make_shared<Texture>(1, 1, std::vector<uint8_t>{uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), uint8_t(c.a)},
                                     false);
  t->filter = TextureFilter::Point;
  return t;
}

std::shared_ptr<Texture> Texture::Decode(std::vector<unsigned char> bytes, std::string& error) {
  int w = 0, h = 0, channels = 0;
  // Reads the size without decoding the picture, so damage further into the data shows up later,
  // in Unpack.
  if (!stbi_info_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels) || w < 1 || h < 1) {
    const char* reason = stbi_failure_reason();
    error = reason ? reason : "unreadable image";
    return nullptr;
  }
  auto texture = std::shared_ptr<Texture>(new Texture(w, h, true));
  texture->_encoded = std::move(bytes);
  return texture;
}

// Runs from const readers, turning _encoded into _pixels. The swap empties _encoded, so decoding
// is tried once and the compressed bytes are freed on return.
void Texture::Unpack() const {
  std::vector<unsigned char> bytes;
  bytes.swap(_encoded);
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels, 4);
  const size_t row = size_t(_width) * 4;
  // The size promised by Decode must still hold, because callers may have used it already. On
  // failure the texture keeps that size and is filled with kBrokenColour.
  if (!data || w != _width || h != _height) {
    if (brokenReport) {
      const char* reason = data ? "its size changed" : stbi_failure_reason();
      brokenReport->Error("Texture \"" + name + "\" cannot be decoded: " + (reason ? reason : "broken image data"));
    }
    if (data) stbi_image_free(data);
    _pixels.resize(row * size_t(_height));
    for (size_t i = 0; i < _pixels.size(); i += 4) std::memcpy(&_pixels[i], &kBrokenColour, 4);
    return;
  }
  _pixels.resize(row * size_t(h));
  // The decoder puts the top row first, while GL counts rows from the bottom. With h = 4, decoded
  // row 0 lands in row 3.
  for (int y = 0; y < h; ++y) std::memcpy(&_pixels[size_t(h - 1 - y) * row], data + size_t(y) * row, row);
  stbi_image_free(data);
}

// Empty once GpuHandle has uploaded the picture, or if no pixels were ever given.
const std::vector<uint8_t>& Texture::pixels() const {
  if (!_encoded.empty()) Unpack();
  return _pixels;
}

glm::u8vec4 Texture::Pixel(int x, int y) const {
  const std::vector<uint8_t>& px = pixels();
  // Outside the picture, or with no CPU pixels left, the answer is transparent black.
  if (px.empty() || x < 0 || y < 0 || x >= _width || y >= _height) return glm::u8vec4(0);
  const size_t i = (size_t(y) * size_t(_width) + size_t(x)) * 4;
  return {px[i], px[i + 1], px[i + 2], px[i + 3]};
}

// Acts on the texture currently bound, so callers bind theirs first. Trilinear without mipmaps
// falls back to plain linear, because a mipmap filter on a texture lacking its levels makes it
// incomplete.
void Texture::ApplySampling() {
  const bool mips = _mipmaps && filter == TextureFilter::Trilinear;
  const GLint mag = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  const GLint min = filter == TextureFilter::Point ? GL_NEAREST : mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
  const GLint w = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
}

void Texture::ReleaseGpu() {
  // With the device gone its handles mean nothing, so they are just forgotten.
  if (IsAlive(_device) && _texture) glDeleteTextures(1, &_texture);
  _texture = 0;
  _mipsBuilt = false;
  _device.reset();
}

// Returns the handle with the texture left bound, or 0 without a live device. Later calls apply
// filter and wrap again, so changes to those fields take effect at the next use.
unsigned Texture::GpuHandle(const GpuDeviceRef& device) {
  if (!IsAlive(device)) return 0;
  if (_device != device) ReleaseGpu();
  if (!_texture) {
    if (!_encoded.empty()) Unpack();
    // A texture made without pixels is uploaded as opaque white.
    if (_pixels.empty()) _pixels.assign(size_t(_width) * size_t(_height) * 4, 255);
    _device = device;
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // Before the pixels: the driver sizes the storage by the filter it finds,
    // and GL's default filter would have it keep room for mipmaps never made.
    ApplySampling();
    // Rows are tightly packed. An alpha row 5 texels wide has 5 bytes, where GL's default
    // alignment of 4 would step 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (channels == TextureChannels::AlphaOnly)
      UploadAlpha();
    else
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
    BuildMipmapsIfSampled();
    // The GPU holds the picture now.
    std::vector<uint8_t>().swap(_pixels);
    return _texture;
  }
  glBindTexture(GL_TEXTURE_2D, _texture);
  // Levels come before the sampling, so a filter switched to Trilinear finds them built.
  BuildMipmapsIfSampled();
  ApplySampling();
  return _texture;
}

void Texture::UploadAlpha() {
  std::vector<uint8_t> alpha(size_t(_width) * size_t(_height));
  // Alpha is the fourth byte of each texel: texel 2 reads byte 11.
  for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = _pixels[i * 4 + 3];
#ifdef __EMSCRIPTEN__
  // WebGL has no swizzles: white with the alpha, two bytes a texel.
  std::vector<uint8_t> whiteAlpha(alpha.size() * 2, 255);
  for (size_t i = 0; i < alpha.size(); ++i) whiteAlpha[i * 2 + 1] = alpha[i];
  glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, _width, _height, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
               whiteAlpha.data());
  return;
#endif
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _width, _height, 0, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
  // Shaders then read (1, 1, 1, alpha), as if the texture were white RGBA, at a quarter of the
  // memory.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

// Smaller copies only for a texture sampled through them: a font drawn
// bilinear never needs the third more memory they take.
void Texture::BuildMipmapsIfSampled() {
  if (!_mipmaps || _mipsBuilt || filter != TextureFilter::Trilinear) return;
  glGenerateMipmap(GL_TEXTURE_2D);
  _mipsBuilt = true;
}

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(width, height, false), _depthBits(depthBits) {
  wrap = TextureWrap::Clamp;
  filter = TextureFilter::Bilinear;
}

RenderTexture::~RenderTexture() { ReleaseTarget(); }

// Frees the GL objects while they still match the old size. The next Framebuffer or GpuHandle call
// creates new ones, so the old contents are lost.
void RenderTexture::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == _width && height == _height) return;
  ReleaseTarget();
  _width = width;
  _height = height;
}

// ReleaseGpu comes last because it resets _device, which the deletes above it need to check.
void RenderTexture::ReleaseTarget() {
  if (IsAlive(_device)) {
    if (_fbo) glDeleteFramebuffers(1, &_fbo);
    if (_depth) glDeleteRenderbuffers(1, &_depth);
  }
  _fbo = _depth = 0;
  ReleaseGpu();
}

void RenderTexture::Create(const GpuDeviceRef& device) {
  // Must run before _device changes, since the old objects are deleted by way of the old device.
  ReleaseTarget();
  _device = device;
  glGenTextures(1, &_texture);
  glBindTexture(GL_TEXTURE_2D, _texture);
  ApplySampling();  // first, as for a picture: one level is all it needs
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &_fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
  if (_depthBits > 0) {
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    // More than 16 bits asks for a 24-bit buffer, 1 to 16 for a 16-bit one, and 0 or less gets no
    // depth buffer.
    glRenderbufferStorage(GL_RENDERBUFFER, _depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, _width,
                          _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
  }
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    glDeleteFramebuffers(1, &_fbo);
    _fbo = 0;
  }
}

unsigned RenderTexture::Framebuffer(const GpuDeviceRef& device) {
  if (!IsAlive(device)) return 0;
  // Either accessor may come first: both create the texture and framebuffer together, so drawing
  // and sampling share one picture.
  if (_device != device || !_texture) Create(device);
  return _fbo;
}

unsigned RenderTexture::GpuHandle(const GpuDeviceRef& device) {
  if (!IsAlive(device)) return 0;
  if (_device != device || !_texture) Create(device);
  glBindTexture(GL_TEXTURE_2D, _texture);
  ApplySampling();
  return _texture;
}

void RenderTexture::FinishedDrawing() {
  if (_mipmaps && _texture && IsAlive(_device)) {
    glBindTexture(GL_TEXTURE_2D, _texture);
    glGenerateMipmap(GL_TEXTURE_2D);
  }
}

}  // namespace engine
