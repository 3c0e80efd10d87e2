#pragma once

#include "core/module/control_base.h"

namespace dravik {

class DownloadItem2;
class Material;
class Shader;

/// Loads the shader bundles at start-up, so that materials find their shaders by name and none is compiled in play.
class SdrManager : public ControlBase {
 public:
  static constexpr std::string_view USER = "SdrManager";

  /// A failure goes to `BaseLoaderControl::LoadingException`. A later run loads only what is still missing.
  Routine InitShader();

  static void AddShader(const Ref<DownloadItem2>& item);
  static void AddShader(const Ref<Shader>& shader);
  static void WarmUp();
  /// Looks the material's shader up again by its name.
  static void FixMaterialInEditor(const Ref<Material>& material);

 private:
  /// By file name. They are held for the rest of the run.
  OrderedMap<std::string, Ref<DownloadItem2>> _loaded;
};

/// A list of the shader variants to compile ahead of use: "shader name,pass type,keyword keyword" a line.
namespace ShaderVariantCollectionUtils {

struct ShaderVariant {
  Ref<Shader> shader;
  int32_t pass_type = 0;
  Array<std::string> keywords;
};

void ParseAndWramUp(std::string_view text);
Array<ShaderVariant> ParseFile(std::string_view text);
/// Absent for an unknown shader, and for a malformed line, which is logged.
Optional<ShaderVariant> ParseLine(std::string_view line);

}  // namespace ShaderVariantCollectionUtils
}  // namespace dravik
