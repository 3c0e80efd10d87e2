/*
 * Holds what the kinds of renderer share: the list of enabled ones, access to materials, and
 * helpers for bounds and generated geometry. `shared_material` hands out a material that other
 * renderers may use too, while `material` first swaps in a private copy. `AnimateProperty` writes
 * through the latter, so animating one object leaves the others alone.
 */
#include "platform/render/renderers/renderer.h"

namespace dravik {
namespace {

// Plain pointers that own nothing: a renderer has to be disabled before it is destroyed. Enabling
// or disabling one while walking through `All` can invalidate the span.
std::vector<Renderer*> g_renderers;

const Ref<Material>& DefaultMaterial() {
  static const Ref<Material> material = New<Material>();
  return material;
}

}  // namespace

std::span<Renderer* const> Renderer::All() { return g_renderers; }

void Renderer::OnEnable() { g_renderers.push_back(this); }

void Renderer::OnDisable() { std::erase(g_renderers, this); }

const Ref<Material>& Renderer::shared_material() const {
  return !materials.empty() && materials[0] ? materials[0] : DefaultMaterial();
}

void Renderer::set_material(Ref<Material> material) {
  if (materials.empty()) materials.emplace_back();
  materials[0] = std::move(material);
}

Ref<Material> Renderer::material() {
  // Once copied, the shared material is the private one and no further copy is made. Setting
  // another material breaks the match, so the next call copies that one.
  if (_own_material != shared_material()) {
    set_material(shared_material()->Copy());
    _own_material = materials[0];
  }
  return materials[0];
}

bool Renderer::AnimateProperty(std::string_view property, float value) {
  constexpr std::string_view kPrefix = "material.";
  constexpr std::string_view kChannels = "rgba";
  if (!property.starts_with(kPrefix)) return false;
  property.remove_prefix(kPrefix.size());

  const size_t dot = property.find('.');
  if (dot == property.npos) {
    material()->SetFloat(property, value);
    return true;
  }
  // Exactly one letter may follow the dot: "_Color.g" has its dot at 6 and a size of 8, which
  // gives channel 1.
  const size_t channel = dot + 2 == property.size() ? kChannels.find(property.back()) : kChannels.npos;
  if (channel == kChannels.npos) return false;
  Color color = material()->GetColor(property.substr(0, dot));
  color.*std::array{&Color::r, &Color::g, &Color::b, &Color::a}[channel] = value;
  material()->SetColor(property.substr(0, dot), color);
  return true;
}

Bounds Renderer::BoundsOf(std::span<const Vertex> vertices, const Matrix4& to_world) {
  // Starts at a real vertex, because starting at the origin would stretch the box to include it.
  Bounds bounds{TransformPoint(to_world, vertices.empty() ? Vector3() : vertices[0].position)};
  for (const Vertex& vertex : vertices) bounds.Enclose(TransformPoint(to_world, vertex.position));
  return bounds;
}

GeometryBuffer& Renderer::Scratch() {
  static GeometryBuffer buffer;
  // Every caller gets the same buffer, so the geometry of the previous one is lost here.
  buffer.Clear();
  return buffer;
}

}  // namespace dravik

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_RENDERER_RECORDS);
