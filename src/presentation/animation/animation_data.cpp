/*
 * Passes playback calls on once the player is known to exist. Play and the two Sample methods name
 * the clip, while SetEnabled, Stop and Rewind address the player as a whole.
 */
#include "presentation/animation/animation_data.h"

namespace lorvane::presentation {

void AnimationData::SetEnabled(bool enabled) const {
  if (animation) animation->SetEnabled(enabled);
}

void AnimationData::Play() const {
  if (animation) animation->Play(clipName);
}

void AnimationData::Stop() const {
  if (animation) animation->Stop();
}

void AnimationData::Rewind() const {
  if (animation) animation->Rewind();
}

void AnimationData::Sample(Seconds time) const {
  if (animation) animation->Sample(clipName, time);
}

void AnimationData::SampleNormalized(float normalizedTime) const {
  if (animation) animation->SampleNormalized(clipName, normalizedTime);
}

Task<> AnimationData::WhilePlaying(const CancellationToken& token) const {
  // The qualifier is needed: inside the member, the plain name would find the member itself.
  return animation ? presentation::WhilePlaying(animation, token) : CompletedTask();
}

Task<> WhilePlaying(const Ref<ClipPlayer>& animation, const CancellationToken& token) {
  // The handle is captured by value and tested at each poll, so a player destroyed midway ends the
  // wait.
  return WaitWhile([animation] { return animation && animation->IsPlaying(); }, token);
}

void AnimationDataComponent::Play(bool rewind) const {
  if (rewind) data_.Rewind();
  data_.Play();
}

}  // namespace lorvane::presentation
