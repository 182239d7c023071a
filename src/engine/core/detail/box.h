// Type erasure for callbacks, stream values and task results, at the least cost to the compiler: the
// standard's shared pointers and function wrappers instantiate dozens of templates for each type.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace lorvane::inline engine::erased {

// Shared ownership of one object, whose type the user of the box knows.
class Box {
 public:
  Box() = default;
  Box(const Box& other) noexcept;
  Box(Box&& other) noexcept;
  Box& operator=(Box other) noexcept;
  ~Box();

  template <class T>
  static Box Of(T&& value) {
    using Stored = std::decay_t<T>;
    static_assert(alignof(Stored) <= alignof(std::max_align_t));
    // NOLINTNEXTLINE(bugprone-sizeof-expression): what a box holds may well be a pointer.
    Box box(sizeof(Stored));
    ::new (box.Address()) Stored(std::forward<T>(value));
    if constexpr (!std::is_trivially_destructible_v<Stored>) box.SetDestructor(&Destroy<Stored>);
    return box;
  }

  explicit operator bool() const { return header_ != nullptr; }
  void* Address() const;

  template <class T>
  T& As() const {
    return *static_cast<T*>(Address());
  }

 private:
  struct Header;

  explicit Box(std::size_t size);
  void SetDestructor(void (*destroy)(void*));

  template <class T>
  static void Destroy(void* object) {
    static_cast<T*>(object)->~T();
  }

  Header* header_ = nullptr;
};

// A borrowed value that knows how to copy itself, so that untyped code can keep it.
struct Value {
  const void* Address = nullptr;
  Box (*Copy)(const void*) = nullptr;

  template <class T>
  static Value Of(const T& value) {
    return {static_cast<const void*>(&value), &CopyAs<T>};
  }

  template <class T>
  const T& As() const {
    return *static_cast<const T*>(Address);
  }

  template <class T>
  static Box CopyAs(const void* address) {
    return Box::Of(*static_cast<const T*>(address));
  }
};

// A copy of a Value, or nothing.
class KeptValue {
 public:
  KeptValue() = default;
  explicit KeptValue(Value value) : box_(value.Copy(value.Address)), copy_(value.Copy) {}

  explicit operator bool() const { return static_cast<bool>(box_); }
  Value Get() const { return {box_.Address(), copy_}; }
  void* Address() const { return box_.Address(); }

  template <class T>
  T& As() const {
    return box_.As<T>();
  }

 private:
  Box box_;
  Box (*copy_)(const void*) = nullptr;
};

}  // namespace lorvane::inline engine::erased
