#pragma once

#include "base/records/record_tables.h"
#include "platform/render/renderers/renderer.h"
#include "platform/render/textures/sprite.h"

namespace dravik {

/// Where particles start and which way they fly, in the emitter's space:
/// - `Circle`, `Ring`: in or on a circle of `radius` in the xy plane, outward;
/// - `Sphere`: in a ball of `radius`, outward;
/// - `Box`: in `box`, along +y and up to `spread` degrees to either side.
NAMED_ENUM(EmitterShape, Circle, Ring, Sphere, Box);

/// A particle faces the camera, lies in the emitter's xy plane, or faces the camera with its top along its flight.
NAMED_ENUM(ParticleFacing, Camera, Emitter, Flight);

struct ParticleBurst : Record {
  RECORD(ParticleBurst);
  /// Seconds into each round.
  MEMBER(float, time);
  MEMBER(int32_t, count, 1);

  ParticleBurst() = default;
  ParticleBurst(float at, int32_t particles) : time(at), count(particles) {}
};

/// Emits, moves and draws small sprites, on the scaled clock. It starts afresh whenever it is enabled. Lengths are in
/// its object's space, so under a canvas they are the canvas's units. Each `Vector2` is a range that every particle
/// draws its own value from. An effect is a template with emitters on named children; the built-in materials
/// "Additive" and "Alpha" suit them.
class ParticleEmitter final : public Renderer {
 public:
  RECORD(ParticleEmitter, Renderer);
  MEMBER(float, start_delay);
  /// The seconds of one round of emission.
  MEMBER(float, duration, 1);
  MEMBER(bool, loop);
  /// Starts as if one round had already passed.
  MEMBER(bool, prewarm);
  MEMBER(bool, emission_enabled, true);
  /// Particles a second.
  MEMBER(float, rate);
  /// Clones share the bursts: replace one, do not change it.
  MEMBER(Array<Ref<ParticleBurst>>, bursts);
  MEMBER(int32_t, max_particles, 200);

  MEMBER(EmitterShape, shape);
  MEMBER(float, radius);
  MEMBER(Vector3, box);
  MEMBER(float, spread);
  /// Particles stay behind when the emitter moves.
  MEMBER(bool, world_space);

  MEMBER(Vector2, lifetime, 1, 1);
  MEMBER(Vector2, speed);
  /// The width; the height is `stretch` times that.
  MEMBER(Vector2, size, 1, 1);
  MEMBER(float, stretch, 1);
  /// Degrees, and degrees a second, counter-clockwise.
  MEMBER(Vector2, rotation);
  MEMBER(Vector2, spin);
  MEMBER(Vector3, gravity);
  /// The part of its speed that a particle loses a second.
  MEMBER(float, drag);
  MEMBER(Color, color, 1, 1, 1, 1);
  /// If given, each particle's colour lies between `color` and this.
  MEMBER(Optional<Color>, other_color);

  /// Factors, evenly spaced from birth to death.
  MEMBER(Array<float>, size_over_life);
  MEMBER(Array<float>, alpha_over_life);
  MEMBER(Array<Color>, color_over_life);
  /// Shown one after another over a particle's life. Without any: the material's texture, else a soft dot.
  MEMBER(Array<Ref<Sprite>>, sprites);
  MEMBER(ParticleFacing, facing);

  /// Drops the particles and begins with the start delay.
  void Restart();
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  /// It has particles, or will emit more.
  bool IsAlive() const { return !_particles.empty() || loop || _time < duration; }

  Bounds WorldBounds() override;
  void Draw(DrawList& list, const Camera& camera) override;

 private:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
  };

  void OnEnable() override;
  void OnUpdate() override;

  void Simulate(float seconds);
  void Move(float seconds);
  /// Emits what is due from `from` up to but without `to`, both within one round.
  void EmitBetween(float from, float to);
  void Emit(int count);
  /// A starting point and a direction.
  Ray Launch() const;
  /// From the space of the particles.
  Matrix4 ParticlesToWorld() const { return world_space ? Matrix4() : LocalToWorld(); }

  std::vector<Particle> _particles;
  /// Seconds into the round; negative during the delay.
  float _time = 0;
  /// The fraction of a particle that `rate` still owes.
  float _owed = 0;
  bool _needs_prewarm = false;
  /// Whether a particle emitted since the last restart may be turned: by any angle but the zero whose bits are all 0.
  bool _turned = false;
};

}  // namespace dravik

// The field table of this record is built once, in particle_emitter.cpp.
// clang-format off
#define DRAVIK_PARTICLE_EMITTER_RECORDS(R) \
  R(dravik::ParticleBurst)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_PARTICLE_EMITTER_RECORDS);
