// Streams with many subscribers: subjects, shared subscriptions and properties.
#include <memory>
#include <utility>

#include "engine/core/detail/listener_list.h"
#include "engine/core/detail/stream.h"

namespace lorvane::inline engine::erased {

struct Broadcast::State {
  void Subscribe(const Emitter& out) {
    // Listening starts before the replay, so that what the handler pushes meanwhile reaches it too.
    const bool wasFinished = Finished;
    if (!wasFinished) out.Own(Subscribers.Add([this, out](const Value* value) { Send(value, out); }));
    // Goes through a copy, since a handler that calls Next appends to `Recent` and trims it.
    for (const KeptValue& value : Row(Recent)) out.Next(value.Get());
    // The earlier reading counts: if the broadcast finishes during the replay, the subscriber has
    // had the end through `Subscribers`, and reading `Finished` again would send it twice.
    if (wasFinished) Send(nullptr, out);
  }

  // No value stands for the end.
  void Send(const Value* value, const Emitter& out) const {
    if (value) return out.Next(*value);
    Failure ? out.Error(Failure) : out.Complete();
  }

  void Finish(std::exception_ptr failure) {
    // The first end wins. Setting the flag before notifying makes Next drop what handlers push
    // from here on, and `Failure` must be set by then because Send reads it.
    if (std::exchange(Finished, true)) return;
    Failure = std::move(failure);
    Subscribers.Notify(nullptr);
  }

  std::size_t ReplayCount = 0;
  Row Recent;
  ListenerList<const Value*> Subscribers;
  std::exception_ptr Failure;
  bool Finished = false;
};

Broadcast::Broadcast(std::size_t replayCount) : state_(std::make_shared<State>()) {
  state_->ReplayCount = replayCount;
}
Broadcast::Broadcast(const Broadcast& other) = default;
Broadcast& Broadcast::operator=(const Broadcast& other) = default;
Broadcast::~Broadcast() = default;

Stream Broadcast::AsStream() const {
  return Stream([state = state_](const Emitter& out) { state->Subscribe(out); });
}

void Broadcast::Next(Value value) const {
  // This copy keeps the state alive if a handler destroys the Broadcast while it is being
  // notified.
  const auto state = state_;
  if (state->Finished) return;
  if (state->ReplayCount > 0) {
    state->Recent.emplace_back(value);
    // With a count of 2, the values 1, 2, 3 leave [2, 3]. They stay after the end, for late
    // subscribers.
    if (state->Recent.size() > state->ReplayCount) state->Recent.erase(state->Recent.begin());
  }
  state->Subscribers.Notify(&value);
}

void Broadcast::Error(std::exception_ptr error) const { std::shared_ptr(state_)->Finish(std::move(error)); }
// A null error stands for normal completion, which is how Send reads it.
void Broadcast::Complete() const { Error(nullptr); }
bool Broadcast::HasObservers() const { return !state_->Subscribers.IsEmpty(); }
bool Broadcast::IsFinished() const { return state_->Finished; }

struct Multicast::State {
  Stream Source;
  Broadcast Output;
  bool Connected = false;
};

Multicast::Multicast(const Stream& source, std::size_t replayCount)
    : state_(std::make_shared<State>(State{source, Broadcast(replayCount)})) {}

Stream Multicast::AsStream() const { return state_->Output.AsStream(); }

Subscription Multicast::Connect() const {
  const auto state = state_;
  // The flag is set before the source is subscribed to, so a nested call also gets the empty
  // subscription and cannot disconnect what another caller connected. Disposing of the real one
  // allows a new connection.
  if (std::exchange(state->Connected, true)) return {};
  Subscription link =
      state->Source.Subscribe([state](Value value) { state->Output.Next(value); },
                              [state](std::exception_ptr error) { state->Output.Error(error); },
                              [state] { state->Output.Complete(); });
  return Subscription([state, link = std::move(link)]() mutable {
    state->Connected = false;
    link.Dispose();
  });
}

Stream Multicast::RefCount() const {
  struct Usage {
    int Subscribers = 0;
    Subscription Connection;
  };
  return Stream([shared = *this, usage = std::make_shared<Usage>()](const Emitter& out) {
    ++usage->Subscribers;
    out.Own(Subscription([usage] {
      if (--usage->Subscribers == 0) usage->Connection.Dispose();
    }));
    // Attached before connecting, so this subscriber hears what the source pushes at once. If
    // attaching already ends the subscription, as when the output has finished, the count can be
    // back at 0 and nothing is connected.
    shared.AsStream().Attach(out);
    if (usage->Subscribers == 0) return;
    // The source may emit while it is being connected, and the subscribers leave on that.
    Subscription connection = shared.Connect();
    // Later subscribers get an empty subscription from Connect, which must not replace the stored
    // one. If everyone left during the connecting, the count has already reached 0 and nobody
    // would dispose of a connection stored now.
    if (usage->Subscribers > 0 && !connection.IsDisposed()) usage->Connection = std::move(connection);
  });
}

// `Current` can hold an initial value while `HasValue` is false, so the flag decides whether a new
// subscriber is sent it.
struct Property::State {
  KeptValue Current;
  bool HasValue = false;
  Broadcast Changes{0};
};

Property::Property(Value initial, bool hasValue)
    : state_(std::make_shared<State>(State{KeptValue(initial), hasValue})) {}

Stream Property::AsStream() const {
  return Stream([state = state_](const Emitter& out) {
    state->Changes.AsStream().Attach(out);
    if (state->HasValue) out.Next(KeptValue(state->Current.Get()).Get());  // A copy: the handler may set it.
  });
}

void* Property::Address() const { return state_->Current.Address(); }
bool Property::HasValue() const { return state_->HasValue; }

// Does not store the value: it must already have been written at Address() for later subscribers
// to get it.
void Property::Announce(Value value) const {
  state_->HasValue = true;
  state_->Changes.Next(value);
}

}  // namespace lorvane::inline engine::erased
