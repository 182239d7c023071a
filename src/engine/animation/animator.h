// Animates an object in answer to named parameters, so that code sets a state and never picks a clip.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/playback.h"
#include "engine/scene/component.h"

namespace lorvane::inline engine {

//   button.Add<Animator>()
//       .WhenBool("visible", Timeline().PopIn(face))
//       .WhenTrigger("Bounce", Timeline().Pulse(icon, 1.2f, 0.4s));
//
// Each parameter plays by itself, beside the others. A value that is set while the object is inactive, like
// the first value, shows at once as its last frame. A parameter that nothing answers to is simply kept.
class Animator final : public Component {
 public:
  // True plays the timeline; false plays it backwards, from wherever it has got to.
  Animator& WhenBool(std::string_view name, Timeline timeline);
  Animator& WhenBool(std::string_view name, Timeline whenTrue, Timeline whenFalse,
                     WrapMode whileTrue = WrapMode::Hold);
  Animator& WhenInteger(std::string_view name, int value, Timeline timeline,
                        WrapMode wrapMode = WrapMode::Hold);
  Animator& WhenTrigger(std::string_view name, Timeline timeline, WrapMode wrapMode = WrapMode::None);
  // A timeline that is started by Play, in place of the state before.
  Animator& WithState(std::string_view name, Timeline timeline, WrapMode wrapMode = WrapMode::Loop);

  bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
  void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
  int GetInteger(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  // Moves towards the value: about two thirds of the way in each `dampTime`.
  void SetFloat(std::string_view name, float value, Seconds dampTime, Seconds deltaTime);

  // On an inactive object, a trigger waits until the object is active or the trigger is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // An unknown state is logged.
  void Play(std::string_view state, float normalizedTime = 0);

 private:
  struct Answer {
    std::shared_ptr<const Timeline> Frames;
    WrapMode Wrap = WrapMode::Hold;
  };
  struct Parameter {
    int Value = 0;
    float Number = 0;
    bool Reversible = false;
    std::map<int, Answer> Answers;
    Playback Playing;
  };
  struct Trigger {
    Answer Reaction;
    bool Pending = false;
    Playback Playing;
  };

  void OnAdded() override;
  void OnEnable() override;
  void OnDisable() override;

  void Begin(Playback& playback, const Answer& answer, Seconds from = 0s);
  void Transition(Parameter& parameter);
  void Settle(Parameter& parameter);

  std::map<std::string, Parameter, std::less<>> parameters_;
  std::map<std::string, Trigger, std::less<>> triggers_;
  std::map<std::string, Answer, std::less<>> states_;
  Playback state_;
};

}  // namespace lorvane::inline engine
