#include "platform/particles/particle_emitter.h"

#include <bit>

#include "platform/host/clock.h"

namespace dravik {
namespace {

constexpr float kShortestRound = 0.02F;
constexpr int kPrewarmSteps = 30;
constexpr int kMostParticles = 10'000;

float Pick(Vector2 range) { return Lerp(range.x, range.y, Random::Range(0.0F, 1.0F)); }

}  // namespace

REGISTER_COMPONENT(ParticleEmitter);

void ParticleEmitter::Restart() {
  _particles.clear();
  _time = -start_delay;
  _owed = 0;
  _needs_prewarm = prewarm;
  _turned = false;
}

void ParticleEmitter::OnEnable() {
  Renderer::OnEnable();
  Restart();
}

// Nothing is emitted before the first update, so whoever plays an effect can still place it and change its bursts.
void ParticleEmitter::OnUpdate() {
  if (std::exchange(_needs_prewarm, false)) {
    for (int i = 0; i < kPrewarmSteps; ++i) Simulate(std::max(duration, lifetime.y) / kPrewarmSteps);
  }
  Simulate(HostClock::DeltaTime());
}

void ParticleEmitter::Simulate(float seconds) {
  Move(seconds);
  const float round = std::max(kShortestRound, duration);
  const float end = _time + seconds;
  if (_time < round) EmitBetween(std::max(_time, 0.0F), std::min(end, round));
  _time = std::min(end, round);
  if (loop && end >= round) {
    _time = std::fmod(end, round);
    EmitBetween(0, _time);
  }
}

void ParticleEmitter::Move(float seconds) {
  if (_particles.empty()) return;
  const Vector3 pull = (world_space ? glm::mat3(LocalToWorld()) * gravity : gravity) * seconds;
  // The exponential of a zero is 1, to the bit: an emitter without drag takes it without the call.
  const float decay = -drag * seconds;
  const float kept_speed = decay == 0 ? 1.0F : std::exp(decay);
  // In one pass, the living moved up over the dead in their order.
  auto living = _particles.begin();
  for (Particle& particle : _particles) {
    particle.age += seconds;
    if (!(particle.age < particle.lifetime)) continue;
    particle.velocity = (particle.velocity + pull) * kept_speed;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    if (&*living != &particle) *living = particle;
    ++living;
  }
  _particles.erase(living, _particles.end());
}

void ParticleEmitter::EmitBetween(float from, float to) {
  if (!emission_enabled || to <= from) return;
  for (const Ref<ParticleBurst>& burst : bursts) {
    if (burst->time >= from && burst->time < to) Emit(burst->count);
  }
  float whole = 0;
  _owed = std::modf(_owed + rate * (to - from), &whole);
  Emit(TruncToInt(whole));
}

void ParticleEmitter::Emit(int count) {
  for (; count > 0 && ParticleCount() < std::min(max_particles, kMostParticles); --count) {
    const Ray launch = Launch();
    Particle particle{.position = launch.origin,
                      .velocity = launch.direction * Pick(speed),
                      .color = Lerp(color, other_color.value_or(color), Pick({0, 1})),
                      .size = Pick(size),
                      .rotation = Pick(rotation),
                      .spin = Pick(spin),
                      .lifetime = Pick(lifetime)};
    if (world_space) {
      particle.position = TransformPoint(LocalToWorld(), particle.position);
      particle.velocity = glm::mat3(LocalToWorld()) * particle.velocity;
    }
    if (!(particle.lifetime > 0)) continue;
    // One that spins turns as it moves.
    _turned |= std::bit_cast<uint32_t>(particle.rotation * kDegToRad) != 0 || particle.spin != 0;
    _particles.push_back(particle);
  }
}

Ray ParticleEmitter::Launch() const {
  const float angle = Pick({0, 2 * kPi});
  const Vector3 outward(std::cos(angle), std::sin(angle), 0);
  switch (shape) {
    case EmitterShape::Ring: return {outward * radius, outward};
    case EmitterShape::Sphere: {
      const float z = Pick({-1, 1});
      const Vector3 direction = outward * std::sqrt(1 - z * z) + kForward * z;
      return {direction * radius * std::cbrt(Pick({0, 1})), direction};
    }
    case EmitterShape::Box: {
      const Vector3 place(Pick({-0.5F, 0.5F}), Pick({-0.5F, 0.5F}), Pick({-0.5F, 0.5F}));
      const float tilt = Pick({-spread, spread}) * kDegToRad;
      return {box * place, {std::sin(tilt), std::cos(tilt), 0}};
    }
    default: return {outward * radius * std::sqrt(Pick({0, 1})), outward};
  }
}

}  // namespace dravik

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_PARTICLE_EMITTER_RECORDS);
