// Teaches tracing: a message, and a hand that goes over the letters of one word, again and again.
#pragma once

#include "engine/text/localized_string.h"
#include "game/rack/rack_letters.h"

namespace lorvane::inline engine {
class Line;
}

namespace lorvane::game {

class RackTutorial final : public Component {
 public:
  struct Parts {
    Ref<SceneObject> Hand;
    Ref<Line> Dots;
    Ref<SceneObject> Bubble;
    Ref<Label> Message;
  };

  explicit RackTutorial(Parts parts) : parts_(std::move(parts)) {}

  // The message and the dots come after the first delay, the hand after the second.
  void Show(RackTiles path, LocalizedString message, Seconds fadeDelay, Seconds handDelay);
  // For the length of a trace.
  void Suspend();
  // After a wrong word. Does nothing once it has been stopped.
  void Resume();
  void Stop();

 private:
  void Begin(Seconds fadeDelay, Seconds handDelay);
  Timeline HandSequence() const;
  Task<> LoopHand(Seconds delay);

  Parts parts_;
  RackTiles path_;
  Tween fading_;
  Tween handMotion_;
  Task<> handLoop_;
};

}  // namespace lorvane::game
