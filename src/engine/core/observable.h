// Streams of values, and the operators that make one from another. See docs/tasks-and-streams.md.
#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/cancellation.h"
#include "engine/core/detail/stream.h"
#include "engine/core/detail/stream_adapters.h"
#include "engine/core/frame_loop.h"
#include "engine/core/subscription.h"
#include "engine/core/task.h"
#include "engine/core/unit.h"

namespace lorvane::inline engine {

template <class T>
class Observable;
template <class T>
class ConnectableObservable;

using ErrorHandler = Callback<void(std::exception_ptr)>;

// Streams of the frame loop that is current when they are subscribed. Timers complete after their one value.
Observable<Unit> EveryFrame(FramePhase phase);
Observable<Unit> EveryUpdate();
Observable<Unit> EveryLateUpdate();
Observable<Unit> Timer(Seconds delay, TimeKind kind = TimeKind::Scaled);
Observable<Unit> Timer(Seconds first, Seconds period, TimeKind kind = TimeKind::Scaled);
Observable<Unit> TimerFrame(int frames, FramePhase phase = FramePhase::Update);
Observable<Unit> Interval(Seconds period, TimeKind kind = TimeKind::Scaled);
Observable<Unit> IntervalFrame(int frames, FramePhase phase = FramePhase::Update);

// What Create hands to its producer. It may be copied and kept: once the subscription is over it is mute.
template <class T>
class Observer {
 public:
  explicit Observer(erased::Emitter out) : out_(std::move(out)) {}

  void OnNext(const T& value) const { out_.Next(erased::Value::Of(value)); }
  void OnError(std::exception_ptr error) const { out_.Error(std::move(error)); }
  void OnCompleted() const { out_.Complete(); }
  bool IsSubscribed() const { return out_.IsOpen(); }

 private:
  erased::Emitter out_;
};

template <class T>
struct Pair {
  T Previous;
  T Current;
  bool operator==(const Pair&) const = default;
};

// A value, an error, or (with neither) the completion.
template <class T>
struct Notification {
  std::optional<T> Value;
  std::exception_ptr Error;
};

// A cheap, copyable description of a stream; each subscription runs it anew. A function given to an operator
// takes the value, or nothing, or is a pointer to a member of the value; if it throws, the stream fails.
template <class T>
class Observable {
  using Stream = erased::Stream;

 public:
  using ValueType = T;

  // Never emits.
  Observable() = default;
  explicit Observable(const Stream& untyped) : stream_(untyped) {}
  const Stream& Untyped() const { return stream_; }

  // What a handler throws is logged and the subscription goes on; an error with no handler is logged.
  template <class F>
  Subscription Subscribe(F onNext, ErrorHandler onError = {}, Action onCompleted = {}) const {
    return stream_.Subscribe({erased::Box::Of(std::move(onNext)), &erased::Handle<T, F>}, std::move(onError),
                             std::move(onCompleted));
  }
  Subscription Subscribe() const { return stream_.Subscribe({}, {}, {}); }

  // The next value, or the last one before completion. A stream that completes without any throws.
  Task<T> FirstAsync(const CancellationToken& token = {}) const { return Task<T>(stream_.FirstAsync(token)); }
  Task<T> LastAsync(const CancellationToken& token = {}) const { return Last().FirstAsync(token); }

  // --- Sources

