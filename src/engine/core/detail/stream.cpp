/*
 * Carries values, errors and completion from a stream's producer to its subscriber. Subscribing
 * makes a Sink and runs the producer with an Emitter that refers to it weakly; operators put
 * further sinks in between with Branch, each owned by the sink downstream of it. Ownership
 * therefore runs from the subscriber up to its sources, and ending a subscription ends the
 * branches above it. A sink takes at most one error or completion, and nothing after that.
 */
#include "engine/core/detail/stream.h"

#include <utility>

#include "engine/core/log.h"

namespace lorvane::inline engine::erased {

// The receiving end of one subscription: the subscriber itself, or an operator on the way to it.
class Sink final : public Subscription::Target {
 public:
  enum class Role { Subscriber, Operator };

  Sink(Role role, Emitter downstream, OnValue onValue, OnError onError, Action onCompleted)
      : role_(role),
        downstream_(std::move(downstream)),
        onValue_(std::move(onValue)),
        onError_(std::move(onError)),
        onCompleted_(std::move(onCompleted)) {}

  bool IsOpen() const { return !stopped_; }

  void Next(Value value) {
    if (stopped_) return;
    try {
      onValue_ ? onValue_(value) : downstream_.Next(value);
    } catch (...) {
      // In an operator this fails the downstream sink, which ends this branch with it. In a
      // subscriber it is only logged, and later values still arrive.
      OnHandlerFailed();
    }
  }

  void Error(const std::exception_ptr& error) {
    // The flag is set before the handler runs, so an error or completion that the handler itself
    // causes is ignored. End comes after it, so the handler runs before the resources are
    // released.
    if (std::exchange(stopped_, true)) return;
    try {
      onError_ ? onError_(error) : PassOn(error, "A stream failed");
    } catch (...) {
      OnHandlerFailed();
    }
    End();
  }

  void Complete() {
    if (std::exchange(stopped_, true)) return;
    try {
      onCompleted_ ? onCompleted_() : downstream_.Complete();
    } catch (...) {
      OnHandlerFailed();
    }
    End();
  }

  void Own(Subscription resource) { resources_.Add(std::move(resource)); }
  void KeepAlive(const Stream& source) { sources_.push_back(source); }

 private:
  void OnHandlerFailed() { PassOn(std::current_exception(), "A subscriber failed"); }

  void PassOn(const std::exception_ptr& error, std::string_view context) {
    // An error that finds the downstream already closed is logged, so that it is not lost.
    if (role_ == Role::Operator && downstream_.IsOpen()) return downstream_.Error(error);
    log::Exception(error, context);
  }

  void OnEnd() override {
    // A subscription can also end without an error or completion, so the flag is set here too.
    // Dropping the handlers and sources releases what they captured, even if the sink itself is
    // still held.
    stopped_ = true;
    resources_.Dispose();
    onValue_ = {};
    onError_ = {};
    onCompleted_ = {};
    sources_.clear();
  }

  const Role role_;
  const Emitter downstream_;
  OnValue onValue_;
  OnError onError_;
  Action onCompleted_;
  CompositeDisposable resources_;
  std::vector<Stream> sources_;
  bool stopped_ = false;
};

Emitter::Emitter(std::weak_ptr<Sink> sink) : sink_(std::move(sink)) {}

void Emitter::Next(Value value) const {
  // The lock keeps the sink alive through the call, even if a handler drops the last subscription
  // to it.
  if (const auto sink = sink_.lock()) sink->Next(value);
}

void Emitter::Error(std::exception_ptr error) const {
  if (const auto sink = sink_.lock()) sink->Error(error);
}

void Emitter::Complete() const {
  if (const auto sink = sink_.lock()) sink->Complete();
}

void Emitter::Close() const {
  if (const auto sink = sink_.lock()) sink->End();
}

bool Emitter::IsOpen() const {
  const auto sink = sink_.lock();
  return sink && sink->IsOpen();
}

void Emitter::Own(Subscription resource) const {
  if (const auto sink = sink_.lock()) sink->Own(std::move(resource));
}

Emitter Emitter::Branch(OnValue onValue, OnError onError, Action onCompleted) const {
  // The empty emitter makes Attach return at once, so Listen on a closed subscription does not
  // start the source.
  if (!IsOpen()) return {};
  const auto branch = std::make_shared<Sink>(Sink::Role::Operator, *this, std::move(onValue),
                                             std::move(onError), std::move(onCompleted));
  Own(Subscription(branch));
  return Emitter(branch);
}

void Emitter::Listen(const Stream& source, OnValue onValue, OnError onError, Action onCompleted) const {
  source.Attach(Branch(std::move(onValue), std::move(onError), std::move(onCompleted)));
}

Stream::Stream() = default;
Stream::Stream(Producer producer) : producer_(std::move(producer)) {}
Stream::Stream(const Stream& other) = default;
Stream& Stream::operator=(const Stream& other) = default;
Stream::~Stream() = default;

Subscription Stream::Subscribe(OnValue onValue, OnError onError, Action onCompleted) const {
  const auto sink = std::make_shared<Sink>(Sink::Role::Subscriber, Emitter(), std::move(onValue),
                                           std::move(onError), std::move(onCompleted));
  Subscription subscription(sink);
  // The producer may emit or complete right away, so handlers can run before the caller has the
  // subscription.
  Attach(Emitter(sink));
  return subscription;
}

void Stream::Attach(const Emitter& out) const {
  const auto sink = out.sink_.lock();
  if (!sink || !sink->IsOpen()) return;
  sink->KeepAlive(*this);
  try {
    producer_(Emitter(sink));
  } catch (...) {
    // The producer may have completed the sink before it threw, and a stopped sink would swallow
    // the error, so it goes to the log.
    sink->IsOpen() ? sink->Error(std::current_exception())
                   : log::Exception(std::current_exception(), "A stream failed after its end");
  }
}

}  // namespace lorvane::inline engine::erased
