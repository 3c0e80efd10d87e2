/*
 * Switches particle emission below an object, reports renderers that take part in shadows, and
 * strips vertex data from meshes.
 */
#include "util/scene/particle_system_utils.h"

namespace dravik {

// Emitters on inactive objects are not collected, so they keep their setting.
void ParticleSystemUtils::EnableEmission(const Weak<SceneObject>& object, bool enabled) {
  for (const Weak<ParticleEmitter>& emitter : GetAllParticles(object, false)) emitter->emission_enabled = enabled;
}

void ParticleSystemUtils::CheckParticleSettings(const Weak<SceneObject>& object) {
  std::string report;
  for (const Weak<Renderer>& renderer : object->GetComponentsInChildren<Renderer>(true)) {
    // Both must be off to pass: a renderer that casts nothing but still receives shadows is
    // listed.
    if (!renderer->receive_shadows && renderer->shadow_casting == ShadowCasting::Off) continue;
    report += Format("r:{0}, receiveShadows:{1}, ShadowCastingMode:{2}\n", renderer, renderer->receive_shadows,
                     renderer->shadow_casting);
  }
  if (!report.empty()) HostLog::Error(Format("特效设置错误! go:{0}\n", object) + report);
}

void MeshUtils::ClearUnusedDatasForAnimat(const Ref<Mesh>& mesh) {
  mesh->colors.clear();
  mesh->tangents.clear();
  mesh->MarkChanged();
}

}  // namespace dravik
