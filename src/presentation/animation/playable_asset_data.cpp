/*
 * Hands a timeline to a player, starts it and turns the player's events into streams or tasks.
 * Playing and evaluating both go through SetBindings first, which gives the player the timeline
 * with its targets. Some waits follow the player's state or events, others only time a share of
 * the timeline's length on a clock. As timelines can share a player, event streams can be filtered
 * by whether the player still holds this one.
 */
#include "presentation/animation/playable_asset_data.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

namespace lorvane::presentation {
namespace {

[[noreturn]] void ThrowUnsupported(TimeUpdateMode mode) {
  // Indexed by the enum's numeric value, so the order here has to match TimeUpdateMode.
  constexpr std::array Names{"DSPClock", "GameTime", "UnscaledGameTime", "Manual"};
  throw std::logic_error(
      fmt::format("Unsupported director update mode {}", Names.at(static_cast<std::size_t>(mode))));
}

bool PlayerHolds(const WeakRef<TimelinePlayer>& player, const std::shared_ptr<const Timeline>& timeline) {
  const TimelinePlayer* found = player.Lock().Get();
  // Compares pointers, not contents: two timelines built alike still count as different. A
  // destroyed player holds nothing.
  return found && found->GetTimeline() == timeline;
}

// Polled, so that the waiter resumes in an update of its own and never inside the player's notification.
Task<> NextEvent(Observable<Unit> events, CancellationToken token) {
  if (token.IsCancellationRequested()) co_return;
  bool raised = false;
  // Declared after `raised`, so that it is destroyed before the flag its callback writes to.
  const Subscription listener = events.Subscribe([&raised] { raised = true; });
  co_await WaitUntil([&] { return raised || token.IsCancellationRequested(); });
}

}  // namespace

PlayableAssetData::PlayableAssetData(SceneObject& owner, Timeline timeline)
    : PlayableAssetData(owner.Add<TimelinePlayer>(), std::move(timeline)) {}

// The bindings are read from `asset`, which works because the class declares `asset` before
// `bindings`.
PlayableAssetData::PlayableAssetData(TimelinePlayer& player, Timeline timeline)
    : director(player), asset(std::make_shared<Timeline>(std::move(timeline))), bindings(asset->Outputs()) {}

void PlayableAssetData::SetBindings() const {
  if (!*this) return;
  // Checked before the timeline is handed over: 2 bindings for 3 outputs throw, while spare
  // bindings pass.
  if (bindings.size() < asset->Outputs().size()) {
    throw std::out_of_range(fmt::format("{} binds {} of its timeline's {} outputs", director->Object().Path(),
                                        bindings.size(), asset->Outputs().size()));
  }
  director->SetTimeline(asset, bindings);
}

void PlayableAssetData::Play(WrapMode wrapMode) const {
  // Interrupting another timeline calls its listeners, who may let go of whatever holds this value.
  const PlayableAssetData self = *this;
  self.SetBindings();
  // Tested again, since those listeners may have destroyed the player during SetBindings.
  if (self) self.director->Play(wrapMode);
}

void PlayableAssetData::EvaluateFrame(Seconds time) const {
  const PlayableAssetData self = *this;
  self.SetBindings();
  if (self) self.director->Evaluate(time);
}

Observable<Unit> PlayableAssetData::DirectorStartedAsObservable() const {
  return Events(&TimelinePlayer::Started, false);
}

Observable<Unit> PlayableAssetData::DirectorPausedAsObservable(bool anyAsset) const {
  return Events(&TimelinePlayer::Paused, anyAsset);
}

Observable<Unit> PlayableAssetData::DirectorStoppedAsObservable(bool anyAsset) const {
  return Events(&TimelinePlayer::Stopped, anyAsset);
}

Observable<Unit> PlayableAssetData::DirectorDeactivatedAsObservable(bool anyAsset,
                                                                    bool raiseOnDestroyed) const {
  if (!*this) return {};
  return director->Deactivated()
      .Where([player = WeakRef(director), timeline = asset, anyAsset, raiseOnDestroyed](bool destroyed) {
        // Once destroyed, the player can't be asked what it holds, so raiseOnDestroyed alone
        // decides and anyAsset is not consulted.
        return destroyed ? raiseOnDestroyed : anyAsset || PlayerHolds(player, timeline);
      })
      .AsUnit();
}

Observable<Unit> PlayableAssetData::PlayThenWhilePlayingAsObservable() const {
  if (!*this) return TimerFrame(1);
  // Built before Play, whose listeners may destroy the object this method runs on.
  const Observable<Unit> firstStop = director->Stopped().Take(1);
  Play(WrapMode::None);
  return firstStop;
}

Observable<Unit> PlayableAssetData::PlayThenAtProgressAsObservable(float normalizedProgress,
                                                                   WrapMode wrapMode) const {
  // Checked before Play, so an unsupported mode throws with nothing started.
  if (UpdateMode() != TimeUpdateMode::GameTime) ThrowUnsupported(UpdateMode());
  Play(wrapMode);
  return Timer(TimeAt(normalizedProgress));
}

Task<> PlayableAssetData::PlayThenWhilePlayingAsync(const CancellationToken& token) const {
  // A copy for the wait, which outlasts this call and may outlast this value.
  const Ref<TimelinePlayer> player = director;
  Play(WrapMode::None);
  return WaitWhile([player] { return player && player->IsPlaying(); }, token);
}

Task<> PlayableAssetData::PlayThenWhilePlayingAsync(WrapMode wrapMode, const CancellationToken& token) const {
  switch (wrapMode) {
    case WrapMode::None: return PlayThenWhilePlayingAsync(token);
    case WrapMode::Hold:
    // These wait for progress 1, one full Duration(), rather than for the player to stop.
    case WrapMode::Loop: return PlayThenAtProgressAsync(1, wrapMode, token);
  }
  throw std::out_of_range("wrapMode");
}

Task<> PlayableAssetData::PlayThenAtProgressAsync(float normalizedProgress, WrapMode wrapMode,
                                                  CancellationToken token) const {
  Play(wrapMode);
  // The delay has to follow the player's own clock, or it would drift from the timeline when game
  // time is scaled. An empty value counts as GameTime with a duration of 0 s.
  switch (UpdateMode()) {
    case TimeUpdateMode::GameTime: co_await Delay(TimeAt(normalizedProgress), token); break;
    case TimeUpdateMode::UnscaledGameTime: co_await DelayUnscaled(TimeAt(normalizedProgress), token); break;
    default: ThrowUnsupported(UpdateMode());
  }
}

Task<> PlayableAssetData::DirectorStartedAsync(const CancellationToken& token) const {
  // Goes to Events directly, because DirectorStartedAsObservable always filters by timeline.
  return NextEvent(Events(&TimelinePlayer::Started, true), token);
}

Task<> PlayableAssetData::DirectorPausedAsync(const CancellationToken& token) const {
  return NextEvent(DirectorPausedAsObservable(true), token);
}

Task<> PlayableAssetData::DirectorStoppedAsync(const CancellationToken& token) const {
  return NextEvent(DirectorStoppedAsObservable(true), token);
}

Observable<Unit> PlayableAssetData::Events(Observable<Unit> (TimelinePlayer::*stream)() const,
                                           bool anyAsset) const {
  if (!*this) return {};
  const Observable<Unit> events = (*director.*stream)();
  if (anyAsset) return events;
  return events.Where(
      [player = WeakRef(director), timeline = asset] { return PlayerHolds(player, timeline); });
}

Seconds PlayableAssetData::TimeAt(float normalizedProgress) const {
  // For a 2 s timeline, 0.25 gives 0.5 s, and 1.5 is cut to the full 2 s.
  return Duration() * std::clamp(normalizedProgress, 0.f, 1.f);
}

}  // namespace lorvane::presentation
