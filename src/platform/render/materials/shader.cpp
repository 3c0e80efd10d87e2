/*
 * Expands a constant table into a registry of named shaders, built at its first use. `Find`,
 * `Register` and `All` work on that one registry, and materials turn their shader names into
 * shaders through it. Some built-in shaders are also offered as assets under other names.
 */
#include "platform/render/materials/shader.h"

#include "platform/render/device/programs.h"
#include "platform/render/graphics.h"

namespace dravik {
namespace {

struct BuiltIn {
  std::string_view name;
  ShaderEffect effect;
  BlendMode blend;
  bool solid = false;
  // Follows `solid` unless a row says otherwise: "Scene/Solid" gives one flag and gets both, while
  // "Scene/SelfLit" turns this one off. It has to be declared after `solid`, because members are
  // initialised in order of declaration.
  bool in_atmosphere = solid;
};

constexpr std::string_view kErrorShaderName = "Hidden/Error";

constexpr BuiltIn kBuiltIns[] = {
    {"UI/Default", ShaderEffect::Textured, BlendMode::Alpha},
    {"UI/UV Anim", ShaderEffect::Scrolling, BlendMode::Alpha},
    {"UI/GUIDE", ShaderEffect::Spotlight, BlendMode::Alpha},
    {"Unlit/Texture-Color", ShaderEffect::Textured, BlendMode::Opaque},
    {"Sprites/Default", ShaderEffect::Textured, BlendMode::Alpha},
    {"Particles/Alpha", ShaderEffect::Textured, BlendMode::Alpha},
    {"Particles/Additive", ShaderEffect::Textured, BlendMode::Additive},
    {"Scene/Solid", ShaderEffect::Textured, BlendMode::Opaque, true},
    // Lit by nothing but itself: as bright in a dark scene as in a light one.
    {"Scene/SelfLit", ShaderEffect::Textured, BlendMode::Opaque, true, false},
    {"SM/SkelRole", ShaderEffect::Textured, BlendMode::Alpha},
    {"SM/SkelRoleMask", ShaderEffect::Textured, BlendMode::Alpha},
    {"SM/fix_color_mask", ShaderEffect::MakeOpaque, BlendMode::Opaque},
    {"velk/Set Texture", ShaderEffect::Textured, BlendMode::Opaque},
    {kErrorShaderName, ShaderEffect::Error, BlendMode::Opaque},
};

OrderedMap<std::string, Ref<Shader>> MakeBuiltIns() {
  OrderedMap<std::string, Ref<Shader>> shaders;
  for (const BuiltIn& row : kBuiltIns) {
    const auto shader = New<Shader>();
    shader->name = row.name;
    shader->effect = row.effect;
    shader->blend = row.blend;
    // One flag decides depth, culling and queue together. Blending does not: "Unlit/Texture-Color"
    // is opaque but not solid, so it writes no depth and is queued at 3000.
    shader->writes_depth = shader->culls_back_faces = row.solid;
    shader->in_atmosphere = row.in_atmosphere;
    shader->render_queue = row.solid ? kOpaqueQueue : kTransparentQueue;
    shaders.Add(row.name, shader);
  }
  return shaders;
}

OrderedMap<std::string, Ref<Shader>>& Registry() {
  // Being local, the map is built by whichever call comes first, even one made while another
  // file's globals are being initialised.
  static auto shaders = MakeBuiltIns();
  return shaders;
}

}  // namespace

REGISTER_ASSET(Shader);
// The shaders are looked up when an asset is requested, not while registering. The chain stops at
// the first registration that returns false, leaving the names after it unregistered.
const bool g_ui_shaders_registered =
    BuiltinAssets::Register("gui_shader/UI-Default", []() -> Ref<Asset> { return Shader::Find("UI/Default"); }) &&
    BuiltinAssets::Register("gui_shader/UI-UV Anim", []() -> Ref<Asset> { return Shader::Find("UI/UV Anim"); }) &&
    BuiltinAssets::Register("gui_shader/Unlit-Normal-Color",
                            []() -> Ref<Asset> { return Shader::Find("Unlit/Texture-Color"); });

Ref<Shader> Shader::Find(std::string_view name) { return Registry().Get(name); }

// The name is the key and is read here, so the shader must not be null and needs its name
// beforehand. Renaming it later does not move its entry.
void Shader::Register(Ref<Shader> shader) { Registry().Set(shader->name, shader); }

Array<Ref<Shader>> Shader::All() { return Registry().Values(); }

Ref<Shader> Shader::ErrorShader() { return Find(kErrorShaderName); }

void Shader::WarmUpAll() {
  if (Graphics::IsRasterising()) Programs::CompileAll();
}

bool Shader::HasProperty(std::string_view property) const {
  // These three hold for every effect, the error shader included.
  if (property == "_Color" || property == "_ZWrite" || property == "_Culling") return true;
  switch (effect) {
    case ShaderEffect::Textured: return property == "_MainTex" || property == "_MaskTex";
    case ShaderEffect::Scrolling: return property == "_MainTex";
    case ShaderEffect::Spotlight: return property == "_CenterX" || property == "_CenterY" || property == "_Radius";
    // `MakeOpaque` and `Error` end here. `Material::HasProperty` may still say yes, as it also
    // counts values set on the material.
    default: return false;
  }
}

}  // namespace dravik