  // `produce(Observer<T>)` runs for each subscriber, and may return a Subscription to end with it.
  template <class F>
  static Observable Create(F produce) {
    return Observable(Stream([produce = std::move(produce)](const erased::Emitter& out) mutable {
      if constexpr (std::is_void_v<decltype(produce(Observer<T>(out)))>) {
        produce(Observer<T>(out));
      } else {
        out.Own(produce(Observer<T>(out)));
      }
    }));
  }
  // `attach(handler)` hooks a handler to an event and returns the Subscription that unhooks it.
  static Observable FromEvent(Callback<Subscription(Callback<void(const T&)>)> attach) {
    return Create([attach](Observer<T> out) { return attach([out](const T& value) { out.OnNext(value); }); });
  }
  // `start(token)` begins a task for each subscriber. Unsubscribing cancels the token, then stops the task.
  template <class F>
  static Observable FromTask(F start) {
    using Result = typename erased::ResultOf<CancellationToken, F>::ResultType;
    static_assert(std::is_same_v<erased::UnitIfVoid<Result>, T>);
    return Observable(Stream::FromTask(std::move(start), &erased::Value::CopyAs<T>));
  }
  template <class F>
  static Observable Defer(F factory) {
    return Observable(Stream::Defer(
        [factory = std::move(factory)]() mutable -> Stream { return Observable(factory()).stream_; }));
  }
  static Observable Return(const T& value) { return Observable(Stream::Return(erased::Value::Of(value))); }
  static Observable From(std::vector<T> values) {
    return Create([values = std::move(values)](const Observer<T>& out) {
      for (const T& value : values) out.OnNext(value);
      out.OnCompleted();
    });
  }
  static Observable Empty() { return Observable(Stream::Empty()); }
  static Observable Never() { return {}; }
  static Observable Throw(std::exception_ptr error) { return Observable(Stream::Throw(std::move(error))); }

  // --- Transforming

  template <class F>
  Observable<erased::ResultOf<T, F>> Select(F select) const {
    return Observable<erased::ResultOf<T, F>>(
        stream_.Transform({erased::Box::Of(std::move(select)), &erased::Emit<T, F>}));
  }
  Observable<Unit> AsUnit() const { return Observable<Unit>(stream_.AsUnit()); }
  // Merges the streams that `project` makes of the values.
  template <class F>
  auto SelectMany(F project) const {
    return Observable<typename erased::ResultOf<T, F>::ValueType>(
        stream_.SelectMany({erased::Box::Of(std::move(project)), &erased::Project<T, F>}));
  }
  // Of a stream of streams: follows only the newest.
  auto Switch() const {
    return Observable<typename T::ValueType>(
        stream_.Switch([](erased::Value inner) { return inner.As<T>().Untyped(); }));
  }
  // Emits `total = accumulate(total, value)` for each value.
  template <class Total, class F>
  Observable<Total> Scan(const Total& seed, F accumulate) const {
    return Observable<Total>(
        stream_.Scan(erased::Value::Of(seed), [accumulate](erased::Value total, erased::Value value) mutable {
          return erased::KeptValue(erased::Value::Of<Total>(accumulate(total.As<Total>(), value.As<T>())));
        }));
  }
  auto Pairwise() const {
    return SelectFromRows<T, T>(stream_.Pairwise(), [](const T& a, const T& b) { return Pair<T>{a, b}; });
  }
  auto Materialize() const {
    return Observable<Notification<T>>(stream_.Materialize(
        [](const erased::Value* value, std::exception_ptr error, const erased::Emitter& out) {
          Notification<T> notification{std::nullopt, std::move(error)};
          if (value) notification.Value.emplace(value->As<T>());
          out.Next(erased::Value::Of(notification));
        }));
  }
  // Lists of `count` values, or of those since the last beat (empty ones too); the rest on completion.
  auto Buffer(int count) const { return ListsFromRows(stream_.Buffer(count)); }
  auto Buffer(Seconds period) const { return ListsFromRows(stream_.Buffer(erased::Beat(period))); }
  auto BufferFrame(int frames) const { return ListsFromRows(stream_.Buffer(erased::Beat(frames))); }
  template <class U>
  auto Buffer(const Observable<U>& beat) const {
    return ListsFromRows(stream_.Buffer(beat.Untyped()));
  }

  // --- Filtering

