#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GpuDevice.h"

namespace engine {

class Log;

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Point, Bilinear, Trilinear };
// What the GPU keeps of the picture. `AlphaOnly` keeps one byte a pixel and
// samples as white with the picture's alpha: a distance-field font needs no
// more, in a quarter of the memory.
enum class TextureChannels { Rgba, AlphaOnly };

// An RGBA8 picture. Pixels stay on the CPU until the first draw that samples
// it; rows run bottom-up, as GL reads them. A decoded file keeps only its
// compressed bytes until its pixels are first wanted, so pictures that are never
// drawn (a headless run) are never unpacked.
class Texture {
 public:
  Texture(int width, int height, std::vector<uint8_t> rgba, bool mipmaps = true);
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // A 1x1 texture of one colour (fallbacks, untextured materials).
  static std::shared_ptr<Texture> Solid(const glm::vec4& colour);
  // A PNG (or any format the image reader knows) from its file bytes; top-down
  // files are flipped so row 0 is the bottom. Only the header is read here:
  // returns nullptr and sets `error` when it is not a picture. Data that turns
  // out broken when unpacked shows as kBrokenColour.
  static std::shared_ptr<Texture> Decode(std::vector<unsigned char> fileBytes, std::string& error);
  static constexpr glm::u8vec4 kBrokenColour{255, 0, 255, 255};

  std::string name;
  // Where data that turns out broken when unpacked is reported, with `name`.
  Log* brokenReport = nullptr;
  TextureWrap wrap = TextureWrap::Repeat;
  TextureFilter filter = TextureFilter::Trilinear;
  TextureChannels channels = TextureChannels::Rgba;  // read at upload

  int width() const { return _width; }
  int height() const { return _height; }
  bool mipmaps() const { return _mipmaps; }
  // CPU pixels, bottom row first (empty once uploaded, or for render targets).
  const std::vector<uint8_t>& pixels() const;
  glm::u8vec4 Pixel(int x, int y) const;
  bool unpacked() const { return _encoded.empty(); }

  // Renderer side: the GL texture name, uploading first if needed.
  virtual unsigned GpuHandle(const GpuDeviceRef& device);

 protected:
  Texture(int width, int height, bool mipmaps);
  void ApplySampling();
  void BuildMipmapsIfSampled();  // with the texture bound
  void UploadAlpha();            // with the texture bound and the pixels unpacked
  void ReleaseGpu();

  int _width, _height;
  bool _mipmaps;
  void Unpack() const;
  mutable std::vector<uint8_t> _pixels;
  mutable std::vector<unsigned char> _encoded;  // the file, until unpacked
  GpuDeviceRef _device;
  unsigned _texture = 0;
  bool _mipsBuilt = false;
};

// A texture a camera draws into, with an optional depth buffer (16 or 24 bits).
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, int depthBits = 24);
  ~RenderTexture() override;

  int depthBits() const { return _depthBits; }
  // Changes the size; the GPU storage is made again on next use.
  void Resize(int width, int height);

  unsigned GpuHandle(const GpuDeviceRef& device) override;
  // Renderer side: the framebuffer to draw into (0 when GL refused it).
  unsigned Framebuffer(const GpuDeviceRef& device);
  // After drawing: rebuilds mipmaps when sampling wants them.
  void FinishedDrawing();

 private:
  void Create(const GpuDeviceRef& device);
  void ReleaseTarget();

  int _depthBits;
  unsigned _fbo = 0, _depth = 0;
};

}  // namespace engine
