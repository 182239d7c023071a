// Streams that are pushed into by hand.
#pragma once

#include <cstddef>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/observable.h"

namespace lorvane::inline engine {

// Delivers at once, in subscription order. A handler may subscribe, unsubscribe, push or destroy the subject.
// After an error or the completion it drops values and tells late subscribers how it ended.
// Copies push into the same stream; hand it out as an Observable<T> to those who only listen.
template <class T>
class Subject : public Observable<T> {
 public:
  Subject() : Subject(erased::Broadcast()) {}

  void OnNext(const T& value) const { broadcast_.Next(erased::Value::Of(value)); }
  void OnNext() const
    requires std::is_same_v<T, Unit>
  {
    OnNext(Unit{});
  }
  void OnError(std::exception_ptr error) const { broadcast_.Error(std::move(error)); }
  void OnCompleted() const { broadcast_.Complete(); }
  bool HasObservers() const { return broadcast_.HasObservers(); }

 protected:
  explicit Subject(const erased::Broadcast& broadcast)
      : Observable<T>(broadcast.AsStream()), broadcast_(broadcast) {}

 private:
  erased::Broadcast broadcast_;
};

// A subject that begins each subscription with its last `count` values.
template <class T>
class ReplaySubject : public Subject<T> {
 public:
  ReplaySubject() : ReplaySubject(1) {}
  explicit ReplaySubject(std::size_t count) : Subject<T>(erased::Broadcast(count)) {}
};

}  // namespace lorvane::inline engine
