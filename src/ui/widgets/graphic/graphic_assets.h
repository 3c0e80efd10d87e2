#pragma once

#include "platform/render/materials/material.h"

/// The materials and textures that all graphics share.
namespace dravik::GraphicAssets {

const Ref<Material>& defaultGraphicMaterial();
const Ref<Material>& grayGraphicMaterial();
const Ref<Material>& doubleGraphicMaterial();
/// For the backgrounds of panels.
const Ref<Material>& backgroundGraphicMaterial();
/// Runs its texture along u.
const Ref<Material>& uvAnim();
Ref<Texture> whiteTexture();
/// One transparent pixel.
Ref<Texture> emptyTexture();

}  // namespace dravik::GraphicAssets
