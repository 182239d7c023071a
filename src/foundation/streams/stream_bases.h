// The bases of injectable streams, one for each way of sharing and replaying. Each takes the interface that
// it implements (an IStream<T> or something derived from one):
//   class ToGameStream : public SubjectStream<IToGameStream> {};
#pragma once

#include <exception>
#include <utility>

#include "engine/core/inject.h"
#include "engine/core/lifecycle.h"
#include "engine/core/subject.h"
#include "foundation/streams/stream.h"
#include "foundation/streams/stream_source.h"

namespace lorvane::inline foundation {

// Its producer pushes into it; nothing is replayed.
template <class Interface>
class SubjectStream : public Interface, public Injectable {
 public:
  using typename Interface::ValueType;

  SubjectStream() { this->Expose(subject_.Untyped()); }

  void OnNext(const ValueType& value) { subject_.OnNext(value); }
  void OnError(std::exception_ptr error) { subject_.OnError(std::move(error)); }
  void OnCompleted() { subject_.OnCompleted(); }

 private:
  Subject<ValueType> subject_;
};

// A stream that is given its source, in its constructor or in OnInjected.
template <class Interface, StreamSource::Policy Sharing>
class SourcedStream : public Interface, public Injectable {
 protected:
  SourcedStream() { this->Expose(source_.AsStream()); }

  void SetObservable(const Observable<typename Interface::ValueType>& source) {
    source_.Set(source.Untyped());
  }

  StreamSource source_{Sharing};
};

// Each subscriber has its own subscription to the source.
template <class Interface>
class SimpleStream : public SourcedStream<Interface, StreamSource::Policy::Direct> {};

// One subscription to the source, for as long as anyone listens; nothing is replayed.
template <class Interface>
class SharedStream : public SourcedStream<Interface, StreamSource::Policy::Shared> {};

// Replays the last value. It listens to its source from its first subscriber until its container goes.
template <class Interface>
class RepeatableStream : public SourcedStream<Interface, StreamSource::Policy::Repeatable>,
                         public IDisposable {
 public:
  void Dispose() override { this->source_.Disconnect(); }
};

// A stream that is asked for its source once, at its first subscription.
template <class Interface, StreamSource::Policy Sharing>
class DescribedStream : public Interface, public Injectable {
 protected:
  DescribedStream() {
    source_.SetDescription([this] { return Describe().Untyped(); });
    this->Expose(source_.AsStream());
  }

  virtual Observable<typename Interface::ValueType> Describe() = 0;

  StreamSource source_{Sharing};
};

// Each subscriber has its own subscription to the described source.
template <class Interface>
class AbstractBasicStream : public DescribedStream<Interface, StreamSource::Policy::Direct> {};

// Listens to its source from its container's start to its disposal, whether or not anyone subscribes.
template <class Interface, StreamSource::Policy Sharing = StreamSource::Policy::Hot>
class AbstractHotStream : public DescribedStream<Interface, Sharing>,
                          public IInitializable,
                          public IDisposable {
 public:
  void Initialize() override { this->source_.KeepConnected(); }
  void Dispose() override { this->source_.Disconnect(); }
};

// A hot stream that replays its last value.
template <class Interface>
class AbstractReplayLastStream : public AbstractHotStream<Interface, StreamSource::Policy::HotReplayLast> {};

}  // namespace lorvane::inline foundation
