/*
 * Turns changes of named parameters, triggers and states into playbacks on the owning object. The
 * When and With methods store timelines as answers; the setters store values and, while the
 * animator is active and enabled, start the matching playback through Transition or Begin. What
 * was set in the meantime is caught up by OnEnable, which uses Settle to show results without the
 * motion. OnDisable drops the parameters' playbacks, so Settle has to build them anew.
 */
#include "engine/animation/animator.h"

#include <cmath>

#include "engine/core/log.h"

namespace lorvane::inline engine {
namespace {

// Playback clamps the time to the timeline's duration, so this means the last frame of any
// timeline.
constexpr Seconds TheEnd = Seconds::max();

std::shared_ptr<const Timeline> Share(Timeline timeline) {
  return std::make_shared<Timeline>(std::move(timeline));
}

}  // namespace

Animator& Animator::WhenBool(std::string_view name, Timeline timeline) {
  // Must be set before WhenInteger, which may call Settle: without it a false value would look for
  // answer 0 and not show the first frame of answer 1.
  parameters_[std::string(name)].Reversible = true;
  return WhenInteger(name, true, std::move(timeline));
}

Animator& Animator::WhenBool(std::string_view name, Timeline whenTrue, Timeline whenFalse,
                             WrapMode whileTrue) {
  return WhenInteger(name, true, std::move(whenTrue), whileTrue)
      .WhenInteger(name, false, std::move(whenFalse));
}

Animator& Animator::WhenInteger(std::string_view name, int value, Timeline timeline, WrapMode wrapMode) {
  Parameter& parameter = parameters_[std::string(name)];
  parameter.Answers[value] = {Share(std::move(timeline)), wrapMode};
  // The new answer may fit the value already held, so an active object shows it now; otherwise
  // OnEnable does.
  if (IsActiveAndEnabled()) Settle(parameter);
  return *this;
}

Animator& Animator::WhenTrigger(std::string_view name, Timeline timeline, WrapMode wrapMode) {
  triggers_[std::string(name)].Reaction = {Share(std::move(timeline)), wrapMode};
  return *this;
}

Animator& Animator::WithState(std::string_view name, Timeline timeline, WrapMode wrapMode) {
  states_[std::string(name)] = {Share(std::move(timeline)), wrapMode};
  return *this;
}

int Animator::GetInteger(std::string_view name) const {
  const auto parameter = parameters_.find(name);
  return parameter == parameters_.end() ? 0 : parameter->second.Value;
}

void Animator::SetInteger(std::string_view name, int value) {
  Parameter& parameter = parameters_[std::string(name)];
  // The value is stored before Transition reads it. Setting the same value again changes nothing,
  // so a running timeline is not restarted.
  if (std::exchange(parameter.Value, value) != value && IsActiveAndEnabled()) Transition(parameter);
}

float Animator::GetFloat(std::string_view name) const {
  const auto parameter = parameters_.find(name);
  return parameter == parameters_.end() ? 0 : parameter->second.Number;
}

void Animator::SetFloat(std::string_view name, float value) { parameters_[std::string(name)].Number = value; }

void Animator::SetFloat(std::string_view name, float value, Seconds dampTime, Seconds deltaTime) {
  // The share of the distance still left decays exponentially, so two steps of 0.1s land where one
  // of 0.2s does. With a dampTime of 0.2s and a delta of 0.2s, 0.37 remains: from 0 towards 10
  // gives 6.3. A dampTime of zero jumps to the value.
  const float remaining = dampTime > 0s ? static_cast<float>(std::exp(-deltaTime / dampTime)) : 0;
  SetFloat(name, std::lerp(value, GetFloat(name), remaining));
}

void Animator::SetTrigger(std::string_view name) {
  const auto found = triggers_.find(name);
  if (found == triggers_.end()) return;
  Trigger& trigger = found->second;
  trigger.Pending = !IsActiveAndEnabled();
  // Starts afresh even if the reaction is still playing, since Begin replaces the playback.
  if (!trigger.Pending) Begin(trigger.Playing, trigger.Reaction);
}

void Animator::ResetTrigger(std::string_view name) {
  if (const auto trigger = triggers_.find(name); trigger != triggers_.end()) trigger->second.Pending = false;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const auto answer = states_.find(state);
  if (answer == states_.end()) {
    log::Error("{} has no animator state \"{}\"", Object().Path(), state);
  } else if (IsAlive()) {
    // A normalizedTime of 0.25 in a 2s timeline starts at 0.5s.
    Begin(state_, answer->second, answer->second.Frames->Duration() * normalizedTime);
  }
}

void Animator::OnAdded() {
  // OnDisable leaves state_ alone, so a looping state rests with the object and then goes on; it
  // is given up here instead.
  Disposable.Add(Subscription([this] { state_ = {}; }));
}

void Animator::OnEnable() {
  for (auto& [name, parameter] : parameters_) Settle(parameter);
  for (auto& [name, trigger] : triggers_) {
    if (trigger.Pending) SetTrigger(name);
  }
}

void Animator::OnDisable() {
  for (auto& [name, parameter] : parameters_) parameter.Playing = {};
  for (auto& [name, trigger] : triggers_) {
    // Otherwise the object would come back frozen halfway through its reaction.
    Playback playing = std::move(trigger.Playing);
    // The playback has left the trigger by now, so anything the last frame sets off can start a
    // new one there. This one stops when it goes out of scope.
    if (playing.IsRunning()) playing.Show(TheEnd);
  }
}

// Assigning stops the old playback before the new one shows anything. Show comes before Run, which
// by itself would start at the beginning.
void Animator::Begin(Playback& playback, const Answer& answer, Seconds from) {
  playback = Playback(answer.Frames, Object());
  playback.Show(from);
  playback.Run(answer.Wrap);
}

void Animator::Transition(Parameter& parameter) {
  if (parameter.Reversible) {
    // Both directions use the one playback that Settle made, so a change halfway turns round on
    // the spot.
    parameter.Value ? parameter.Playing.Run(WrapMode::Hold) : parameter.Playing.RunBackwards();
  } else if (const auto answer = parameter.Answers.find(parameter.Value); answer != parameter.Answers.end()) {
    Begin(parameter.Playing, answer->second);
  } else {
    parameter.Playing = {};
  }
}

// Puts the object where the current value would have left it. A reversible parameter has its one
// answer under 1, shown at its start for false and at its end for true. A loop has no final frame
// to rest on, so it is started instead.
void Animator::Settle(Parameter& parameter) {
  const auto answer = parameter.Answers.find(parameter.Reversible ? 1 : parameter.Value);
  if (answer == parameter.Answers.end()) return;
  if (answer->second.Wrap == WrapMode::Loop) return Begin(parameter.Playing, answer->second);
  parameter.Playing = Playback(answer->second.Frames, Object());
  parameter.Playing.Show(parameter.Reversible && !parameter.Value ? 0s : TheEnd);
}

}  // namespace lorvane::inline engine
