#pragma once

#include "platform/render/material.h"

/// The compiled programs behind the shader effects.
namespace dravik::Programs {

/// Makes the material's program current and hands it the properties and the main texture, which may be null.
void Use(const Material& material, Texture* texture);
void CompileAll();

}  // namespace dravik::Programs
