// A timeline with the player that plays it: how views, popups and widgets animate, and wait for it.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/timeline_player.h"
#include "engine/core/observable.h"

namespace lorvane::presentation {

// A cheap value: the player holds all the state.
class PlayableAssetData {
 public:
  // Has nothing to play: its waits end at once.
  PlayableAssetData() = default;
  // With a player of its own, added to `owner`.
  PlayableAssetData(SceneObject& owner, Timeline timeline);
  // Timelines that share a player interrupt each other.
  PlayableAssetData(TimelinePlayer& player, Timeline timeline);

  explicit operator bool() const { return director && asset; }
  Seconds Duration() const { return asset ? asset->Duration() : 0s; }

  // Throws std::out_of_range if an output has no binding.
  void SetBindings() const;
  // Always from the start.
  void Play(WrapMode wrapMode = WrapMode::None) const;
  void EvaluateFrame(Seconds time) const;
  void EvaluateFirstFrame() const { EvaluateFrame(0s); }
  void EvaluateLastFrame() const { EvaluateFrame(Duration()); }

  // Without `anyAsset`, only while the player holds this timeline.
  Observable<Unit> DirectorStartedAsObservable() const;
  Observable<Unit> DirectorPausedAsObservable(bool anyAsset = false) const;
  Observable<Unit> DirectorStoppedAsObservable(bool anyAsset = false) const;
  Observable<Unit> DirectorDeactivatedAsObservable(bool anyAsset = false,
                                                   bool raiseOnDestroyed = false) const;

  // These start playing when they are called, not when they are subscribed.
  Observable<Unit> PlayThenWhilePlayingAsObservable() const;
  Observable<Unit> PlayThenAtProgressAsObservable(float normalizedProgress, WrapMode wrapMode) const;
  Task<> PlayThenWhilePlayingAsync(const CancellationToken& token = {}) const;
  // Holding or looping, it ends after one duration.
  Task<> PlayThenWhilePlayingAsync(WrapMode wrapMode, const CancellationToken& token = {}) const;
  Task<> PlayThenAtProgressAsync(float normalizedProgress, WrapMode wrapMode,
                                 CancellationToken token = {}) const;

  // The player's next event, whatever it plays. Cancellation ends these waits normally.
  Task<> DirectorStartedAsync(const CancellationToken& token = {}) const;
  Task<> DirectorPausedAsync(const CancellationToken& token = {}) const;
  Task<> DirectorStoppedAsync(const CancellationToken& token = {}) const;

  Ref<TimelinePlayer> director;
  std::shared_ptr<const Timeline> asset;
  // One for each output of the timeline; at first, the targets it was written with.
  std::vector<Target> bindings;

 private:
  Observable<Unit> Events(Observable<Unit> (TimelinePlayer::*stream)() const, bool anyAsset) const;
  Seconds TimeAt(float normalizedProgress) const;
  TimeUpdateMode UpdateMode() const { return director ? director->UpdateMode() : TimeUpdateMode::GameTime; }
};

// Timelines to play by index.
class PlayableAssetDataComponent final : public Component {
 public:
  explicit PlayableAssetDataComponent(std::vector<PlayableAssetData> datas) : datas_(std::move(datas)) {}

  const std::vector<PlayableAssetData>& Datas() const { return datas_; }
  void Play(std::size_t index, WrapMode wrapMode) const { datas_.at(index).Play(wrapMode); }
  void PlayHold(std::size_t index) const { Play(index, WrapMode::Hold); }
  void PlayLoop(std::size_t index) const { Play(index, WrapMode::Loop); }
  void PlayNone(std::size_t index) const { Play(index, WrapMode::None); }

 private:
  std::vector<PlayableAssetData> datas_;
};

}  // namespace lorvane::presentation