  template <class F>
  Observable Where(F test) const {
    return Observable(stream_.Where({erased::Box::Of(std::move(test)), &erased::Test<T, F>}));
  }
  Observable WhereTrue() const {
    return Where([](bool value) { return value; });
  }
  Observable WhereFalse() const {
    return Where([](bool value) { return !value; });
  }
  Observable Distinct() const { return Observable(stream_.Distinct(&erased::Equal<T>)); }
  Observable DistinctUntilChanged() const {
    return Observable(stream_.DistinctUntilChanged(&erased::Equal<T>));
  }
  template <class F>
  Observable DistinctUntilChanged(F key) const {
    return Observable(stream_.DistinctUntilChanged([key](erased::Value a, erased::Value b) mutable {
      return erased::Apply(key, a.As<T>()) == erased::Apply(key, b.As<T>());
    }));
  }
  // First and Last fail if the stream completes without a value; Take(1) does not.
  Observable First() const { return Observable(stream_.First()); }
  template <class F>
  Observable First(F test) const {
    return Where(std::move(test)).First();
  }
  Observable Last() const { return Observable(stream_.Last()); }
  Observable Take(int count) const { return Observable(stream_.Take(count)); }
  template <class F>
  Observable TakeWhile(F test) const {
    return Observable(stream_.TakeWhile({erased::Box::Of(std::move(test)), &erased::Test<T, F>}));
  }
  template <class U>
  Observable TakeUntil(const Observable<U>& stop) const {
    return Observable(stream_.TakeUntil(stop.Untyped()));
  }
  Observable TakeUntil(const CancellationToken& token) const { return Observable(stream_.TakeUntil(token)); }
  Observable Skip(int count) const { return Observable(stream_.Skip(count)); }
  template <class F>
  Observable SkipWhile(F test) const {
    return Observable(stream_.SkipWhile({erased::Box::Of(std::move(test)), &erased::Test<T, F>}));
  }

  // --- Side effects and errors

  template <class F>
  Observable Do(F onNext) const {
    return Observable(stream_.Do({erased::Box::Of(std::move(onNext)), &erased::Handle<T, F>}, {}, {}));
  }
  Observable DoOnError(ErrorHandler action) const {
    return Observable(stream_.Do({}, std::move(action), {}));
  }
  Observable DoOnCompleted(Action action) const { return Observable(stream_.Do({}, {}, std::move(action))); }
  Observable DoOnSubscribe(Action action) const {
    return Observable(stream_.DoOnSubscribe(std::move(action)));
  }
  // For starting a request only once its answer is being listened for.
  Observable DoAfterSubscribe(Action action) const {
    return Observable(stream_.DoAfterSubscribe(std::move(action)));
  }
  // Runs when the subscription is over, however that came about.
  Observable Finally(Action action) const { return Observable(stream_.Finally(std::move(action))); }
  // After an error, goes on with the stream that `recover(error)` returns.
  template <class F>
  Observable Catch(F recover) const {
    return Observable(stream_.Catch([recover](std::exception_ptr error) mutable -> Stream {
      return Observable(erased::Apply(recover, error)).stream_;
    }));
  }

  // --- Combining

  Observable StartWith(const T& value) const { return Return(value).Concat(*this); }
  Observable Concat(const Observable& next) const { return Observable(stream_.Concat(next.stream_)); }
  template <class... More>
  Observable Merge(const Observable& other, const More&... more) const {
    const Observable merged(stream_.Merge(other.stream_));
    if constexpr (sizeof...(More) == 0) {
      return merged;
    } else {
      return merged.Merge(more...);
    }
  }
  // Follows whichever of the two speaks first.
  Observable Amb(const Observable& other) const { return Observable(stream_.Amb(other.stream_)); }
  template <class U, class F>
  auto Zip(const Observable<U>& other, F combine) const {
    return SelectFromRows<T, U>(Stream::Zip({stream_, other.Untyped()}), std::move(combine));
  }
  template <class U, class F>
  auto WithLatestFrom(const Observable<U>& other, F combine) const {
    return SelectFromRows<T, U>(stream_.WithLatestFrom(other.Untyped()), std::move(combine));
  }
  template <class U, class F>
  auto CombineLatest(const Observable<U>& other, F combine) const {
    return SelectFromRows<T, U>(Stream::CombineLatest({stream_, other.Untyped()}), std::move(combine));
  }
  template <class U, class V, class F>
  auto CombineLatest(const Observable<U>& second, const Observable<V>& third, F combine) const {
    return SelectFromRows<T, U, V>(Stream::CombineLatest({stream_, second.Untyped(), third.Untyped()}),
                                   std::move(combine));
  }
  static Observable MergeAll(const std::vector<Observable>& sources) {
    return Observable(Stream::Merge(UntypedAll(sources)));
  }
  static auto CombineLatestOfAll(const std::vector<Observable>& sources) {
    return ListsFromRows(Stream::CombineLatest(UntypedAll(sources)));
  }

  // --- Timing

