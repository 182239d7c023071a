// One named clip of a clip player, as widgets hold it.
#pragma once

#include <string>

#include "engine/animation/clip_player.h"
#include "engine/core/task.h"

namespace lorvane::presentation {

// Without a player, all of it does nothing.
struct AnimationData {
  Ref<ClipPlayer> animation;
  // Empty for the player's default clip.
  std::string clipName;

  void SetEnabled(bool enabled) const;
  void Play() const;
  void Stop() const;
  void Rewind() const;
  void Sample(Seconds time = 0s) const;
  void SampleNormalized(float normalizedTime = 0) const;
  Task<> WhilePlaying(const CancellationToken& token = {}) const;
};

// Lasts a frame at least, then for as long as the player plays any clip.
Task<> WhilePlaying(const Ref<ClipPlayer>& animation, const CancellationToken& token = {});

class AnimationDataComponent final : public Component {
 public:
  explicit AnimationDataComponent(AnimationData data) : data_(std::move(data)) {}

  void Play(bool rewind) const;

 private:
  AnimationData data_;
};

}  // namespace lorvane::presentation
