// Plays one timeline at a time, and tells when it starts, pauses and stops.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/playback.h"
#include "engine/core/subject.h"
#include "engine/scene/component.h"

namespace lorvane::inline engine {

// The clock that moves a player. The audio clock runs as unscaled time; Manual moves only by Evaluate.
enum class TimeUpdateMode { DSPClock, GameTime, UnscaledGameTime, Manual };

class TimelinePlayer final : public Component {
 public:
  TimelinePlayer() = default;
  explicit TimelinePlayer(Timeline timeline);

  // Plays from the start whenever its object becomes active.
  TimelinePlayer& PlayWhenEnabled(WrapMode wrapMode = WrapMode::None);

  // Null until one is set.
  const std::shared_ptr<const Timeline>& GetTimeline() const { return timeline_; }
  // A different timeline stops the one that plays. `bindings` replace the new one's outputs. A player that
  // plays whenever it is enabled starts one that arrives while it is.
  void SetTimeline(std::shared_ptr<const Timeline> timeline, std::vector<Target> bindings = {});
  Seconds Duration() const { return timeline_ ? timeline_->Duration() : 0s; }

  TimeUpdateMode UpdateMode() const { return updateMode_; }
  void SetUpdateMode(TimeUpdateMode mode) { updateMode_ = mode; }

  // Shows the first frame at once, and plays from there.
  void Play(WrapMode wrapMode = WrapMode::None);
  void Pause();
  // Goes on from the frame that is shown.
  void Resume();
  // Leaves the scene as it is.
  void Stop();
  bool IsPlaying() const { return state_ == State::Playing; }

  Seconds Time() const { return playback_.Time(); }
  // Shows that frame, without starting or stopping.
  void Evaluate(Seconds time);

  Observable<Unit> Started() const { return started_; }
  Observable<Unit> Paused() const { return paused_; }
  // At the end, and also when it is stopped, replaced, deactivated or destroyed before that.
  Observable<Unit> Stopped() const { return stopped_; }
  // True when its object is being destroyed, false when it only became inactive.
  Observable<bool> Deactivated() const { return deactivated_; }

 private:
  enum class State { Stopped, Playing, Paused };

  void OnEnable() override;
  void OnDisable() override;
  void OnAdded() override;

  std::shared_ptr<const Timeline> timeline_;
  std::vector<Target> bindings_;
  Playback playback_;
  State state_ = State::Stopped;
  WrapMode wrapMode_ = WrapMode::None;
  std::optional<WrapMode> whenEnabled_;
  TimeUpdateMode updateMode_ = TimeUpdateMode::GameTime;
  Subject<Unit> started_;
  Subject<Unit> paused_;
  Subject<Unit> stopped_;
  Subject<bool> deactivated_;
};

// Keeps a timeline looping on an object for as long as it is active.
TimelinePlayer& Loop(Target owner, Timeline timeline);

}  // namespace lorvane::inline engine
