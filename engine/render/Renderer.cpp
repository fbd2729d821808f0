/*
 * Draws a frame with OpenGL. Render sorts the enabled cameras by depth, chooses one framebuffer
 * for those that draw to the screen, runs RenderCamera for each, resolves the result into the
 * window and runs the overlay passes on top. RenderCamera culls the mesh renderers, runs the
 * will-render hooks of the visible ones, sorts opaque and transparent items and passes them to
 * Draw, which sets program, state and material before drawing the mesh. Hooks can draw other
 * cameras in the middle of this, so lists are lent per nesting depth, and target and viewport are
 * set only after the hooks.
 */
#include "engine/render/Renderer.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <SDL2/SDL_video.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include <glm/gtc/type_ptr.hpp>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace engine {

// What stays the same for all draws of one camera pass; Draw uploads it once per program.
struct Renderer::PassState {
  // Compared with the pass a program last saw, to tell whether its camera uniforms are out of
  // date.
  uint64_t id;
  glm::mat4 view, projection;
  glm::vec3 cameraPosition;
  // Without an enabled light the light colour stays zero and only the ambient term is left.
  glm::vec3 lightDirection{0, 1, 0}, lightColor{0.0f}, ambient{0.35f};
  // The first component of fog is a switch, 0 or 1; the others are the start and end distances.
  glm::vec3 fogColor{0.5f}, fog{0.0f};
  bool invertCulling = false;
  bool lowDetail = false;
  float pixelsPerRadian = 0.0f;  // screen pixels a unit of size covers a unit away (or anywhere, orthographic)
};

namespace {

// Rasterisers on the CPU, where each extra sample costs nearly a whole pixel.
bool IsSoftwareRasteriser(const std::string& name) {
  // A case-sensitive search for a part of the name; an empty name matches none of them.
  for (const char* soft : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
    if (name.find(soft) != std::string::npos) return true;
  return false;
}

// A browser names its GPU only through an extension; elsewhere GL_RENDERER says it all.
std::string UnmaskedRendererName() {
#ifdef __EMSCRIPTEN__
  // stringToNewUTF8 allocates on the C heap, so the copy is freed below. Without the extension it
  // yields an empty string.
  char* name = reinterpret_cast<char*>(EM_ASM_INT({
    var info = GLctx.getExtension('WEBGL_debug_renderer_info');
    return stringToNewUTF8(info ? String(GLctx.getParameter(info.UNMASKED_RENDERER_WEBGL)) : String());
  }));
  std::string out = name ? name : "";
  std::free(name);
  return out;
#else
  return {};
#endif
}

// Seen this small, a mesh's low-detail stand-in looks the same: its corners
// stray from the smooth outline by well under a pixel, and the rasteriser
// shades its far fewer vertices on the drawing thread.
constexpr float kLowDetailBelowPixels = 24.0f;  // bounding sphere's radius on screen

// Borrows a list kept by the renderer for one pass and gives it back, capacity
// and all; a pass nested deeper than the kept depths finds the home empty and
// grows its own.
template <class T> struct ListLoan {
  // Moving the vector out leaves the home empty, so a nested pass that borrows the same home
  // cannot touch this list's items.
  explicit ListLoan(std::vector<T>& home) : home(home), list(std::move(home)) { list.clear(); }
  ~ListLoan() {
    list.clear();
    home = std::move(list);
  }
  // A copy would give its list back to the same home a second time.
  ListLoan(const ListLoan&) = delete;
  ListLoan& operator=(const ListLoan&) = delete;
  std::vector<T>& home;
  std::vector<T> list;
};

// Planes of the view volume from a view-projection matrix, pointing inwards.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
  // glm stores columns, so each row is picked out across the four of them.
  const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  // A point is inside when -w <= x <= w, and likewise for y and z. The left half, x + w >= 0, is
  // row3 + row0 applied to the point; the right half is row3 - row0.
  std::array<glm::vec4, 6> planes = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  // With unit normals the plane equation gives a distance in world units, which can be compared
  // with a radius. The lower bound avoids a division by zero.
  for (auto& p : planes) p /= std::max(glm::length(glm::vec3(p)), 1e-12f);
  return planes;
}

// A centre 3 units outside a plane is culled at radius 2 (-3 < -2) but kept at radius 4. The test
// errs towards keeping: a sphere near a corner of the view can pass without being in sight.
bool SphereVisible(const std::array<glm::vec4, 6>& planes, const glm::vec3& centre, float radius) {
  for (auto& p : planes)
    if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
  return true;
}

// Whether the mesh's bounds, placed by `model`, lie wholly outside one plane:
// a flat floor's sphere reaches far above it, its box does not (a mirror's
// near plane lies just over the floor).
bool BoxOutside(const std::array<glm::vec4, 6>& planes, const Bounds& b, const glm::mat4& model) {
  std::array<glm::vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose min or max for each axis: i = 5 takes max x, min y and max z.
    const glm::vec3 local(i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z);
    corners[size_t(i)] = glm::vec3(model * glm::vec4(local, 1.0f));
  }
  for (auto& p : planes) {
    // The corners must all be outside the same plane; corners outside different planes may still
    // span the view.
    bool allOutside = true;
    for (const glm::vec3& c : corners)
      if (glm::dot(glm::vec3(p), c) + p.w >= 0.0f) {
        allOutside = false;
        break;
      }
    if (allOutside) return true;
  }
  return false;
}

}  // namespace

