/*
 * Simulates particles on the CPU and builds one mesh from them. Each Update first moves and ages
 * the living ones, then lets RunEmission add new ones, so a particle is not moved in the update
 * that emits it. An empty playTime_ means no emission is running; updates still go on until the
 * last particle has died.
 */
#include "engine/ui/particle_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <glm/trigonometric.hpp>

#include "engine/core/frame_loop.h"

namespace lorvane::inline engine {
namespace {

constexpr int MostParticles = 1000;
constexpr std::array Corners{anchor::BottomLeft, anchor::BottomRight, anchor::TopRight, anchor::TopLeft};

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, std::uint64_t seed)
    : settings_(std::move(settings)), random_(seed) {}

// Restarts the emission from its delay; particles already in the air stay.
void ParticleSystem::Play() {
  playTime_ = 0;
  owed_ = 0;
}

void ParticleSystem::Clear() {
  particles_.clear();
  MarkMeshDirty();
}

void ParticleSystem::Emit(int count, Vec2 worldPosition) {
  // Positions are kept in world or local space, as the setting says, and BuildMesh converts
  // accordingly.
  const Vec2 origin = settings_.WorldSpace ? worldPosition : Object().ToLocal(worldPosition);
  // The cap counts living particles: with 990 alive, a request for 50 makes 10. A count of 0 or
  // less makes none.
  for (int left = std::min(count, MostParticles - ParticleCount()); left > 0; --left) {
    const float angle = glm::radians(Draw(settings_.Direction));
    const Vec2 scatter{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
    // Drawn ahead of the others because the starting rotation depends on it: particles that do not
    // spin stay upright.
    const float spin = Draw(settings_.Spin);
    particles_.push_back({
        .Position = origin + scatter * settings_.Area,
        .Velocity = Vec2{std::cos(angle), std::sin(angle)} * Draw(settings_.Speed),
        .Tint = settings_.Colors.empty() ? Color{} : settings_.Colors[random_.Index(settings_.Colors.size())],
        .Size = Draw(settings_.StartSize),
        .Rotation = spin != 0 ? Draw({0, 360}) : 0,
        .Spin = spin,
        .Lifetime = Draw(settings_.Lifetime),
    });
    MarkMeshDirty();
  }
}

void ParticleSystem::OnEnable() {
  if (settings_.PlayOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::Update() {
  if (!IsPlaying()) return;
  const float seconds =
      static_cast<float>(FrameLoop::Current().DeltaTime().count()) * settings_.SimulationSpeed;
  if (seconds <= 0) return;
  if (!particles_.empty()) Move(seconds);
  if (playTime_) RunEmission(seconds);
}

void ParticleSystem::Move(float seconds) {
  // Exponential decay makes drag independent of the frame rate: two half steps keep the same share
  // of speed as one whole step.
  const float keptSpeed = std::exp(-settings_.Drag * seconds);
  for (Particle& particle : particles_) {
    particle.Velocity = (particle.Velocity + settings_.Gravity * seconds) * keptSpeed;
    particle.Position += particle.Velocity * seconds;
    particle.Rotation += particle.Spin * seconds;
    particle.Age += seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
  MarkMeshDirty();
}

void ParticleSystem::RunEmission(float seconds) {
  const float from = *playTime_ - settings_.StartDelay;
  *playTime_ += seconds;
  const float to = *playTime_ - settings_.StartDelay;
  if (to <= 0) return;

  // True in just one update per round, the one that crosses the end of the delay: with a delay of
  // 0.5, going from 0.4 to 0.6 gives -0.1 and 0.1.
  if (from <= 0) Emit(settings_.BurstCount);
  // Only time within the duration counts, and fractions carry over: at 10 per second and steps of
  // 0.016, each adds 0.16, so the seventh emits the first particle.
  owed_ += (std::min(to, settings_.Duration) - std::max(from, 0.f)) * settings_.RatePerSecond;
  const float due = std::floor(owed_);
  owed_ -= due;
  Emit(static_cast<int>(due));

  if (to < settings_.Duration) return;
  // A loop resumes at the end of the delay, so the next update starts from 0 and bursts again
  // without waiting.
  playTime_ = settings_.Loop ? std::optional(settings_.StartDelay) : std::nullopt;
}

void ParticleSystem::BuildMesh(Mesh& mesh) {
  if (particles_.empty()) return;
  const Affine toLocal = settings_.WorldSpace ? Object().LocalToWorld().Inverse() : Affine{};
  const Vec2 pictureSize = settings_.Picture ? settings_.Picture.Size() : Vec2{1};
  const float longSide = std::max(pictureSize.x, pictureSize.y);
  if (settings_.Picture) mesh.UseSprite(settings_.Picture, settings_.StartSize.Max / longSide);

  for (const Particle& particle : particles_) {
    const float life = particle.Lifetime > 0 ? particle.Age / particle.Lifetime : 1;
    const float size = particle.Size * settings_.SizeOverLife.Evaluate(life);
    const Color tint = particle.Tint.WithAlpha(particle.Tint.A * settings_.AlphaOverLife.Evaluate(life));
    // The size is that of the longer side: a 64 by 32 picture at size 16 becomes 16 by 8.
    const Affine place =
        toLocal * Affine::Of(particle.Position, particle.Rotation, pictureSize * size / longSide);
    if (!settings_.Picture) {
      mesh.AddCircle(place.Origin, glm::length(place.X) / 2, tint);
      continue;
    }
    int last = 0;
    for (const Vec2 corner : Corners)
      last = mesh.AddVertex({place.Apply(corner - anchor::Center), tint, corner});
    // The corners were added in order around the rectangle, so the last four indices form the
    // quad.
    mesh.AddQuad(last - 3, last - 2, last - 1, last);
  }
}

}  // namespace lorvane::inline engine