  // Values and the completion come later; an error comes at once.
  Observable Delay(Seconds delay, TimeKind kind = TimeKind::Scaled) const {
    return Observable(stream_.Delay(erased::Wait(delay, kind)));
  }
  Observable DelayFrame(int frames, FramePhase phase = FramePhase::Update) const {
    return Observable(stream_.Delay(erased::Wait(frames, phase)));
  }
  // Emits a value once no other has followed it for this long.
  Observable Throttle(Seconds quiet, TimeKind kind = TimeKind::Scaled) const {
    return Observable(stream_.Throttle(erased::Wait(quiet, kind)));
  }
  Observable ThrottleFrame(int frames, FramePhase phase = FramePhase::Update) const {
    return Observable(stream_.Throttle(erased::Wait(frames, phase)));
  }
  // Emits a value at once, then ignores the others for this long.
  Observable ThrottleFirst(Seconds pause, TimeKind kind = TimeKind::Scaled) const {
    return Observable(stream_.ThrottleFirst(erased::Wait(pause, kind)));
  }
  Observable ThrottleFirstFrame(int frames, FramePhase phase = FramePhase::Update) const {
    return Observable(stream_.ThrottleFirst(erased::Wait(frames, phase)));
  }
  // On each beat, the newest value since the last one, if there is any.
  Observable Sample(Seconds period) const { return Observable(stream_.Sample(erased::Beat(period))); }
  Observable SampleFrame(int frames) const { return Observable(stream_.Sample(erased::Beat(frames))); }
  template <class U>
  Observable Sample(const Observable<U>& beat) const {
    return Observable(stream_.Sample(beat.Untyped()));
  }
  Observable ObserveAtEndOfFrame() const { return DelayFrame(0, FramePhase::EndOfFrame); }
  // Immediate on the main thread. Streams take no locks: the other thread must not push while the main
  // thread subscribes or unsubscribes. Where it might, push through MainThread::Run instead.
  Observable ObserveOnMainThread() const { return Observable(stream_.ObserveOnMainThread()); }

  // --- Sharing

  ConnectableObservable<T> Publish() const { return Replay(0); }
  ConnectableObservable<T> Replay(std::size_t count) const {
    return ConnectableObservable<T>(erased::Multicast(stream_, count));
  }
  // One subscription to the source, for as long as anyone listens.
  Observable Share() const { return Observable(erased::Multicast(stream_, 0).RefCount()); }

 private:
  template <class... Columns, class F>
  static auto SelectFromRows(const Stream& rows, F combine) {
    return Observable<erased::Row>(rows).Select(
        [combine = std::move(combine)](const erased::Row& row) mutable {
          return erased::ApplyToRow<Columns...>(combine, row, std::index_sequence_for<Columns...>());
        });
  }

  static auto ListsFromRows(const Stream& rows) {
    return Observable<erased::Row>(rows).Select([](const erased::Row& row) {
      std::vector<T> values;
      for (const erased::KeptValue& value : row) values.push_back(value.As<T>());
      return values;
    });
  }

  static std::vector<Stream> UntypedAll(const std::vector<Observable>& sources) {
    std::vector<Stream> streams;
    for (const Observable& source : sources) streams.push_back(source.stream_);
    return streams;
  }

  Stream stream_;
};

// A stream whose subscribers share one subscription to its source, made by Connect.
template <class T>
class ConnectableObservable : public Observable<T> {
 public:
  explicit ConnectableObservable(const erased::Multicast& multicast)
      : Observable<T>(multicast.AsStream()), multicast_(multicast) {}

  // Returns an empty subscription if it is connected already.
  Subscription Connect() const { return multicast_.Connect(); }
  // Connects for the first subscriber and disconnects after the last.
  Observable<T> RefCount() const { return Observable<T>(multicast_.RefCount()); }

 private:
  erased::Multicast multicast_;
};

// The outcome of a task, for any number of subscribers, early or late. The task runs on in the scope.
template <class T>
Observable<erased::UnitIfVoid<T>> ToObservable(Task<T> task, TaskScope& scope) {
  using Result = erased::UnitIfVoid<T>;
  return Observable<Result>(erased::Outcome(std::move(task), scope, &erased::Value::CopyAs<Result>));
}

}  // namespace lorvane::inline engine