// A missing uniform is cached as -1 too, so GL is asked only once per name and program.
int Renderer::Program::Location(const std::string& name) {
  auto it = locations.find(name);
  if (it != locations.end()) return it->second;
  const int loc = glGetUniformLocation(id, name.c_str());
  locations.emplace(name, loc);
  return loc;
}

Renderer::Renderer(Engine& engine) : _engine(engine) {
  // Set before the context check, so the sizes hold even when nothing can be drawn.
  _drawable = {engine.screen.width, engine.screen.height};
  _viewport = {0, 0, engine.screen.width, engine.screen.height};
  if (!SDL_GL_GetCurrentContext()) {
    engine.log.Error("Renderer: no GL context; nothing will be drawn");
    return;
  }
  _device = std::make_shared<GpuDevice>();
  _white = Texture::Solid(glm::vec4(1.0f));
  _black = Texture::Solid(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  _clear = Texture::Solid(glm::vec4(0.0f));
  const std::string name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // Multisampling is costly on a CPU rasteriser, so an edge filter takes its place. Outside a
  // browser the second name is empty and matches nothing.
  if (IsSoftwareRasteriser(name) || IsSoftwareRasteriser(UnmaskedRendererName())) _smoothing = Smoothing::EdgeFilter;
  engine.log.Info("Renderer: " + name + ", " + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
                  (_smoothing == Smoothing::EdgeFilter ? "; edges smoothed by a filter" : "; edges multisampled"));
}

Renderer::~Renderer() { ReleaseGpu(); }

// Needs the GL context to be current, since it deletes GL objects. The destructor calls it as
// well, and returns early if there is nothing active to release.
void Renderer::ReleaseGpu() {
  if (!active()) return;
  for (auto& [key, entry] : _programs)
    if (entry.second.id) glDeleteProgram(entry.second.id);
  _programs.clear();
  _multisample.Release();
  _edgeFilter.Release();
  _scaled.Release();
  _white.reset();
  _black.reset();
  _clear.reset();
  // Anyone still sharing the device can see from the flag that its GL objects are gone, even after
  // this pointer is dropped.
  _device->alive = false;
  _device.reset();
}

void Renderer::SetDrawableSize(int width, int height) { _drawable = {width, height}; }

// The multisample target is released first because SetSamples expects no framebuffer to exist. A
// count of 0 or 1 would make its Prepare refuse, so asking for multisampling raises it to 4.
void Renderer::SetScreenSmoothing(Smoothing smoothing) {
  if (active()) _multisample.Release();
  if (smoothing == Smoothing::Multisample && _multisample.wanted() <= 1) _multisample.SetSamples(4);
  _smoothing = smoothing;
}

// A count of 0 or 1 switches smoothing off altogether, the edge filter included.
void Renderer::SetScreenSamples(int samples) {
  if (active()) _multisample.Release();
  _multisample.SetSamples(samples);
  _smoothing = samples > 1 ? Smoothing::Multisample : Smoothing::Off;
}

void Renderer::SetSceneScale(float scale) { _sceneScale = std::clamp(scale, kSmallestSceneScale, 1.0f); }

void Renderer::SetScreenViewport(int x, int y, int width, int height) { _viewport = {x, y, width, height}; }

// The pass sits behind a shared pointer so that a running frame can hold on to it even if it is
// removed meanwhile.
int Renderer::AddOverlayPass(std::function<void()> pass) {
  _overlays.emplace_back(_nextOverlay, std::make_shared<const std::function<void()>>(std::move(pass)));
  return _nextOverlay++;
}

void Renderer::RemoveOverlayPass(int handle) {
  std::erase_if(_overlays, [handle](auto& o) { return o.first == handle; });
}

// Programs are found by the shader's address. The entry also keeps the shader alive, so that
// address cannot be reused by a different shader. A failed build is remembered as well: its error
// is logged once, and later calls return null.
Renderer::Program* Renderer::ProgramFor(const std::shared_ptr<const Shader>& shader) {
  auto it = _programs.find(shader.get());
  if (it != _programs.end()) return it->second.second.failed ? nullptr : &it->second.second;
  Program program;
  std::string log;
  program.id = gl::BuildProgram(shader->vertexSource(), shader->fragmentSource(), log);
  program.failed = program.id == 0;
  if (program.failed) _engine.log.Error("Shader \"" + shader->name() + "\" does not build: " + log);
  auto& entry = _programs[shader.get()] = {shader, std::move(program)};
  return entry.second.failed ? nullptr : &entry.second;
}

void Renderer::Render() {
  if (!active() || _engine.time.frameUnseen) return;
  _drawCalls = _cameras = 0;

  // Borrowed from the member and handed back after the cameras are drawn, so its capacity is
  // reused from frame to frame.
  auto cameras = std::move(_cameraList);
  _engine.FindObjectsOfType(cameras);
  std::erase_if(cameras, [](Camera* c) { return !c->enabled(); });
  // Stable by depth without a stable sort's scratch memory: a scene has a handful of cameras.
  for (size_t i = 1; i < cameras.size(); ++i)
    for (size_t j = i; j > 0 && cameras[j]->depth < cameras[j - 1]->depth; --j) std::swap(cameras[j], cameras[j - 1]);
  // Which target this frame's screen cameras draw into; Off when neither can be made.
  Smoothing smoothedBy = Smoothing::Off;
  // A 1280 by 720 viewport at scale 0.75 becomes 960 by 540.
  const glm::ivec2 scaledSize = glm::ivec2(glm::round(glm::vec2(_viewport.z, _viewport.w) * _sceneScale));
  _drawingScaled = false;
  if (_sceneScale < 1.0f) {
    std::string error;
    _drawingScaled = _scaled.Prepare(scaledSize, error);
    if (!error.empty()) _engine.log.Error("Renderer: " + error + "; the scene is drawn at full size");
  }
  _sceneSizeLastFrame = _drawingScaled ? scaledSize : glm::ivec2(_viewport.z, _viewport.w);
  // Scaled drawing has its own framebuffer, so it rules out both kinds of smoothing for this
  // frame.
  const Smoothing wanted = _drawingScaled || !_smoothingAllowed ? Smoothing::Off : _smoothing;
  // If the multisample target cannot be prepared, the cameras draw straight into the window; the
  // edge filter is not tried instead.
  if (wanted == Smoothing::Multisample && _multisample.Prepare(_drawable)) {
    smoothedBy = Smoothing::Multisample;
  } else if (wanted == Smoothing::EdgeFilter) {
    std::string error;
    if (_edgeFilter.Prepare(_drawable, error)) smoothedBy = Smoothing::EdgeFilter;
    else if (!error.empty()) _engine.log.Error("Renderer: " + error + "; edges are drawn as they fall");
  }
  _screenFramebuffer = _drawingScaled                          ? _scaled.framebuffer()
                       : smoothedBy == Smoothing::Multisample ? _multisample.framebuffer()
                       : smoothedBy == Smoothing::EdgeFilter  ? _edgeFilter.framebuffer()
                                                              : 0;
  // Bars outside the letterbox stay black. A smoothed picture that fills the
  // whole screen is copied over every pixel of it: clearing first would only
  // cost a software rasteriser a pass over the screen.
  const bool filled = _screenFramebuffer && _viewport == glm::ivec4(0, 0, _drawable.x, _drawable.y);
  if (!filled) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, _drawable.x, _drawable.y);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (_screenFramebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, _screenFramebuffer);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (auto* camera : cameras) RenderCamera(*camera);
  _cameraList = std::move(cameras);
  // Resolving comes before the overlays, which draw into the window itself and would otherwise be
  // covered by the scene.
  if (smoothedBy == Smoothing::Multisample) _multisample.Resolve(_viewport);
  if (smoothedBy == Smoothing::EdgeFilter) _edgeFilter.Resolve(_viewport);
  if (_drawingScaled) _scaled.Resolve(_viewport);
  // Reset so that a camera drawn outside this function goes to the window and not into a target
  // that has already been resolved.
  _drawingScaled = false;
  _screenFramebuffer = 0;

  if (!_overlays.empty()) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(_viewport.x, _viewport.y, _viewport.z, _viewport.w);
    glDisable(GL_SCISSOR_TEST);
    // The last material drawn leaves its own state behind, so overlays start from a fixed one: no
    // depth test, no culling, alpha blending.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Overlays may add or remove passes while they run, so a copy of the list is walked. A pass
    // removed by an earlier one still runs this frame; one added waits for the next.
    for (auto& o : _overlays) _overlaysRunning.push_back(o.second);
    for (auto& pass : _overlaysRunning) (*pass)();
    _overlaysRunning.clear();
  }
  // The counters of a frame cover its cameras and overlays.
  _drawCallsLastFrame = _drawCalls;
  _camerasLastFrame = _cameras;
}

