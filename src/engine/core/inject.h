// How an object declares what it needs from its container. See docs/container.md.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_key.h"

namespace lorvane::inline engine {

class Container;
class Dependency;

// A wiring mistake: a missing or ambiguous binding, or a dependency used outside its lifetime.
class ContainerError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The base of whatever has Inject members. They are filled after construction, so a constructor must not
// use them.
class Injectable {
 public:
  Injectable(const Injectable&) = delete;
  Injectable& operator=(const Injectable&) = delete;
  virtual ~Injectable() = default;

  bool IsInjected() const { return injected_; }

 protected:
  Injectable() = default;

  // Runs once the members are filled: after the OnInjected of the dependencies (as far as cycles allow)
  // and before any Initialize.
  virtual void OnInjected() {}

 private:
  friend class Container;
  friend class Dependency;

  std::vector<Dependency*> dependencies_;
  bool injected_ = false;
};

// What the three kinds of injected member have in common. It does not own its targets: the container that
// filled it keeps them alive, which is why cycles do not leak.
class Dependency {
 public:
  Dependency(const Dependency&) = delete;
  Dependency& operator=(const Dependency&) = delete;

 protected:
  enum class Need { One, OneOrNone, All };

  Dependency(Injectable& owner, TypeKey type, std::string_view id, Need need);
  ~Dependency();

  // These throw a ContainerError when the member is not filled yet or its target has been freed.
  std::size_t Count() const;
  void* Target(std::size_t index = 0) const;
  std::shared_ptr<void> SharedTarget(std::size_t index = 0) const;

  bool HasLiveTarget() const { return !targets_.empty() && !targets_.front().Lifetime.expired(); }

 private:
  friend class Container;

  struct Link {
    void* Object;
    std::weak_ptr<void> Lifetime;
  };

  [[noreturn]] void Fail(std::string_view problem) const;

  const Injectable& owner_;
  TypeKey type_;
  std::string id_;
  Need need_;
  bool filled_ = false;
  std::vector<Link> targets_;
};

//   Inject<Wallet> wallet_{*this};
//   Inject<std::string> musicAddress_{*this, "Menu"};
template <class T>
class Inject : public Dependency {
 public:
  explicit Inject(Injectable& owner, std::string_view id = {})
      : Dependency(owner, KeyOf<T>(), id, Need::One) {}

  T* Get() const { return static_cast<T*>(Target()); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  // For work that may outlive the container.
  std::shared_ptr<T> Shared() const { return std::static_pointer_cast<T>(SharedTarget()); }
};

// False when nothing is bound.
template <class T>
class InjectOptional : public Dependency {
 public:
  explicit InjectOptional(Injectable& owner, std::string_view id = {})
      : Dependency(owner, KeyOf<T>(), id, Need::OneOrNone) {}

  explicit operator bool() const { return HasLiveTarget(); }
  T* Get() const { return HasLiveTarget() ? static_cast<T*>(Target()) : nullptr; }
  T* operator->() const { return static_cast<T*>(Target()); }
  T& operator*() const { return *static_cast<T*>(Target()); }

  std::shared_ptr<T> Shared() const {
    return HasLiveTarget() ? std::static_pointer_cast<T>(SharedTarget()) : nullptr;
  }
};

// Every binding of a contract, in binding order, the nearest container's first.
template <class T>
class InjectAll : public Dependency {
 public:
  explicit InjectAll(Injectable& owner, std::string_view id = {})
      : Dependency(owner, KeyOf<T>(), id, Need::All) {}

  std::vector<T*> Get() const {
    std::vector<T*> all(Count());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<T*>(Target(i));
    return all;
  }
};

// The class of an object, for messages.
std::string ClassNameOf(const Injectable& object);

}  // namespace lorvane::inline engine
