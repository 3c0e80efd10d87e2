#include "ui/widgets/light/material_manager.h"

namespace dravik::MaterialManager {
namespace {

constexpr std::string_view kSampleAddProperty = "_TextureSampleAdd2";
/// So many new materials are made between two sweeps.
constexpr int kSweepInterval = 100;

/// The renderers that draw with a copy hold it, and the copy holds its texture: the record holds neither, so that a
/// texture that nothing else draws goes with its copy, and a texture loaded again gets a new copy.
struct RenderRecord {
  Weak<Texture> texture;
  Weak<Material> converted;
  Weak<Material> render;
};

OrderedMap<Ref<Material>, Ref<Material>> g_converted;
Array<RenderRecord> g_records;
int g_remove_count = 0;

void RemoveExpiredMaterials() {
  if (g_remove_count++ < kSweepInterval) return;
  g_remove_count = 0;
  g_records.RemoveIf([](const RenderRecord& record) { return !record.texture || !record.converted || !record.render; });
}

}  // namespace

Ref<Material> ConvertMaterial(const Ref<Material>& raw, bool is_text) {
  if (!is_text) return raw;
  if (const Ref<Material>* known = g_converted.Find(raw)) return *known;
  Ref<Material> converted = raw->Copy();
  if (converted->HasProperty(kSampleAddProperty)) {
    converted->EnableKeyword("LIGHT_UI");
    converted->SetVector(kSampleAddProperty, {1, 1, 1, 0});
  }
  g_converted.Add(raw, converted);
  return converted;
}

Ref<Material> GetRenderMaterial(const Ref<Texture>& texture, const Ref<Material>& converted) {
  for (const RenderRecord& record : g_records.span()) {
    if (record.texture == texture && record.converted == converted && record.render) return record.render.Lock();
  }
  // A mask's material is copied too: it belongs to the seed, so all items would show the texture that was set last.
  Ref<Material> render = converted->Copy();
  render->name = converted->name + " - " + texture->name;
  render->main_texture = texture;
  g_records.push_back({texture, converted, render});
  RemoveExpiredMaterials();
  return render;
}

}  // namespace dravik::MaterialManager