void Renderer::RenderCamera(Camera& camera) {
  if (!active()) return;
  camera.RunPreRenderHooks();
  // A hook may have released the GPU objects, hence the second check here and a third after the
  // will-render hooks.
  if (!active()) return;

  // Depth 0 uses the first set of lists, depth 1 the second, and passes nested deeper than the
  // kept sets share the last one.
  PassLists& kept = _passLists[std::min(_passDepth, kKeptPassDepths - 1)];
  // Counts the depth back down on every way out, including the early returns below.
  struct Nesting {
    size_t& depth;
    explicit Nesting(size_t& d) : depth(d) { ++depth; }
    ~Nesting() { --depth; }
  } nesting(_passDepth);

  // Who is in view, before the will-render hooks (which may draw other cameras).
  ListLoan<Item> opaque(kept.opaque), transparent(kept.transparent);
  {
    const glm::mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const auto planes = FrustumPlanes(viewProjection);
    const glm::vec3 eye = camera.cameraPosition();
    _drawn.Gather(_engine);
    ListLoan<MeshRenderer*> hooked(kept.hooked), renderers(kept.renderers);
    _engine.FindObjectsOfType(renderers.list);
    for (auto* r : renderers.list) {
      if (!r->enabled() || !r->mesh || !r->sharedMaterial || r->mesh->indices.empty()) continue;
      if (!camera.DrawsLayer(r->layer())) continue;
      const auto [trueCentre, radius] = r->WorldBoundingSphere();
      // Position and box come from the same source as the model matrix in Draw, so an object is
      // culled where it is actually drawn.
      const glm::vec3 centre = _drawn.DrawnPoint(r->gameObject(), trueCentre);
      // The sphere needs one dot product per plane, so it goes first; the box, with eight corners
      // to transform, is tested only for what remains.
      if (!SphereVisible(planes, centre, radius)) continue;
      if (BoxOutside(planes, r->mesh->bounds(), _drawn.ModelMatrix(r->gameObject()))) continue;
      auto& list = r->sharedMaterial->shader->transparent() ? transparent.list : opaque.list;
      // The item's index in its list is kept to break ties when sorting transparent items.
      list.push_back(Item{r, glm::length(centre - eye), radius, list.size()});
      // Only collected here: a hook can create objects and draw whole cameras, so hooks wait until
      // the walk over the renderers is finished. Renderers out of view never run theirs, which
      // spares a hidden mirror its reflection.
      if (r->hasWillRenderHooks()) hooked.list.push_back(r);
    }
    for (auto* r : hooked.list) r->RunWillRenderHooks(camera);
  }
  if (!active()) return;

  // Target and viewport.
  const glm::vec4 rect = camera.pixelRect();
  glm::ivec4 vp(int(rect.x), int(rect.y), int(rect.z + 0.5f), int(rect.w + 0.5f));
  if (camera.targetTexture) {
    const unsigned fbo = camera.targetTexture->Framebuffer(_device);
    if (!fbo) {
      _engine.log.Error("Camera \"" + camera.gameObject().name() + "\": its render texture cannot be drawn into");
      // Leaving here is harmless to the bookkeeping: the depth count and the borrowed lists are
      // returned by their destructors.
      return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, _screenFramebuffer);
    if (_drawingScaled) {
      // The scaled picture is the viewport alone, at its own size.
      const glm::vec4 scaled = rect * _sceneScale;
      vp = glm::ivec4(int(scaled.x + 0.5f), int(scaled.y + 0.5f), int(scaled.z + 0.5f), int(scaled.w + 0.5f));
      // Position and size are rounded separately and can overshoot together. In a 66 pixel wide
      // viewport at scale 0.5 the target is 33 wide; a camera at x = 33 with width 33 gets 17 and
      // 17, so its width is cut to 16.
      vp.z = std::min(vp.z, _scaled.size().x - vp.x);
      vp.w = std::min(vp.w, _scaled.size().y - vp.y);
    } else {
      // Camera rectangles are relative to the viewport, which may sit between letterbox bars in
      // the window.
      vp.x += _viewport.x;
      vp.y += _viewport.y;
    }
  }
  if (vp.z <= 0 || vp.w <= 0) return;
  ++_cameras;
  glViewport(vp.x, vp.y, vp.z, vp.w);
  // glClear ignores the viewport, so the scissor keeps a camera's clear inside its own rectangle.
  glEnable(GL_SCISSOR_TEST);
  glScissor(vp.x, vp.y, vp.z, vp.w);
  // Depth is cleared for every setting except Nothing, colour only for SolidColor; otherwise the
  // colours already in the target stay.
  if (camera.clearFlags != CameraClearFlags::Nothing) {
    GLbitfield bits = GL_DEPTH_BUFFER_BIT;
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
      const glm::vec4& c = camera.backgroundColor;
      glClearColor(c.r, c.g, c.b, c.a);
      bits |= GL_COLOR_BUFFER_BIT;
    }
    // glClear leaves the depth buffer alone while depth writes are masked.
    glDepthMask(GL_TRUE);
    glClear(bits);
  }

  PassState pass;
  // A fresh number for each pass makes every program take the new camera's uniforms on its first
  // draw, even when the same camera draws twice.
  pass.id = ++_passCounter;
  pass.view = camera.worldToCameraMatrix();
  pass.projection = camera.projectionMatrix();
  pass.cameraPosition = camera.cameraPosition();
  pass.invertCulling = camera.invertCulling;
  pass.lowDetail = camera.lowDetail;
  // For a 90 degree vertical field of view projection[1][1] is 1, so a 720 pixel high view gives
  // 360.
  pass.pixelsPerRadian = pass.projection[1][1] * float(vp.w) * 0.5f;
  const auto* settings = _engine.FindSystem<RenderSettings>();
  if (settings) pass.ambient = settings->ambientLight;
  ListLoan<Light*> lights(kept.lights);
  _engine.FindObjectsOfType(lights.list);
  // The first enabled light is the only one used, and its ambient colour replaces the one from the
  // settings. The direction is negated to point towards the light.
  for (auto* light : lights.list) {
    if (!light->enabled()) continue;
    pass.lightDirection = -glm::normalize(light->direction());
    pass.lightColor = light->color * light->intensity;
    pass.ambient = light->ambientColor;
    break;
  }
  if (settings && settings->fog) {
    pass.fogColor = settings->fogColor;
    pass.fog = {1.0f, settings->fogStartDistance, settings->fogEndDistance};
  }

  // Nearest first within a sorting order, so the depth test can reject hidden pixels before they
  // are shaded.
  std::sort(opaque.list.begin(), opaque.list.end(), [](const Item& a, const Item& b) {
    if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
    return a.distance < b.distance;
  });
  // Farthest first, since blending needs what lies behind to be there already. Items at equal
  // distance keep the order they were listed in, because std::sort alone promises none.
  std::sort(transparent.list.begin(), transparent.list.end(), [](const Item& a, const Item& b) {
    if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
    if (a.distance != b.distance) return a.distance > b.distance;
    return a.listed < b.listed;
  });
  for (auto& item : opaque.list) Draw(item, pass);
  // Drawn after all opaque items, so they blend over the finished background and opaque surfaces
  // in front hide them through the depth test.
  for (auto& item : transparent.list) Draw(item, pass);

  // Puts back what the next pass, clear or overlay would otherwise inherit: scissor, depth writes,
  // blending and the winding a mirrored pass turned round.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glFrontFace(GL_CW);
  if (camera.targetTexture) {
    camera.targetTexture->FinishedDrawing();
    // Render's remaining cameras and any pass this one was nested in expect the screen target, not
    // this texture.
    glBindFramebuffer(GL_FRAMEBUFFER, _screenFramebuffer);
  }
}

