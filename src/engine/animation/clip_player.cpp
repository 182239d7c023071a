/*
 * Keeps timelines by name and plays one at a time on the owning object. playing_ and playback_
 * belong together: Play sets both and Stop clears both. playing_ points into clips_, whose entries
 * stay in place when others are added.
 */
#include "engine/animation/clip_player.h"

#include "engine/core/log.h"

namespace lorvane::inline engine {

ClipPlayer& ClipPlayer::Add(std::string name, Timeline timeline, WrapMode wrapMode) {
  // Copied here because the next line moves the name away.
  if (clips_.empty()) defaultName_ = name;
  clips_.insert_or_assign(std::move(name), Clip{std::make_shared<Timeline>(std::move(timeline)), wrapMode});
  return *this;
}

Seconds ClipPlayer::Length(std::string_view name) const {
  const Clip* clip = Find(name);
  return clip ? clip->Frames->Duration() : 0s;
}

void ClipPlayer::Play(std::string_view name) {
  const Clip* clip = FindOrLog(name);
  // A clip with WrapMode::Hold still counts as playing after its last frame, so it starts again
  // only after Stop or another clip.
  if (!clip || clip == playing_ || !IsAlive() || !IsEnabled()) return;
  playing_ = clip;
  playback_ = Playback(clip->Frames, Object());
  playback_.Run(clip->Wrap, [this, clip] {
    if (clip->Wrap == WrapMode::None) Stop();
  });
}

void ClipPlayer::Rewind() { playback_.Show(0s); }

void ClipPlayer::Stop() {
  playing_ = nullptr;
  playback_ = {};
}

void ClipPlayer::Sample(std::string_view name, Seconds time) {
  // The temporary playback shows its frame and stops at the end of the statement, without touching
  // playback_.
  if (const Clip* clip = FindOrLog(name)) Playback(clip->Frames, Object()).Show(time);
}

void ClipPlayer::SampleNormalized(std::string_view name, float normalizedTime) {
  Sample(name, Length(name) * normalizedTime);
}

const ClipPlayer::Clip* ClipPlayer::Find(std::string_view name) const {
  const auto clip = clips_.find(name.empty() ? defaultName_ : name);
  return clip == clips_.end() ? nullptr : &clip->second;
}

const ClipPlayer::Clip* ClipPlayer::FindOrLog(std::string_view name) const {
  const Clip* clip = Find(name);
  if (!clip) log::Error("{} has no clip \"{}\"", Object().Path(), name);
  return clip;
}

void ClipPlayer::OnAdded() {
  Disposable.Add(Subscription([this] { Stop(); }));
}

}  // namespace lorvane::inline engine
