#pragma once

#include "platform/render/materials/material.h"

namespace dravik {

class SceneObject;

/// The shaders that the game has loaded, by name.
namespace ShaderManager {

/// Replaces an earlier shader of the same name.
void Add(const Ref<Shader>& shader);
/// Null for an unknown name.
Ref<Shader> Find(std::string_view name, bool raise_error = true);
Ref<Material> CreateMaterial(std::string_view shader_name);

}  // namespace ShaderManager

namespace ShaderUtils {

Ref<Shader> ErrorShader();
Ref<Material> ErrorMaterial();

/// In editor mode, gives materials the host's shader of the name that theirs has. Otherwise they do nothing.
void FixShader(const Ref<Material>& material);
void FixShader(const Weak<SceneObject>& object);
void FixShader(const Array<Weak<SceneObject>>& objects);

}  // namespace ShaderUtils
}  // namespace dravik
