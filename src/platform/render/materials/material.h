#pragma once

#include "base/records/record_tables.h"
#include "platform/render/materials/shader.h"
#include "platform/render/textures/texture.h"

namespace dravik {

inline constexpr std::string_view kMainTextureProperty = "_MainTex";
inline constexpr std::string_view kColorProperty = "_Color";
inline constexpr std::string_view kTransparentKeyword = "_TRANSPARENT";

/// A shader with values for its properties and a set of keywords.
class Material final : public Asset {
 public:
  RECORD(Material, Asset);
  MEMBER(std::string, shader_name, "Sprites/Default");
  /// The properties "_MainTex" and "_Color".
  MEMBER(Ref<Texture>, main_texture);
  MEMBER(Color, color, 1, 1, 1, 1);
  MEMBER(Array<std::string>, keywords);
  /// Takes the place of the shader's queue, unless it is negative.
  MEMBER(int32_t, custom_queue, -1);

  template <class T>
  using Properties = OrderedMap<std::string, T>;
  MEMBER(Properties<float>, floats);
  /// Colours too. The scale and offset of a texture property are the vector of its name.
  MEMBER(Properties<Vector4>, vectors);
  MEMBER(Properties<Ref<Texture>>, textures);

  // These and the properties' setters are out of line, so that only material.cpp builds the field table and
  // the maps' code.
  Material();
  explicit Material(Ref<Shader> shader);
  /// A new material with the same name, shader, properties and keywords.
  Ref<Material> Copy() const;

  /// The error shader when there is none of `shader_name`.
  const Ref<Shader>& shader() const;
  void set_shader(Ref<Shader> shader);
  int render_queue() const;

  bool HasProperty(std::string_view property) const;
  /// A float that the material lacks has its global value, else 0.
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  static void SetGlobalFloat(std::string_view property, float value);
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, const Color& value);
  void SetVector(std::string_view property, Vector4 value);
  Ref<Texture> GetTexture(std::string_view property) const;
  void SetTexture(std::string_view property, Ref<Texture> texture);
  /// (scale u, scale v, offset u, offset v).
  Vector4 GetTextureTransform(std::string_view property) const;
  void SetTextureScale(std::string_view property, Vector2 scale);
  void SetTextureOffset(std::string_view property, Vector2 offset);

  bool IsKeywordEnabled(std::string_view keyword) const;
  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);

 private:
  mutable Ref<Shader> _shader;
};

}  // namespace dravik

// The field table of this record is built once, in material.cpp.
// clang-format off
#define DRAVIK_MATERIAL_RECORDS(R) \
  R(dravik::Material)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_MATERIAL_RECORDS);
