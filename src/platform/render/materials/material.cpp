/*
 * Stores a material's values and finds its shader by name. "_MainTex" and "_Color" have fields of
 * their own, to which the colour and texture accessors redirect; other properties live in maps by
 * name. The shader is looked up when it is first needed and then remembered, and the queue and the
 * property test both go through that lookup.
 */
#include "platform/render/materials/material.h"

namespace dravik {
namespace {

OrderedMap<std::string, float> g_global_floats;

}  // namespace

REGISTER_ASSET(Material);

Material::Material() = default;

Material::Material(Ref<Shader> shader) { set_shader(std::move(shader)); }

Ref<Material> Material::Copy() const {
  const auto copy = New<Material>();
  for (const FieldInfo& field : Type().Fields()) field.type->copy(field.In(*copy), field.In(*this));
  // The shader is carried over as well as its name: one that was set directly but never registered
  // could not be found by name, and the copy would fall back to the error shader.
  copy->name = name;
  copy->_shader = _shader;
  return copy;
}

const Ref<Shader>& Material::shader() const {
  // Comparing names makes a change of `shader_name` take effect at the next call. After a failed
  // search the remembered error shader has another name, so the search is repeated and a shader
  // registered later is still picked up.
  if (!_shader || _shader->name != shader_name) _shader = Shader::Find(shader_name);
  if (!_shader) _shader = Shader::ErrorShader();
  return _shader;
}

void Material::set_shader(Ref<Shader> shader) {
  // The name has to be read before the move below empties `shader`.
  shader_name = shader ? shader->name : std::string();
  _shader = std::move(shader);
}

int Material::render_queue() const {
  if (custom_queue >= 0) return custom_queue;
  const int queue = shader()->render_queue;
  // The keyword only raises the queue: 2000 becomes 3000, while a shader already at 3100 stays
  // there. A custom queue, 0 included, is returned before this and ignores the keyword.
  return IsKeywordEnabled(kTransparentKeyword) ? std::max(queue, kTransparentQueue) : queue;
}

bool Material::HasProperty(std::string_view property) const {
  return shader()->HasProperty(property) || floats.Contains(property) || vectors.Contains(property) ||
         textures.Contains(property);
}

float Material::GetFloat(std::string_view property) const {
  return floats.Get(property, g_global_floats.Get(property));
}

void Material::SetFloat(std::string_view property, float value) { floats.Set(property, value); }

void Material::SetGlobalFloat(std::string_view property, float value) { g_global_floats.Set(property, value); }

Color Material::GetColor(std::string_view property) const {
  if (property == kColorProperty) return color;
  const Vector4 value = vectors.Get(property);
  return {value.r, value.g, value.b, value.a};
}

void Material::SetColor(std::string_view property, const Color& value) {
  if (property == kColorProperty) color = value;
  else SetVector(property, {value.r, value.g, value.b, value.a});
}

void Material::SetVector(std::string_view property, Vector4 value) { vectors.Set(property, value); }

Ref<Texture> Material::GetTexture(std::string_view property) const {
  return property == kMainTextureProperty ? main_texture : textures.Get(property);
}

void Material::SetTexture(std::string_view property, Ref<Texture> texture) {
  if (property == kMainTextureProperty) main_texture = std::move(texture);
  else textures.Set(property, std::move(texture));
}

// The default shows the texture once, unshifted. "_MainTex" is not redirected here: its transform
// is in `vectors`, though its texture is a field.
Vector4 Material::GetTextureTransform(std::string_view property) const { return vectors.Get(property, {1, 1, 0, 0}); }

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
  const Vector4 old = GetTextureTransform(property);
  // Scale and offset share one vector, so the old offset is written back: scale (2, 3) on an
  // untouched property stores (2, 3, 0, 0).
  SetVector(property, {scale, old.z, old.w});
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
  SetVector(property, {Vector2(GetTextureTransform(property)), offset});
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return keywords.Any([&](const std::string& own) { return own == keyword; });
}

void Material::EnableKeyword(std::string_view keyword) {
  if (!IsKeywordEnabled(keyword)) keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
  keywords.RemoveIf([&](const std::string& own) { return own == keyword; });
}

}  // namespace dravik

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_MATERIAL_RECORDS);
