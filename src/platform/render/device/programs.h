#pragma once

#include "platform/render/material.h"

/// The compiled programs behind the shader effects.
namespace dravik::Programs {

/// Makes the material's program current and hands it the properties. The main texture is unit 0.
void Use(const Material& material);
void CompileAll();

}  // namespace dravik::Programs
