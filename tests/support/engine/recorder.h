// Keeps all that a stream sends: Recorder seen(stream); EXPECT_THAT(seen.Values, ElementsAre(1, 2));
#pragma once

#include <exception>
#include <utility>
#include <vector>

#include "engine/core/observable.h"

namespace lorvane {

template <class T>
class Recorder {
 public:
  explicit Recorder(const Observable<T>& stream)
      : subscription_(stream.Subscribe([this](const T& value) { Values.push_back(value); },
                                       [this](std::exception_ptr error) { Error = std::move(error); },
                                       [this] { Completed = true; })) {}
  Recorder(const Recorder&) = delete;

  int Count() const { return static_cast<int>(Values.size()); }
  // The values since the last call.
  std::vector<T> Take() { return std::exchange(Values, {}); }
  void Stop() { subscription_.Dispose(); }

  std::vector<T> Values;
  std::exception_ptr Error;
  bool Completed = false;

 private:
  Subscription subscription_;
};

}  // namespace lorvane
