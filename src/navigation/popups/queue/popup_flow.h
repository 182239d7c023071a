// The popup queue as others see it, and what it asks of a kind of popup.
#pragma once

#include <compare>
#include <string>
#include <vector>

#include "engine/core/reactive_property.h"
#include "navigation/popups/popup_kind.h"

namespace lorvane::navigation {

// Names one display: one showing of a kind of popup.
struct PopupFlowToken {
  bool HasValue = false;
  int Token = 0;

  auto operator<=>(const PopupFlowToken&) const = default;
  std::string ToString() const { return HasValue ? std::to_string(Token) : "Empty"; }
};

// Numbers the displays of every queue, one after another, for as long as the game runs: a reload of the game
// scene goes on counting. It belongs to the root container, so that two games in one process count apart.
class PopupFlowTokens {
 public:
  PopupFlowToken Generate() { return {true, count_++}; }

 private:
  int count_ = 0;
};

// A depth is a canvas sorting order.
class IPopupFlowEntity {
 public:
  virtual ~IPopupFlowEntity() = default;

  virtual const PopupKind& GetKind() const = 0;
  PopupFlowEntityId Id() const { return GetKind().Id; }

  // Prepares the display, unseen.
  virtual Task<> Load(PopupFlowToken token, CancellationToken cancellation) = 0;
  // Ends when the display has come in; it then lives on by itself.
  virtual Task<> Open(PopupFlowToken token, int depth, CancellationToken cancellation) = 0;
  virtual void Pause(PopupFlowToken token, int backDepth) = 0;
  virtual void Resume(PopupFlowToken token, int frontDepth) = 0;
};

// One display, or none.
struct PopupFlowState {
  PopupFlowToken Token;
  IPopupFlowEntity* Entity = nullptr;

  bool HasValue() const { return Token.HasValue; }
  bool operator==(const PopupFlowState&) const = default;
};

class IPopupFlowManager {
 public:
  virtual ~IPopupFlowManager() = default;

  // Asks for a display. A kind that merges may be given the token of one that exists already.
  virtual PopupFlowToken Add(IPopupFlowEntity& entity) = 0;
  // Ends the display, wherever it is.
  virtual void Remove(PopupFlowToken token) = 0;
  // For a kind that is going away.
  virtual void RemoveAll(const IPopupFlowEntity& entity) = 0;
  // From Add until Remove.
  virtual bool Contains(PopupFlowToken token) const = 0;

  // The display in front, from just before it loads. One that has ended stays until the next takes over.
  virtual ReadOnlyReactiveProperty<PopupFlowState> Active() const = 0;
  // Each display once, as it ends; an empty state for a token that the queue did not know. Displays that go
  // down with the scene are not announced, so that no flow carries on into a world that is half gone.
  virtual Observable<PopupFlowState> Closed() const = 0;
  // What is on screen, the top one last.
  virtual std::vector<PopupFlowEntityId> Shown() const = 0;
};

}  // namespace lorvane::navigation
