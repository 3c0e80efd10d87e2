/*
 * Loads the shader bundles one after another, registers their shaders with the shader manager and
 * then warms everything up; it also reads text lists of shader variants. Each loaded bundle is
 * recorded under its file name only after its shaders were added, so the record doubles as the
 * list of what a later run may skip. The list parser finds shaders through the same manager, so it
 * has to run after they are registered.
 */
#include "resource/managers/sdr_manager.h"

#include "core/report/report_manager.h"
#include "platform/render/materials/material.h"
#include "resource/loading/game_res_pool.h"
#include "resource/managers/start_up_file.h"
#include "util/graphics/shader_manager.h"

namespace dravik {
namespace {

struct ShaderBundle {
  const char* file;
  /// What the reports call it.
  std::string_view kind;
};

constexpr std::array<ShaderBundle, 3> kShaderBundles = {
    {{"scene_shader.ab", "scene"}, {"role_shader.ab", "role"}, {"partical_shader.ab", "effect"}}};

}  // namespace

Routine SdrManager::InitShader() {
  for (const auto& [file, kind] : kShaderBundles) {
    if (_loaded.Contains(file)) continue;
    const Ref<DownloadItem2> item = GameResPool::GetItem(file, USER, LoadingSpeed::Fast);
    while (!item->IsDone()) co_yield 0;
    // A failure ends the whole routine: later bundles aren't requested and the warm-up doesn't
    // run. If the second bundle fails, the next run skips the first and starts at the second.
    if (!StartUpFileLoaded(item, USER, "{0} shader error,{1}, {2}", kind, file)) co_return;
    AddShader(item);
    _loaded.Set(file, item);
    ReportManager::Instance()->ReportPhase_Info(Format("inited {0} shader", kind));
  }

  if (const auto depth_of_field = BuiltinAssets::Get<Shader>("scene_shader/DepthOfField")) AddShader(depth_of_field);
  // Comes last so that it covers the shaders of all the bundles and the built-in one.
  WarmUp();
}

void SdrManager::AddShader(const Ref<DownloadItem2>& item) {
  if (item->HasError()) return Log::LogError("Load shader error! name:{0}, err:{1}\n", item->info(), item->Error());
  for (const Ref<Shader>& shader : item->all_objs<Shader>()) AddShader(shader);
}

void SdrManager::AddShader(const Ref<Shader>& shader) { ShaderManager::Add(shader); }

void SdrManager::WarmUp() { Shader::WarmUpAll(); }

void SdrManager::FixMaterialInEditor(const Ref<Material>& material) {
  if (!material) return;
  // If the lookup fails, the material keeps the shader it has.
  if (Ref<Shader> shader = Shader::Find(material->shader_name)) return material->set_shader(std::move(shader));
  Log::LogError("unable to refresh shader: {0} in material {1}", material->shader_name, material->name);
}

namespace ShaderVariantCollectionUtils {

// One usable line is enough to start the warm-up, which isn't limited to the shaders listed.
void ParseAndWramUp(std::string_view text) {
  // The renderer has few programs and compiles them all together.
  if (!ParseFile(text).empty()) Shader::WarmUpAll();
}

Array<ShaderVariant> ParseFile(std::string_view text) {
  Array<ShaderVariant> variants;
  for (const std::string& line : SplitAny(text, "\r\n", EmptyPieces::kDrop)) {
    if (const Optional<ShaderVariant> variant = ParseLine(line)) variants.push_back(*variant);
  }
  return variants;
}

Optional<ShaderVariant> ParseLine(std::string_view line) {
  const Array<std::string> fields = Split(line, ',');
  // At least three fields are needed: "a/b,8,X Y" passes, "a/b,8" is logged and dropped.
  const Optional<int32_t> pass_type = fields.size() > 2 ? TryParse<int32_t>(fields[1]) : std::nullopt;
  if (!pass_type) {
    Log::LogError("ParseLine failed! line:{0}", line);
    return std::nullopt;
  }
  const Ref<Shader> shader = ShaderManager::Find(fields[0], false);
  if (!shader) return std::nullopt;
  // Takes everything after the second comma. For "a/b,8,X Y" the offset is 3 + 1 + 2 = 6, which
  // leaves "X Y".
  const std::string_view keywords = line.substr(fields[0].size() + fields[1].size() + 2);
  return ShaderVariant{shader, *pass_type, Split(keywords, ' ', EmptyPieces::kDrop)};
}

}  // namespace ShaderVariantCollectionUtils
}  // namespace dravik
