#include <algorithm>
#include <bit>
#include <cstddef>
#include <span>
#include <type_traits>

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
  // Each channel's whole part lies within 0 to 255 now, and keeps its place as a byte.
  using Bytes = uint8_t __attribute__((vector_size(4)));
  static_assert(sizeof(Color32) == sizeof(Bytes) && offsetof(Color32, a) == 3, "a colour's bytes in order");
  return std::bit_cast<Color32>(__builtin_convertvector(__builtin_convertvector(clamped, Whole), Bytes));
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
  const Matrix4& local_to_world = LocalToWorld();
  glm::mat3 plane(local_to_world);
  if (facing != ParticleFacing::Emitter) {
    const glm::mat3& view = camera.TurnToWorld();
    plane = {view[0] * glm::length(plane[0]), view[1] * glm::length(plane[1]), view[2]};
  }
  // As `ParticlesToWorld`, without a copy of the matrix.
  static const Matrix4 kIdentity(1);
  const Matrix4& to_world = world_space ? kIdentity : local_to_world;
  const glm::mat3 turn_to_world(to_world);
  const Ref<Material>& drawn_with = shared_material();
  Texture* texture = drawn_with->main_texture ? nullptr : SoftDot();
  const OverLife<Color> colors(color_over_life, Color::White());
  const OverLife<float> alphas(alpha_over_life, 1.0F);
  const OverLife<float> sizes(size_over_life, 1.0F);
  // What the loop reads of the emitter, held apart from what it writes, which might otherwise be any of it.
  const bool in_flight = facing == ParticleFacing::Flight;
  const float height = stretch;
  const Ref<Sprite>* const frames = sprites.span().data();
  const int frame_count = sprites.size();
  const std::span<const Particle> particles = _particles;

  // The world vectors of a particle's width and height at size 1, turned by its cosine and sine.
  const auto axes_at = [&](float cos, float sin) {
    return std::pair(plane[0] * cos + plane[1] * sin, (plane[1] * cos - plane[0] * sin) * height);
  };
  const auto axes_of = [&](const Particle& particle) {
    float angle = particle.rotation * kDegToRad;
    if (in_flight) {
      const Vector3 flight = turn_to_world * particle.velocity;
      angle += std::atan2(-glm::dot(flight, plane[0]), glm::dot(flight, plane[1]));
    }
    // An unturned particle needs neither: the cosine of a zero is 1 and its sine the zero itself.
    return angle == 0 ? axes_at(1.0F, angle) : axes_at(std::cos(angle), std::sin(angle));
  };
  // Where every particle's angle is the zero whose bits are all 0, they all take the same axes, made once; the loop
  // then calls nothing, and keeps what it reads and writes in registers.
  const bool turned = in_flight || _turned;
  const auto unturned = axes_at(1.0F, 0.0F);
  const auto life_of = [](const Particle& particle) { return Clamp01(particle.age / particle.lifetime); };
  const auto sprite_of = [&](const Particle& particle) -> const Sprite& {
    return *frames[std::min(StepOf(life_of(particle) * frame_count), frame_count - 1)];
  };

  // Writes the quads of particles of one sprite, into a copy of the run that nothing else sees until they are written.
  // The corners are worked out four lanes at a time, each lane as its coordinate would be alone.
  using Lanes = DrawList::Quads::Lanes;
  const auto lanes = [](const Vector3& v) { return Lanes{v.x, v.y, v.z, 0}; };
  const auto spread = [](float value) { return Lanes{value, value, value, value}; };
  const Lanes column_x = lanes(to_world[0]), column_y = lanes(to_world[1]), column_z = lanes(to_world[2]),
              column_w = lanes(to_world[3]);
  const auto write = [&](DrawList::Quads& run, std::span<const Particle> some, const Rect& uv, auto is_turned) {
    DrawList::Quads quads = run;
    for (const Particle& particle : some) {
      const float life = life_of(particle);
      Color tint = particle.color * colors.At(life);
      tint.a *= alphas.At(life);
      const Color32 color = ToBytes(tint);
      const Lanes half = spread(particle.size * sizes.At(life) / 2);
      const auto [across, up] = is_turned ? axes_of(particle) : unturned;
      const Lanes sum = lanes(across + up) * half, difference = lanes(across - up) * half;
      // As `TransformPoint` sums the columns, its w being 1.
      const Vector3& p = particle.position;
      const Lanes centre = (column_x * spread(p.x) + column_y * spread(p.y)) + (column_z * spread(p.z) + column_w);
      // The corners run lower left, upper left, upper right, lower right, as `GeometryBuffer::AddQuad` lays them.
      quads.Add({centre - sum, centre - difference, centre + sum, centre + difference}, color, uv);
    }
    run = quads;
  };

  // A run of quads of one texture is a piece, written into the list as it is made; particles of an age share a
  // sprite, whose coordinates are worked out once for a run of them.
  DrawList::Quads quads;
  bool in_run = false;
  for (size_t next = 0, end = 0; next < particles.size(); next = end) {
    Rect uv = kUnitRect;
    end = particles.size();
    if (frame_count > 0) {
      const Sprite& sprite = sprite_of(particles[next]);
      if (frame_count > 1) {
        for (end = next + 1; end < particles.size() && &sprite_of(particles[end]) == &sprite;) ++end;
      }
      if (sprite.texture.get() != texture && std::exchange(in_run, false)) list.EndQuads(quads);
      texture = sprite.texture.get();
      uv = sprite.UvRect();
    }
    if (!std::exchange(in_run, true))
      quads = list.BeginQuads({.material = drawn_with.get(), .texture = texture}, particles.size() - next);
    const std::span<const Particle> some = particles.subspan(next, end - next);
    turned ? write(quads, some, uv, std::true_type()) : write(quads, some, uv, std::false_type());
  }
  if (in_run) list.EndQuads(quads);
}

}  // namespace dravik
