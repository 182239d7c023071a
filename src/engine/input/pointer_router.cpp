/*
 * Follows one pointer over the stage and passes its moves, presses and wheel turns to component
 * handlers. A hit test yields a chain from the object under the pointer up through its ancestors;
 * hover concerns the whole chain, while presses and the wheel go to the nearest object with an
 * enabled handler. Press relies on the chain left by the last MoveTo, and fixes who hears the
 * release and who may start a drag. Later moves settle whether a drag takes over.
 */
#include "engine/input/pointer_router.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/stage.h"

namespace lorvane::inline engine {
namespace {

// In canvas units.
constexpr float DragThreshold = 24;
// A held pointer is followed in steps no longer than this, so that a fast drag skips nothing on its way.
constexpr float TraceStep = 16;
constexpr float MaxTraceSteps = 300;

using Chain = std::vector<Ref<SceneObject>>;

Chain ChainAt(Stage& stage, Vec2 worldPoint) {
  Chain chain;
  for (SceneObject* object = stage.HitTest(worldPoint).Get(); object; object = object->Parent()) {
    chain.push_back(*object);
  }
  return chain;
}

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const SceneObject& object) {
  auto handlers = object.GetAll<Handler>();
  std::erase_if(handlers, [](const Ref<Handler>& handler) {
    // The handler interfaces do not derive from Component, so this casts across the object and
    // throws if the implementer is not a Component.
    return !dynamic_cast<const Component&>(*handler).IsActiveAndEnabled();
  });
  return handlers;
}

template <class Handler>
Ref<SceneObject> FirstWith(const Chain& chain) {
  const auto found =
      std::ranges::find_if(chain, [](const auto& object) { return !HandlersOn<Handler>(*object).empty(); });
  return found != chain.end() ? *found : nullptr;
}

template <class Handler>
std::vector<Ref<Handler>> NearestHandlers(const Chain& chain) {
  const Ref<SceneObject> object = FirstWith<Handler>(chain);
  return object ? HandlersOn<Handler>(*object) : std::vector<Ref<Handler>>{};
}

template <class Handler, class Parameter, class Argument>
void Send(const std::vector<Ref<Handler>>& handlers, void (Handler::*method)(Parameter),
          const Argument& argument) {
  for (const Ref<Handler>& handler : handlers) {
    // Tested right before each call, since an earlier handler in the list may have destroyed this
    // one.
    if (handler) log::Guard("Handling the pointer", [&] { (*handler.*method)(argument); });
  }
}

bool Holds(const Chain& chain, const Ref<SceneObject>& object) {
  return std::ranges::find(chain, object) != chain.end();
}

}  // namespace

Ref<SceneObject> PressTargetAt(Stage& stage, Vec2 worldPoint) {
  return FirstWith<IPressHandler>(ChainAt(stage, worldPoint));
}

void PointerRouter::MoveTo(Vec2 worldPoint) {
  const Vec2 from = state_.Position;
  state_.Delta = worldPoint - from;
  if (state_.Pressed && dragged_.empty()) {
    // A move of 40 units makes 3 steps: two hover updates on the way and the last at the end
    // point. Beyond 4800 units the cap holds and the steps grow longer.
    const float steps = std::min(std::ceil(glm::length(state_.Delta) / TraceStep), MaxTraceSteps);
    for (float step = 1; step < steps; ++step) {
      state_.Position = glm::mix(from, worldPoint, step / steps);
      UpdateHover();
    }
  }
  state_.Position = worldPoint;
  UpdateHover();

  // Needs no check for a held pointer: without a press, or once the drag is settled, there are no
  // candidates left to ask.
  if (glm::distance(worldPoint, state_.PressPosition) >= DragThreshold) TryBeginDrag();
  Send(dragged_, &IDragHandler::OnDrag, state_);
}

void PointerRouter::UpdateHover() {
  // Both chains are complete before a handler runs. Exits go out before enters, and objects
  // present in both chains hear nothing.
  const Chain before = std::exchange(hovered_, ChainAt(stage_, state_.Position));
  for (const Ref<SceneObject>& object : before) {
    if (!Holds(hovered_, object))
      Send(HandlersOn<IHoverHandler>(*object), &IHoverHandler::OnPointerExit, state_);
  }
  for (const Ref<SceneObject>& object : hovered_) {
    if (!Holds(before, object))
      Send(HandlersOn<IHoverHandler>(*object), &IHoverHandler::OnPointerEnter, state_);
  }
}

void PointerRouter::Press() {
  state_ = {.Position = state_.Position, .PressPosition = state_.Position, .Pressed = true};
  dragCandidates_ = hovered_;
  pressed_ = NearestHandlers<IPressHandler>(hovered_);
  Send(pressed_, &IPressHandler::OnPointerDown, state_);
  for (const Ref<SceneObject>& object : dragCandidates_) {
    Send(HandlersOn<IDragHandler>(*object), &IDragHandler::OnDragPossible, state_);
  }
}

void PointerRouter::TryBeginDrag() {
  // Emptied before anyone is asked, so the question comes once per press. If all refuse, the press
  // stays and may still end in a click.
  for (const Ref<SceneObject>& object : std::exchange(dragCandidates_, {})) {
    dragged_ = HandlersOn<IDragHandler>(*object);
    std::erase_if(dragged_,
                  [this](const Ref<IDragHandler>& handler) { return !handler->AcceptsDrag(state_); });
    if (dragged_.empty()) continue;

    // If the dragged object also holds the press, its OnPointerUp waits for Release; otherwise the
    // press ends now, before the drag begins.
    if (pressed_ != HandlersOn<IPressHandler>(*object)) {
      Send(std::exchange(pressed_, {}), &IPressHandler::OnPointerUp, state_);
    }
    Send(dragged_, &IDragHandler::OnBeginDrag, state_);
    return;
  }
}

void PointerRouter::Release(bool mayClick) {
  state_.Pressed = false;
  state_.Delta = {0, 0};
  dragCandidates_.clear();
  const auto pressed = std::exchange(pressed_, {});
  const auto dragged = std::exchange(dragged_, {});
  // Decided before OnPointerUp is sent, because that handler may change what lies under the
  // pointer.
  const bool clicks = mayClick && dragged.empty() &&
                      pressed == NearestHandlers<IPressHandler>(ChainAt(stage_, state_.Position));

  Send(pressed, &IPressHandler::OnPointerUp, state_);
  if (clicks) Send(pressed, &IPressHandler::OnPointerClick, state_);
  Send(dragged, &IDragHandler::OnEndDrag, state_);
}

void PointerRouter::TurnWheel(Vec2 notches) {
  Send(NearestHandlers<IWheelHandler>(ChainAt(stage_, state_.Position)), &IWheelHandler::OnWheel, notches);
}

}  // namespace lorvane::inline engine
