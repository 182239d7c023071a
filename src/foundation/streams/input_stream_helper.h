// Streams of what the player does anywhere on the screen.
#pragma once

#include "engine/core/observable.h"
#include "engine/input/input.h"

namespace lorvane::inline foundation {

// One value at the next lift of a finger, then the completion.
inline Observable<Unit> GetFirstInputUpObservable(Input& input) { return input.FingerUp().Take(1).AsUnit(); }

}  // namespace lorvane::inline foundation
