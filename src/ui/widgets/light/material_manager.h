#pragma once

#include "platform/render/materials/material.h"

/// The materials of light graphics. One renderer draws several textures, so each has to be in a material.
namespace dravik::MaterialManager {

/// A text gets its own copy of the material, which is made once.
Ref<Material> ConvertMaterial(const Ref<Material>& raw, bool is_text);
/// A copy with that main texture, made once for each pair.
Ref<Material> GetRenderMaterial(const Ref<Texture>& texture, const Ref<Material>& converted);

}  // namespace dravik::MaterialManager
