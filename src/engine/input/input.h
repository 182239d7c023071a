// The pointer and the keyboard as the whole game sees them. Injectable, and reached through the stage.
#pragma once

#include <deque>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/seconds.h"
#include "engine/core/subject.h"
#include "engine/input/input_event.h"

namespace lorvane::inline engine {

class PointerRouter;
class Stage;

class Input {
 public:
  explicit Input(Stage& stage);
  ~Input();

  // Events are handled in order at the start of the next frame.
  void Post(InputEvent event);
  void ProcessEvents();

  // In world space.
  Vec2 PointerPosition() const;
  bool IsPointerPressed() const;
  bool WasReleasedThisFrame() const { return releasedThisFrame_; }
  bool WasPressedThisFrame(Key key) const;

  // Anywhere on the screen, whatever is under the pointer. Each carries a world position, except that a swipe
  // carries how far it went. A release reports its tap or swipe first.
  Observable<Vec2> FingerDown() { return fingerDown_; }
  Observable<Vec2> FingerTap() { return fingerTap_; }
  Observable<Vec2> FingerSwipe() { return fingerSwipe_; }
  Observable<Vec2> FingerUp() { return fingerUp_; }

  Observable<Key> KeyPressed() { return keyPressed_; }
  // UTF-8. The window only sends text while someone asks for it.
  Observable<std::string> TextTyped() { return textTyped_; }
  // Calls come in pairs, so that one field taking over from another keeps the keyboard.
  void BeginTextInput() { ++textInputUsers_; }
  void EndTextInput() { --textInputUsers_; }
  bool WantsTextInput() const { return textInputUsers_ > 0; }

  // For something that covers the whole game. While it lasts, keys go to the handler alone, and neither
  // typing nor presses, taps and swipes are reported. The latest capture wins.
  Subscription Capture(Callback<void(Key)> onKey);

 private:
  void Handle(const PointerMoved& event);
  void Handle(const PointerPressed& event);
  void Handle(const PointerReleased& event);
  void Handle(const WheelTurned& event);
  void Handle(const KeyStruck& event);
  void Handle(const TextEntered& event);

  Stage& stage_;
  std::unique_ptr<PointerRouter> router_;
  std::deque<InputEvent> queue_;
  std::vector<Key> keysThisFrame_;
  bool releasedThisFrame_ = false;
  Seconds pressTime_{};
  int textInputUsers_ = 0;
  std::list<Callback<void(Key)>> captures_;
  Subject<Vec2> fingerDown_, fingerTap_, fingerSwipe_, fingerUp_;
  Subject<Key> keyPressed_;
  Subject<std::string> textTyped_;
};

}  // namespace lorvane::inline engine
