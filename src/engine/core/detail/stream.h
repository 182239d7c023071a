// The untyped half of Observable<T>. Every operator is compiled once, here, over erased values.
#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/cancellation.h"
#include "engine/core/detail/box.h"
#include "engine/core/detail/task_base.h"
#include "engine/core/frame_loop.h"
#include "engine/core/subscription.h"

namespace lorvane::inline engine::erased {

class Sink;
class Stream;

using OnValue = Callback<void(Value)>;
using OnError = Callback<void(std::exception_ptr)>;
using Predicate = Callback<bool(Value)>;
using Equality = Callback<bool(Value, Value)>;
// The value of a stream that combines or collects other values.
using Row = std::vector<KeptValue>;

// The sending end of one subscription. Subscribers own their sources and not the other way round, so it
// does not keep the subscription alive, and does nothing once that is over.
class Emitter {
 public:
  Emitter() = default;
  explicit Emitter(std::weak_ptr<Sink> sink);

  void Next(Value value) const;
  void Error(std::exception_ptr error) const;
  void Complete() const;
  // Ends the subscription without a word to the subscriber.
  void Close() const;
  bool IsOpen() const;
  // Ends the resource with the subscription.
  void Own(Subscription resource) const;

  // A subscription that this one owns. What has no handler is passed on; a handler that throws fails it.
  Emitter Branch(OnValue onValue, OnError onError = {}, Action onCompleted = {}) const;
  void Listen(const Stream& source, OnValue onValue, OnError onError = {}, Action onCompleted = {}) const;

 private:
  friend class Stream;

  std::weak_ptr<Sink> sink_;
};

class Stream {
 public:
  using Producer = Callback<void(const Emitter&)>;
  using Projection = Callback<Stream(Value)>;

  // Never emits.
  Stream();
  explicit Stream(Producer producer);
  Stream(const Stream& other);
  Stream& operator=(const Stream& other);
  ~Stream();

  Subscription Subscribe(OnValue onValue, OnError onError, Action onCompleted) const;
  // Feeds an existing subscription.
  void Attach(const Emitter& out) const;

  // stream_sources.cpp
  static Stream Defer(Callback<Stream()> factory);
  static Stream Return(Value value);
  static Stream Empty();
  static Stream Throw(std::exception_ptr error);
  static Stream FromTask(Callback<TaskHandle(CancellationToken)> start, Box (*copyResult)(const void*));
  TaskHandle FirstAsync(const CancellationToken& token) const;

  // stream_operators.cpp
  Stream Transform(Callback<void(Value, const Emitter&)> step) const;
  Stream Where(Predicate predicate) const;
  Stream AsUnit() const;
  Stream Do(OnValue onValue, OnError onError, Action onCompleted) const;
  Stream DoOnSubscribe(Action action) const;
  Stream DoAfterSubscribe(Action action) const;
  Stream Finally(Action action) const;
  Stream Catch(Callback<Stream(std::exception_ptr)> recover) const;
  Stream Scan(Value seed, Callback<KeptValue(Value, Value)> accumulate) const;
  Stream Pairwise() const;
  Stream Distinct(Equality equal) const;
  Stream DistinctUntilChanged(Equality equal) const;
  Stream First() const;
  Stream Last() const;
  Stream Take(int count) const;
  Stream TakeWhile(Predicate predicate) const;
  Stream TakeUntil(const Stream& stop) const;
  Stream TakeUntil(const CancellationToken& token) const;
  Stream Skip(int count) const;
  Stream SkipWhile(Predicate predicate) const;
  Stream Buffer(int count) const;
  // `wrap` is given a value, or an error, or neither on completion.
  Stream Materialize(Callback<void(const Value*, std::exception_ptr, const Emitter&)> wrap) const;

  // stream_combinators.cpp
  static Stream Merge(std::vector<Stream> sources);
  static Stream CombineLatest(std::vector<Stream> sources);
  static Stream Zip(std::vector<Stream> sources);
  Stream Merge(const Stream& other) const;
  Stream Concat(const Stream& next) const;
  Stream Amb(const Stream& other) const;
  Stream SelectMany(Projection project) const;
  Stream Switch(Projection project) const;
  Stream WithLatestFrom(const Stream& other) const;

  // stream_timing.cpp. Time comes in as a stream: a timer for each value, or a steady beat.
  Stream Delay(const Stream& timer) const;
  Stream Throttle(const Stream& timer) const;
  Stream ThrottleFirst(const Stream& timer) const;
  Stream Sample(const Stream& beat) const;
  Stream Buffer(const Stream& beat) const;
  Stream ObserveOnMainThread() const;

 private:
  Producer producer_;
};

// Sends what it is given to all its subscribers, and the last `replayCount` values to each new one.
class Broadcast {
 public:
  explicit Broadcast(std::size_t replayCount = 0);
  Broadcast(const Broadcast& other);
  Broadcast& operator=(const Broadcast& other);
  ~Broadcast();

  Stream AsStream() const;
  void Next(Value value) const;
  void Error(std::exception_ptr error) const;
  void Complete() const;
  bool HasObservers() const;
  bool IsFinished() const;

 private:
  struct State;

  std::shared_ptr<State> state_;
};

// One subscription to a source, shared through a broadcast.
class Multicast {
 public:
  Multicast(const Stream& source, std::size_t replayCount);

  Stream AsStream() const;
  Subscription Connect() const;
  Stream RefCount() const;

 private:
  struct State;

  std::shared_ptr<State> state_;
};

// A value at a fixed address, and a broadcast that greets each subscriber with it.
class Property {
 public:
  Property(Value initial, bool hasValue);

  Stream AsStream() const;
  void* Address() const;
  bool HasValue() const;
  // Tells the subscribers of a value that has just been stored.
  void Announce(Value value) const;

 private:
  struct State;

  std::shared_ptr<State> state_;
};

}  // namespace lorvane::inline engine::erased