// Sets each of these states for every draw, so no draw depends on the shader used before it.
void Renderer::ApplyShaderState(const Shader& shader, bool invertCulling) {
  const auto& o = shader.options();
  if (o.depthTest) {
    glEnable(GL_DEPTH_TEST);
    // Less-or-equal lets a surface be drawn again at exactly the same depth.
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDepthMask(o.depthWrite ? GL_TRUE : GL_FALSE);
  if (o.cull == CullMode::Back) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  } else {
    glDisable(GL_CULL_FACE);
  }
  // Meshes wind clockwise as seen from the front in this left-handed world.
  glFrontFace(invertCulling ? GL_CCW : GL_CW);
  // With a source alpha of 0.25, Alpha gives a quarter of the source plus three quarters of the
  // target, Additive a quarter of the source plus the whole target. Premultiplied adds the source
  // colour as it is, its alpha already multiplied in.
  switch (o.blend) {
    case BlendMode::Opaque: glDisable(GL_BLEND); break;
    case BlendMode::Alpha:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
    case BlendMode::Premultiplied:
      glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
  }
}

// Expects the program to be current, since glUniform calls write to the program in use.
void Renderer::BindMaterial(Program& program, const Material& material) {
  const Shader& shader = *material.shader;
  int unit = 0;
  auto bindTexture = [&](const std::string& name, Texture* texture) {
    const int loc = program.Location(name);
    // A texture the program does not sample takes no unit, so units are handed out without gaps.
    if (loc < 0) return;
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    glBindTexture(GL_TEXTURE_2D, texture->GpuHandle(_device));
    glUniform1i(loc, unit);
    ++unit;
  };
  bindTexture("_MainTex", material.mainTexture ? material.mainTexture.get() : _white.get());
  for (auto& [name, fallback] : shader.options().textures) {
    auto t = material.GetTexture(name);
    // Any fallback name other than "black" or "clear" ends up as white.
    Texture* none = fallback == "black" ? _black.get() : fallback == "clear" ? _clear.get() : _white.get();
    bindTexture(name, t ? t.get() : none);
  }
  // Names declared by the shader were bound in the loop above; this adds only the extra ones the
  // material brings.
  for (auto& [name, texture] : material.textures())
    if (!shader.options().textures.count(name) && texture) bindTexture(name, texture.get());
  glActiveTexture(GL_TEXTURE0);

  auto setVector = [&](const std::string& name, const glm::vec4& v) {
    if (int loc = program.Location(name); loc >= 0) glUniform4fv(loc, 1, glm::value_ptr(v));
  };
  auto setFloat = [&](const std::string& name, float v) {
    if (int loc = program.Location(name); loc >= 0) glUniform1f(loc, v);
  };
  auto setMatrix = [&](const std::string& name, const glm::mat4& m) {
    if (int loc = program.Location(name); loc >= 0) glUniformMatrix4fv(loc, 1, GL_FALSE, glm::value_ptr(m));
  };
  setVector("_Color", material.color);
  // Scale goes into x and y, offset into z and w.
  setVector("_MainTex_ST", glm::vec4(material.mainTextureScale, material.mainTextureOffset));
  // Shader defaults first, the material's own values over them.
  for (auto& [name, v] : shader.options().floats) setFloat(name, material.GetFloat(name));
  // Uniforms stay in the program between draws, so declared names are set for every material;
  // otherwise one would show values left by the material before it.
  for (auto& [name, v] : shader.options().vectors) setVector(name, material.GetVector(name));
  for (auto& [name, m] : shader.options().matrices) setMatrix(name, material.GetMatrix(name));
  for (auto& [name, v] : material.floats()) setFloat(name, v);
  for (auto& [name, v] : material.vectors()) setVector(name, v);
  for (auto& [name, m] : material.matrices()) setMatrix(name, m);
}

