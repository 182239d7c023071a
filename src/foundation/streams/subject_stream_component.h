// A subject that lives on a scene object.
#pragma once

#include "engine/core/subject.h"
#include "engine/scene/component.h"

namespace lorvane::inline foundation {

template <class T>
class SubjectStreamComponent : public Component, public Subject<T> {};

}  // namespace lorvane::inline foundation
