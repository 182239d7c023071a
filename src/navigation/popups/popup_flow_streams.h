// For those who want a popup shown, or want to know how it ended, without holding its kind. `Entity` need
// only be declared.
#pragma once

#include "contracts/pushable_stream.h"

namespace lorvane::navigation {

// Each signal asks for a display.
template <class Entity>
class IShowPopupFlowStream : public contracts::IPushableStream<Unit> {};

// The kind pushes, in its own terms, how each display ended.
template <class Entity>
class IQuitedPopupFlowStream : public contracts::IPushableStream<bool> {};

}  // namespace lorvane::navigation
