#include <bit>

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

/// The whole part of a place from 0 up, which is what `TruncToInt` gives it without the checks for a larger range;
/// 0 for a place that is not a number.
int StepOf(float place) { return place > 0 ? static_cast<int>(place) : 0; }

/// As `Color32`'s own conversion rounds and clamps each channel, for the channels of every particle: four lanes at
/// once, without a branch. A channel that is not a number fails the test for above 0, and becomes 0.
Color32 ToBytes(const Color& color) {
  using Lanes = float __attribute__((vector_size(16)));
  using Whole = int32_t __attribute__((vector_size(16)));
  const Lanes scaled = Lanes{color.r, color.g, color.b, color.a} * 255 + 0.5F;
  const Lanes most = Lanes{255, 255, 255, 255};
  const Lanes above = std::bit_cast<Lanes>(std::bit_cast<Whole>(scaled) & (scaled > 0));
  const Whole below = above < most;
  const Lanes clamped =
      std::bit_cast<Lanes>((std::bit_cast<Whole>(above) & below) | (std::bit_cast<Whole>(most) & ~below));
  const Whole bytes = __builtin_convertvector(clamped, Whole);
  return {static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1]), static_cast<uint8_t>(bytes[2]),
          static_cast<uint8_t>(bytes[3])};
}

/// A factor over a particle's life, from 0 to 1, read from steps evenly spaced from birth to death; `neutral` without
/// any. The steps are looked up once for all of an emitter's particles.
template <class T>
class OverLife {
 public:
  OverLife(const Array<T>& steps, const T& neutral)
      : _steps(steps.span().data()), _last(steps.size() - 1), _neutral(neutral) {}

  T At(float life) const {
    if (_last < 0) return _neutral;
    const float place = life * _last;
    const int step = StepOf(place);
    // Unclamped, as the fraction of a life from 0 to 1 lies within 0 to 1 already, and one that is not a number stays
    // so either way.
    return LerpUnclamped(_steps[step], _steps[std::min(step + 1, _last)], place - step);
  }

 private:
  const T* _steps;
  int _last;
  T _neutral;
};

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
  const glm::mat3 turn_to_world(to_world);
  const Ref<Material> drawn_with = shared_material();
  Texture* texture = drawn_with->main_texture ? nullptr : SoftDot();
  const OverLife<Color> colors(color_over_life, Color::White());
  const OverLife<float> alphas(alpha_over_life, 1.0F);
  const OverLife<float> sizes(size_over_life, 1.0F);
  // What the loop reads of the emitter, held apart from what it writes, which might otherwise be any of it.
  const bool in_flight = facing == ParticleFacing::Flight;
  const float height = stretch;
  const Ref<Sprite>* const frames = sprites.span().data();
  const int frame_count = sprites.size();

  // A run of quads of one texture is a piece, written into the list as it is made.
  DrawList::Quads quads;
  bool in_run = false;
  size_t drawn = 0;
  const auto flush = [&] {
    if (std::exchange(in_run, false)) list.EndQuads(quads);
  };

  // The world vectors of a particle's width and height at size 1.
  const auto axes_of = [&](const Particle& particle) {
    float angle = particle.rotation * kDegToRad;
    if (in_flight) {
      const Vector3 flight = turn_to_world * particle.velocity;
      angle += std::atan2(-glm::dot(flight, plane[0]), glm::dot(flight, plane[1]));
    }
    // An unturned particle needs neither: the cosine of a zero is 1 and its sine the zero itself.
    const float cos = angle == 0 ? 1.0F : std::cos(angle);
    const float sin = angle == 0 ? angle : std::sin(angle);
    return std::pair(plane[0] * cos + plane[1] * sin, (plane[1] * cos - plane[0] * sin) * height);
  };

  // Particles of an age share a sprite, whose coordinates are worked out once for a run of them.
  const Sprite* last_sprite = nullptr;
  Rect uv = kUnitRect;
  for (const Particle& particle : _particles) {
    const float life = Clamp01(particle.age / particle.lifetime);
    if (frame_count > 0) {
      const Sprite& sprite = *frames[std::min(StepOf(life * frame_count), frame_count - 1)];
      if (sprite.texture.get() != texture) flush();
      texture = sprite.texture.get();
      if (std::exchange(last_sprite, &sprite) != &sprite) uv = sprite.UvRect();
    }
    Color tint = particle.color * colors.At(life);
    tint.a *= alphas.At(life);
    const Color32 color = ToBytes(tint);
    const float half = particle.size * sizes.At(life) / 2;
    const auto [across, up] = axes_of(particle);
    const Vector3 centre = TransformPoint(to_world, particle.position);
    if (!std::exchange(in_run, true))
      quads = list.BeginQuads({.material = drawn_with.get(), .texture = texture}, _particles.size() - drawn);
    // The corners run lower left, upper left, upper right, lower right, as `GeometryBuffer::AddQuad` lays them.
    quads.Add({centre - (across + up) * half, centre - (across - up) * half, centre + (across + up) * half,
               centre + (across - up) * half},
              color, uv);
    ++drawn;
  }
  flush();
}

}  // namespace dravik
