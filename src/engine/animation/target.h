// The scene object that an animation moves.
#pragma once

#include <concepts>

#include "engine/scene/scene_object.h"

namespace lorvane::inline engine {

// Made from an object, from anything that has one (a component), or from a handle to either. It does not
// keep the object: an animation passes over a target that is gone.
class Target {
 public:
  Target(SceneObject& object) : object_(object) {}
  template <class T>
    requires requires(const T& owner) {
      { owner.Object() } -> std::convertible_to<SceneObject&>;
    }
  Target(const T& owner) : Target(owner.Object()) {}
  template <class T>
  Target(const Ref<T>& handle) : Target(handle ? Target(*handle) : Target()) {}

  // Stands for whichever object plays the timeline.
  static Target Self() {
    Target self;
    self.isSelf_ = true;
    return self;
  }

  Ref<SceneObject> Find(const Ref<SceneObject>& self = {}) const { return isSelf_ ? self : object_.Lock(); }
  bool operator==(const Target& other) const { return isSelf_ == other.isSelf_ && Find() == other.Find(); }

 private:
  Target() = default;

  WeakRef<SceneObject> object_;
  bool isSelf_ = false;
};

}  // namespace lorvane::inline engine
