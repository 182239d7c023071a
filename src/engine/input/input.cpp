/*
 * Queues raw events and replays them once a frame, as calls on the pointer router and as streams
 * for the whole game. Post only stores; ProcessEvents resets the per-frame state, then handles
 * events up to and including the first release. While a capture is held, the router still follows
 * the pointer and fingerUp_ still fires.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/frame_loop.h"
#include "engine/input/pointer_router.h"
#include "engine/scene/stage.h"
#include "engine/text/utf8.h"

namespace lorvane::inline engine {
namespace {

// A press that lasts longer is neither a tap nor a swipe.
constexpr Seconds LongestGesture{0.8};
// In canvas units. A shorter gesture is a tap.
constexpr float ShortestSwipe = 100;

}  // namespace

Input::Input(Stage& stage) : stage_(stage), router_(std::make_unique<PointerRouter>(stage)) {}
Input::~Input() = default;

void Input::Post(InputEvent event) { queue_.push_back(std::move(event)); }

void Input::ProcessEvents() {
  releasedThisFrame_ = false;
  keysThisFrame_.clear();
  // What follows a release waits a frame, so that those who look once a frame never confuse two presses.
  for (std::size_t left = queue_.size(); left > 0 && !releasedThisFrame_; --left) {
    // Taken off the queue before it is handled, so a handler may post more; `left` counts only
    // what was queued at the start.
    const InputEvent event = std::move(queue_.front());
    queue_.pop_front();
    std::visit([this](const auto& happened) { Handle(happened); }, event);
  }
}

Vec2 Input::PointerPosition() const { return router_->State().Position; }
bool Input::IsPointerPressed() const { return router_->State().Pressed; }
bool Input::WasPressedThisFrame(Key key) const { return std::ranges::count(keysThisFrame_, key) > 0; }

Subscription Input::Capture(Callback<void(Key)> onKey) {
  const auto capture = captures_.insert(captures_.end(), std::move(onKey));
  // List iterators survive other insertions and removals, so captures may end in any order.
  return Subscription([this, capture] { captures_.erase(capture); });
}

void Input::Handle(const PointerMoved& event) {
  router_->MoveTo(stage_.GetScreen().ScreenToWorld(event.Position));
}

void Input::Handle(const PointerPressed& event) {
  if (IsPointerPressed()) return;
  // Brings hover and position up to date first, since Press works from both.
  Handle(PointerMoved{event.Position});
  pressTime_ = FrameLoop::Current().UnscaledTime();
  router_->Press();
  if (captures_.empty()) fingerDown_.OnNext(PointerPosition());
}

void Input::Handle(const PointerReleased& event) {
  if (!IsPointerPressed()) return;
  releasedThisFrame_ = true;
  // Read before Release, whose handlers may begin or end a capture.
  const bool captured = !captures_.empty();
  router_->Release(!event.Interrupted);

  // Released after 0.5 s, a travel of 120 units is a swipe and 60 a tap; after 1 s it is neither.
  if (!captured && !event.Interrupted && FrameLoop::Current().UnscaledTime() - pressTime_ <= LongestGesture) {
    const Vec2 travel = PointerPosition() - router_->State().PressPosition;
    if (glm::length(travel) >= ShortestSwipe) {
      fingerSwipe_.OnNext(travel);
    } else {
      fingerTap_.OnNext(PointerPosition());
    }
  }
  fingerUp_.OnNext(PointerPosition());
}

void Input::Handle(const WheelTurned& event) { router_->TurnWheel(event.Notches); }

void Input::Handle(const KeyStruck& event) {
  if (!captures_.empty()) return captures_.back()(event.Which);
  keysThisFrame_.push_back(event.Which);
  keyPressed_.OnNext(event.Which);
}

void Input::Handle(const TextEntered& event) {
  if (captures_.empty()) textTyped_.OnNext(utf8::Sanitize(event.Text));
}

}  // namespace lorvane::inline engine