void Renderer::Draw(const Item& item, PassState& pass) {
  MeshRenderer& r = *item.renderer;
  const Material& material = *r.sharedMaterial;
  Program* program = ProgramFor(material.shader);
  // The shader did not build, so the item is left out and the rest of the pass goes on.
  if (!program) return;
  glUseProgram(program->id);
  if (program->pass != pass.id) {
    program->pass = pass.id;
    auto mat4 = [&](const char* name, const glm::mat4& m) {
      if (int loc = program->Location(name); loc >= 0) glUniformMatrix4fv(loc, 1, GL_FALSE, glm::value_ptr(m));
    };
    auto vec3 = [&](const char* name, const glm::vec3& v) {
      if (int loc = program->Location(name); loc >= 0) glUniform3fv(loc, 1, glm::value_ptr(v));
    };
    mat4("u_view", pass.view);
    mat4("u_proj", pass.projection);
    vec3("u_cameraPos", pass.cameraPosition);
    vec3("u_lightDir", pass.lightDirection);
    vec3("u_lightColor", pass.lightColor);
    vec3("u_ambient", pass.ambient);
    vec3("u_fogColor", pass.fogColor);
    vec3("u_fog", pass.fog);
  }
  ApplyShaderState(*material.shader, pass.invertCulling);
  const glm::mat4 model = _drawn.ModelMatrix(r.gameObject());
  // Under uneven scale the model matrix would tilt normals off their surface. The inverse
  // transpose corrects this: a stretch by 2 along x scales a normal's x by 0.5.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  if (int loc = program->Location("u_model"); loc >= 0) glUniformMatrix4fv(loc, 1, GL_FALSE, glm::value_ptr(model));
  if (int loc = program->Location("u_normalMatrix"); loc >= 0)
    glUniformMatrix3fv(loc, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  BindMaterial(*program, material);
  // An orthographic view keeps sizes whatever the distance.
  const float depth = pass.projection[3][3] == 1.0f ? 1.0f : std::max(item.distance, 1e-4f);
  // Compares the radius in pixels with the limit, multiplied out to avoid a division. Radius 0.5
  // at 360 pixels per unit gives 180: at distance 10 that is below 240 and counts as small (18
  // pixels), at distance 5 it is above 120 and does not.
  const bool seenSmall = item.radius * pass.pixelsPerRadian < kLowDetailBelowPixels * depth;
  (r.lowDetailMesh && (pass.lowDetail || seenSmall) ? r.lowDetailMesh : r.mesh)->Draw(_device);
  ++_drawCalls;
}

// Reads the window's framebuffer, so it sees the scene only once Render has resolved it. Letterbox
// bars are left out, and the rows come bottom first, as GL delivers them.
Image Renderer::ReadPixels() const {
  Image image;
  if (!active() || _viewport.z <= 0 || _viewport.w <= 0) return image;
  image.width = _viewport.z;
  image.height = _viewport.w;
  image.rgba.resize(size_t(image.width) * size_t(image.height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(_viewport.x, _viewport.y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  return image;
}

// Returns an empty image when the renderer is inactive or the texture has no framebuffer.
Image Renderer::ReadPixels(RenderTexture& texture) const {
  Image image;
  if (!active()) return image;
  const unsigned fbo = texture.Framebuffer(_device);
  if (!fbo) return image;
  image.width = texture.width();
  image.height = texture.height();
  image.rgba.resize(size_t(image.width) * size_t(image.height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // Puts the read binding back to the window after reading the texture.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return image;
}

}  // namespace engine
