/*
 * Moves a player between stopped, playing and paused around a single Playback, and tells
 * subscribers of the changes. Play clears the playback and hands over to Resume, which builds one
 * if none is left and runs it. Stop drops it, and is also where disabling and the end of a play
 * with WrapMode::None lead.
 */
#include "engine/animation/timeline_player.h"

namespace lorvane::inline engine {
namespace {

bool IsSwitchedOff(const SceneObject& object) {
  return !object.IsActive() || (object.Parent() && IsSwitchedOff(*object.Parent()));
}

}  // namespace

TimelinePlayer::TimelinePlayer(Timeline timeline)
    : timeline_(std::make_shared<Timeline>(std::move(timeline))) {}

TimelinePlayer& TimelinePlayer::PlayWhenEnabled(WrapMode wrapMode) {
  whenEnabled_ = wrapMode;
  if (IsActiveAndEnabled()) Play(wrapMode);
  return *this;
}

void TimelinePlayer::SetTimeline(std::shared_ptr<const Timeline> timeline, std::vector<Target> bindings) {
  if (timeline != timeline_) Stop();
  // With the same timeline still playing or paused, the playback stays, and new bindings reach
  // only the next one built.
  if (timeline != timeline_ || state_ == State::Stopped) playback_ = {};
  const bool arrives = timeline != timeline_;
  timeline_ = std::move(timeline);
  bindings_ = std::move(bindings);
  if (arrives && whenEnabled_ && IsActiveAndEnabled()) Play(*whenEnabled_);
}

void TimelinePlayer::Play(WrapMode wrapMode) {
  wrapMode_ = wrapMode;
  playback_ = {};
  Resume();
}

void TimelinePlayer::Pause() {
  if (!IsPlaying()) return;
  state_ = State::Paused;
  playback_.Pause();
  paused_.OnNext();
}

void TimelinePlayer::Resume() {
  if (!timeline_ || !IsAlive()) return;
  // One left by Pause or Evaluate is kept, so playing goes on from its frame.
  if (!playback_) playback_ = Playback(timeline_, Object(), bindings_);
  state_ = State::Playing;
  const auto onEnd = [this] {
    if (wrapMode_ == WrapMode::None) Stop();
  };
  playback_.Run(wrapMode_, onEnd,
                updateMode_ == TimeUpdateMode::GameTime ? TimeKind::Scaled : TimeKind::Unscaled);
  // The state remains Playing while the playback itself is held, which leaves Evaluate to move it.
  if (updateMode_ == TimeUpdateMode::Manual) playback_.Pause();
  started_.OnNext();
}

void TimelinePlayer::Stop() {
  if (state_ == State::Stopped) return;
  const Ref<TimelinePlayer> keepAlive = *this;
  // Set before anything is torn down or told, so that a Stop called from there returns at once.
  state_ = State::Stopped;
  playback_ = {};
  stopped_.OnNext();
}

void TimelinePlayer::Evaluate(Seconds time) {
  if (!timeline_) return;
  if (!playback_) playback_ = Playback(timeline_, Object(), bindings_);
  playback_.Show(time);
}

void TimelinePlayer::OnAdded() {
  // Unlike OnDestroy, this also ends a play on an object that never woke.
  Disposable.Add(Subscription([this] {
    playback_ = {};
    if (std::exchange(state_, State::Stopped) != State::Stopped) stopped_.OnNext();
    deactivated_.OnNext(true);
  }));
}

void TimelinePlayer::OnEnable() {
  if (whenEnabled_) Play(*whenEnabled_);
}

void TimelinePlayer::OnDisable() {
  Stop();
  // Disabling the component alone, on an active object with active parents, raises no Deactivated.
  if (IsSwitchedOff(Object())) deactivated_.OnNext(false);
}

TimelinePlayer& Loop(Target owner, Timeline timeline) {
  return owner.Find()->Add<TimelinePlayer>(std::move(timeline)).PlayWhenEnabled(WrapMode::Loop);
}

}  // namespace lorvane::inline engine
