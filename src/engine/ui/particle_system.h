// Small pictures that are thrown out, drift and fade: confetti, sparkles, drops.
#pragma once

#include <vector>

#include "engine/animation/keyframe_curve.h"
#include "engine/core/random.h"
#include "engine/ui/graphic.h"

namespace lorvane::inline engine {

// Each particle draws its own value between the two.
struct ValueRange {
  float Min = 0;
  float Max = Min;
};

// Times are seconds, angles are degrees counter-clockwise from the right.
struct ParticleSettings {
  // Discs, without one.
  Sprite Picture;
  // Each particle takes one of them.
  std::vector<Color> Colors{Color::White()};

  // What Play emits: a burst after the delay, then a steady flow for the duration.
  float StartDelay = 0;
  int BurstCount = 0;
  float RatePerSecond = 0;
  float Duration = 1;
  bool Loop = false;
  bool PlayOnEnable = false;
  float SimulationSpeed = 1;

  // The size of the rectangle in which particles start.
  Vec2 Area{0};
  ValueRange Lifetime{1};
  ValueRange StartSize{32};
  ValueRange Speed{0};
  ValueRange Direction{0, 360};
  ValueRange Spin{0};
  Vec2 Gravity{0};
  // The rate at which speed dies away.
  float Drag = 0;
  // Over a particle's life, from 0 to 1.
  KeyframeCurve SizeOverLife = KeyframeCurve::Constant(1);
  KeyframeCurve AlphaOverLife = KeyframeCurve::Between(1, 0, Ease::InCubic);
  // Particles stay behind when the object moves, as a trail does.
  bool WorldSpace = false;
};

// It draws from a random sequence of its own, so that decoration never changes how a seeded game plays.
class ParticleSystem final : public Graphic {
 public:
  explicit ParticleSystem(ParticleSettings settings = {}, std::uint64_t seed = 1);

  // Changes apply to the particles emitted afterwards.
  ParticleSettings& Settings() { return settings_; }

  void Play();
  // Ends the emission; particles in the air live on.
  void Stop() { playTime_.reset(); }
  void Clear();
  bool IsPlaying() const { return playTime_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void Emit(int count) { Emit(count, Object().WorldPosition()); }
  void Emit(int count, Vec2 worldPosition);

 private:
  struct Particle {
    Vec2 Position;
    Vec2 Velocity;
    Color Tint;
    float Size;
    float Rotation;
    float Spin;
    float Lifetime;
    float Age = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void BuildMesh(Mesh& mesh) override;

  float Draw(ValueRange range) { return random_.Between(range.Min, range.Max); }
  void Move(float seconds);
  void RunEmission(float seconds);

  ParticleSettings settings_;
  Random random_;
  std::vector<Particle> particles_;
  // Since Play.
  std::optional<float> playTime_;
  float owed_ = 0;
};

}  // namespace lorvane::inline engine
