#pragma once

#include "platform/render/materials/material.h"

/// The compiled programs behind the shader effects.
namespace dravik::Programs {

/// Makes the material's program current and hands it the properties and the main texture, which may be null.
/// A light map, when given, multiplies the colour before the fog; with its direction map, by how much the vertices'
/// normals face the direction it stores.
void Use(const Material& material, Texture* texture, Texture* light_map = nullptr,
         Vector4 light_transform = {1, 1, 0, 0}, Texture* light_direction = nullptr);
void CompileAll();
/// How many programs this process has compiled, on any context.
int CompiledCount();

}  // namespace dravik::Programs
