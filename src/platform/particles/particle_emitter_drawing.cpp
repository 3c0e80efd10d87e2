#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/render/device/draw_list.h"

namespace dravik {
namespace {

Ref<ImageTexture> MakeSoftDot() {
  constexpr int kSide = 64;
  Picture dot(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float from_centre = glm::length(Vector2(x, y) / (kSide - 1.0F) * 2.0F - 1.0F);
      dot.At(x, y) = Color::White().WithAlpha(1 - glm::smoothstep(0.0F, 1.0F, from_centre));
    }
  }
  return New<ImageTexture>(std::move(dot));
}

Texture* SoftDot() {
  static const Ref<ImageTexture> dot = MakeSoftDot();
  return dot.get();
}

template <class T>
T FactorAt(const Array<T>& steps, float life, const T& neutral) {
  if (steps.empty()) return neutral;
  const float place = life * (steps.size() - 1);
  const int step = TruncToInt(place);
  return Lerp(steps[step], steps[std::min(step + 1, steps.size() - 1)], place - step);
}

Ref<Asset> MaterialOf(std::string_view shader) { return New<Material>(Shader::Find(shader)); }

const bool g_materials_registered = BuiltinAssets::Register("Additive", [] {
  return MaterialOf("Particles/Additive");
}) && BuiltinAssets::Register("Alpha", [] { return MaterialOf("Particles/Alpha"); });

}  // namespace

Bounds ParticleEmitter::WorldBounds() {
  Bounds bounds{SortingPoint()};
  for (const Particle& particle : _particles) bounds.Enclose(TransformPoint(ParticlesToWorld(), particle.position));
  return bounds;
}

void ParticleEmitter::Draw(DrawList& list, const Camera& camera) {
  if (_particles.empty()) return;
  glm::mat3 plane(LocalToWorld());
  if (facing != ParticleFacing::Emitter) {
    const glm::mat3 view = glm::mat3_cast(camera.OwningObject().OwnTransform().Rotation());
    plane = {view[0] * glm::length(plane[0]), view[1] * glm::length(plane[1]), view[2]};
  }
  const Matrix4 to_world = ParticlesToWorld();
  const Ref<Material> drawn_with = shared_material();
  GeometryBuffer& quads = Scratch();
  Texture* texture = drawn_with->main_texture ? nullptr : SoftDot();
  const auto flush = [&] {
    list.Add({quads.View(), drawn_with.get(), texture}, Matrix4());
    quads.Clear();
  };

  // Particles of an age share a sprite, whose coordinates are worked out once for a run of them.
  const Sprite* last_sprite = nullptr;
  Rect uv = kUnitRect;
  for (const Particle& particle : _particles) {
    const float life = Clamp01(particle.age / particle.lifetime);
    if (!sprites.empty()) {
      const Sprite& sprite = *sprites[std::min(TruncToInt(life * sprites.size()), sprites.size() - 1)];
      if (sprite.texture.get() != texture) flush();
      texture = sprite.texture.get();
      if (std::exchange(last_sprite, &sprite) != &sprite) uv = sprite.UvRect();
    }
    Color tint = particle.color * FactorAt(color_over_life, life, Color::White());
    tint.a *= FactorAt(alpha_over_life, life, 1.0F);
    const float half = particle.size * FactorAt(size_over_life, life, 1.0F) / 2;
    const auto [across, up] = AxesOf(particle, plane);
    const Vector3 centre = TransformPoint(to_world, particle.position);
    quads.AddQuad({centre - (across + up) * half, centre - (across - up) * half, centre + (across + up) * half,
                   centre + (across - up) * half},
                  uv, tint);
  }
  flush();
}

std::pair<Vector3, Vector3> ParticleEmitter::AxesOf(const Particle& particle, const glm::mat3& plane) const {
  float angle = particle.rotation * kDegToRad;
  if (facing == ParticleFacing::Flight) {
    const Vector3 flight = glm::mat3(ParticlesToWorld()) * particle.velocity;
    angle += std::atan2(-glm::dot(flight, plane[0]), glm::dot(flight, plane[1]));
  }
  const float cos = std::cos(angle);
  const float sin = std::sin(angle);
  return {plane[0] * cos + plane[1] * sin, (plane[1] * cos - plane[0] * sin) * stretch};
}

}  // namespace dravik
