#pragma once

#include "platform/particles/particle_emitter.h"
#include "platform/render/mesh.h"

namespace dravik {

namespace ParticleSystemUtils {

inline Array<Weak<ParticleEmitter>> GetAllParticles(const Weak<SceneObject>& object, bool include_inactive) {
  return object->GetComponentsInChildren<ParticleEmitter>(include_inactive);
}
void EnableEmission(const Weak<SceneObject>& object, bool enabled);
/// Logs one error that lists the renderers which cast or receive shadows.
void CheckParticleSettings(const Weak<SceneObject>& object);

}  // namespace ParticleSystemUtils

namespace MeshUtils {

/// Drops the vertex colours, which are the only spare channel that a mesh has.
void ClearUnusedDatasForAnimat(const Ref<Mesh>& mesh);

}  // namespace MeshUtils
}  // namespace dravik
