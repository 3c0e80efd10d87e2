#include "util/graphics/shader_manager.h"

#include "platform/host/host.h"
#include "platform/render/renderers/renderer.h"
#include "platform/scene/scene_object.h"

namespace dravik {
namespace {

OrderedMap<std::string, Ref<Shader>> g_shaders;

}  // namespace

void ShaderManager::Add(const Ref<Shader>& shader) {
  g_shaders.Set(shader->name, shader);
  Shader::Register(shader);
}

Ref<Shader> ShaderManager::Find(std::string_view name, bool raise_error) {
  const Ref<Shader> shader = Host::IsEditor() ? Shader::Find(name) : g_shaders.Get(name);
  if (!shader && raise_error) {
    if (!Host::IsEditor()) HostLog::Error(Format("Lost shader name:{0}", name));
    HostLog::Error(Format("find shader failed! name:{0}", name));
  }
  return shader;
}

Ref<Material> ShaderManager::CreateMaterial(std::string_view shader_name) {
  const Ref<Shader> shader = Find(shader_name);
  return shader ? New<Material>(shader) : nullptr;
}

Ref<Shader> ShaderUtils::ErrorShader() { return Shader::ErrorShader(); }

Ref<Material> ShaderUtils::ErrorMaterial() {
  static const Ref<Material> material = New<Material>(ErrorShader());
  return material;
}

void ShaderUtils::FixShader(const Ref<Material>& material) {
  if (!Host::IsEditor() || !material) return;
  const std::string name = material->shader_name;
  const Ref<Shader> shader = Shader::Find(name);
  if (!shader)
    return HostLog::Error(Format("FixShader, invalid shader! mat:{0}, shader:{1}=>{2}", material, name, shader));
  if (shader == material->shader()) return;

  const int queue = material->render_queue();
  material->set_shader(shader);
  if (queue > 0 && (name.starts_with("velk/role") || name.ends_with("illum_nofog"))) material->custom_queue = queue;
}

void ShaderUtils::FixShader(const Weak<SceneObject>& object) {
  if (!Host::IsEditor()) return;
  for (const auto& renderer : object->GetComponentsInChildren<Renderer>(/*include_inactive=*/true)) {
    for (const auto& material : renderer->materials) FixShader(material);
  }
}

void ShaderUtils::FixShader(const Array<Weak<SceneObject>>& objects) {
  for (const auto& object : objects) FixShader(object);
}

}  // namespace dravik
