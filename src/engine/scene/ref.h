// Shared handles to scene objects and components.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace lorvane::inline engine {

// What a handle can point at.
class SceneElement : public std::enable_shared_from_this<SceneElement> {
 public:
  SceneElement(const SceneElement&) = delete;
  SceneElement& operator=(const SceneElement&) = delete;

  // False once destroyed. A dead element can still be read and written; it just shows nowhere.
  bool IsAlive() const { return alive_; }

 protected:
  SceneElement() = default;
  ~SceneElement() = default;
  void MarkDead() { alive_ = false; }

 private:
  bool alive_ = true;
};

[[noreturn]] void ThrowEmptyHandle();

// Keeps its target's memory, so it is always safe to touch, and tests true only while the target is alive.
// Any `T&` converts to it. Using a handle that was never set throws std::logic_error.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<SceneElement> U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : owner_(target.shared_from_this()), target_(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : owner_(other.owner_), target_(other.Get()) {}

  explicit operator bool() const { return owner_ && owner_->IsAlive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!owner_) ThrowEmptyHandle();
    return *target_;
  }
  // Null only if the handle is empty.
  T* Get() const { return owner_ ? target_ : nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.owner_ == b.owner_; }

 private:
  template <class>
  friend class Ref;
  template <class>
  friend class WeakRef;
  friend class SceneObject;
  Ref(std::shared_ptr<SceneElement> owner, T* target) : owner_(std::move(owner)), target_(target) {}

  std::shared_ptr<SceneElement> owner_;
  T* target_ = nullptr;
};

// For the way back where two components know each other: two Refs would keep each other's memory for good.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(const Ref<T>& target) : owner_(target.owner_), target_(target.target_) {}
  template <std::derived_from<SceneElement> U>
    requires std::convertible_to<U*, T*>
  WeakRef(U& target) : owner_(target.weak_from_this()), target_(&target) {}

  Ref<T> Lock() const { return {owner_.lock(), target_}; }

 private:
  std::weak_ptr<SceneElement> owner_;
  T* target_ = nullptr;
};

}  // namespace lorvane::inline engine
