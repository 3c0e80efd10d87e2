/*
 * Holds the GL state for drawing into one target at a time: its framebuffer, clipping, blending
 * and depth test. A batch starts with `SetTarget`, then `LoadGeometry` binds that target and
 * uploads the vertices and indices, and `Draw` sets the state for each index range. `SetTarget`
 * makes no GL call itself, so a new target takes effect at the next load, clear or read.
 */
#include "platform/render/device/gpu.h"

#include <GLES3/gl3.h>

#include "platform/host/host.h"
#include "platform/host/screen.h"
#include "platform/render/device/programs.h"

namespace dravik::Gpu {
namespace {

Ref<RenderTexture> g_target;
// Starts at 1 so that a stored 0 matches no context, which makes the first use create its objects.
int g_context_id = 1;
const bool g_hooked = Host::AddCloseHook([] { ++g_context_id; });

/// Until something writes depth, the buffer is neither cleared nor tested against: most frames never touch it.
bool g_depth_in_use = false;

void BindTarget() { glBindFramebuffer(GL_FRAMEBUFFER, g_target ? g_target->Framebuffer() : 0); }

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// A box equal to the whole target turns the test off. The comparison is with the current target,
// so that must be set first.
void SetScissor(const PixelBox& box) {
  Switch(GL_SCISSOR_TEST, box != TargetBox());
  glScissor(box.x, box.y, box.width, box.height);
}

// An attribute pointer captures the array buffer bound when it is set, so the binding comes first.
// Both buffers stay bound for `LoadGeometry` to fill.
void CreateBuffers() {
  std::array<GLuint, 2> buffers{};
  glGenBuffers(buffers.size(), buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  const auto attribute = [](GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(ClipVertex), reinterpret_cast<void*>(offset));
  };
  attribute(0, 4, GL_FLOAT, offsetof(ClipVertex, position));
  attribute(1, 4, GL_UNSIGNED_BYTE, offsetof(ClipVertex, color));
  attribute(2, 2, GL_FLOAT, offsetof(ClipVertex, uv));
  attribute(3, 3, GL_FLOAT, offsetof(ClipVertex, normal));
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

void ApplyBlend(const Material& material) {
  const Shader& shader = *material.shader();
  const bool only_alpha = shader.effect == ShaderEffect::MakeOpaque;
  glColorMask(!only_alpha, !only_alpha, !only_alpha, GL_TRUE);
  Switch(GL_BLEND, shader.blend != BlendMode::Opaque || material.IsKeywordEnabled(kTransparentKeyword));
  const GLenum kept = shader.blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
  // Alpha adds up as coverage: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where the colour factors
  // of ordinary blending would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, kept, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void ApplyDepthAndCulling(const Material& material) {
  const Shader& shader = *material.shader();
  const bool writes = material.floats.Get("_ZWrite", shader.writes_depth) != 0;
  glDepthMask(writes);
  // The first material that writes depth clears the whole buffer just before its own draw. A clear
  // obeys the depth mask and the scissor, so the mask is set above and the scissor goes off here;
  // `Draw` sets the scissor again afterwards.
  if (writes && !std::exchange(g_depth_in_use, true)) {
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  Switch(GL_DEPTH_TEST, g_depth_in_use);
  Switch(GL_CULL_FACE, material.floats.Get("_Culling", shader.culls_back_faces) != 0);
}

}  // namespace

PixelBox PixelBox::Around(const Rect& rect) {
  constexpr float kLimit = 1 << 20;
  const auto pixel = [](float edge) { return RoundToInt(Clamp(edge, -kLimit, kLimit)); };
  // The size comes from the rounded edges, so rectangles that share an edge meet without gap or
  // overlap: 0.4 to 10.6 becomes 0 to 11, width 11.
  return {pixel(rect.x), pixel(rect.y), pixel(rect.xMax()) - pixel(rect.x), pixel(rect.yMax()) - pixel(rect.y)};
}

PixelBox PixelBox::Intersect(const PixelBox& other) const {
  const int left = std::max(x, other.x);
  const int bottom = std::max(y, other.y);
  // Boxes that do not meet give a negative size, which `IsEmpty` counts as empty: 0 to 10 with 20
  // to 25 gives 10 - 20 = -10.
  return {left, bottom, std::min(x + width, other.x + other.width) - left,
          std::min(y + height, other.y + other.height) - bottom};
}

int ContextId() { return g_context_id; }

const Ref<RenderTexture>& Target() { return g_target; }

void SetTarget(Ref<RenderTexture> target) {
  if (target != g_target) g_depth_in_use = false;
  g_target = std::move(target);
}

PixelBox TargetBox() {
  return g_target ? PixelBox{0, 0, g_target->width(), g_target->height()}
                  : PixelBox{0, 0, Screen::Width(), Screen::Height()};
}

void ClearColor(const PixelBox& area, const Color& color) {
  BindTarget();
  SetScissor(area);
  // A clear obeys the colour mask, which an alpha-only material may have left closed.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() { g_depth_in_use = false; }

void LoadGeometry(const PixelBox& viewport, std::span<const ClipVertex> vertices, std::span<const uint32_t> indices) {
  static int buffers_context = 0;
  if (std::exchange(buffers_context, g_context_id) != g_context_id) CreateBuffers();
  BindTarget();
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void Draw(const DrawState& state, int first_index, int index_count) {
  // A target cannot be sampled while it is drawn to.
  if (g_target && state.texture == g_target.get()) return;
  Programs::Use(*state.material, state.texture, state.light_map, state.light_transform, state.light_direction);
  ApplyBlend(*state.material);
  ApplyDepthAndCulling(*state.material);
  SetScissor(state.scissor);
  glDrawElements(GL_TRIANGLES, index_count, GL_UNSIGNED_INT, reinterpret_cast<void*>(first_index * sizeof(uint32_t)));
}

Picture ReadPixels(const PixelBox& area) {
  Picture picture(area.width, area.height);
  BindTarget();
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
  return picture;
}

void Finish() { glFinish(); }

}  // namespace dravik::Gpu
