// A value that can be watched: subscribers get it at once, and then every change.
#pragma once

#include <concepts>
#include <utility>

#include "engine/core/observable.h"

namespace lorvane::inline engine {

// The reading side of a ReactiveProperty. Copies show the same value.
template <class T>
class ReadOnlyReactiveProperty : public Observable<T> {
 public:
  const T& Value() const { return *static_cast<const T*>(property_.Address()); }
  bool HasValue() const { return property_.HasValue(); }

 protected:
  explicit ReadOnlyReactiveProperty(const erased::Property& property)
      : Observable<T>(property.AsStream()), property_(property) {}

  erased::Property property_;
};

// Copies share the value.
template <class T>
class ReactiveProperty : public ReadOnlyReactiveProperty<T> {
 public:
  ReactiveProperty() : ReactiveProperty(T{}) {}
  explicit ReactiveProperty(const T& initial) : ReactiveProperty(initial, true) {}
  // Reads as T{} and tells subscribers nothing until it is first set.
  static ReactiveProperty WithoutValue() { return ReactiveProperty(T{}, false); }

  // Does nothing if the value is equal to the present one. Values that cannot be compared always differ.
  void SetValue(T value) const {
    if constexpr (std::equality_comparable<T>) {
      if (this->HasValue() && this->Value() == value) return;
    }
    SetValueAndForceNotify(std::move(value));
  }

  void SetValueAndForceNotify(T value) const {
    *static_cast<T*>(this->property_.Address()) = value;
    this->property_.Announce(erased::Value::Of(value));
  }

  // Takes on each value of the source.
  Subscription Follow(const Observable<T>& source) const {
    return source.Subscribe([property = *this](const T& value) { property.SetValue(value); });
  }

 private:
  ReactiveProperty(const T& initial, bool hasValue)
      : ReadOnlyReactiveProperty<T>(erased::Property(erased::Value::Of(initial), hasValue)) {}
};

}  // namespace lorvane::inline engine
