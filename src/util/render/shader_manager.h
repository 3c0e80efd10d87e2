#pragma once

#include "platform/render/shader.h"

// TODO(util/render): report missing shaders, and make materials.
namespace dravik::ShaderManager {

/// A later shader of the same name replaces the earlier one.
inline void Add(Ref<Shader> shader) { Shader::Register(std::move(shader)); }
inline Ref<Shader> Find(std::string_view name, bool raise_error) { return Shader::Find(name); }

}  // namespace dravik::ShaderManager
