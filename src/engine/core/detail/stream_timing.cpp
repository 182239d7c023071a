// Operators that move values in time.
#include <memory>
#include <utility>

#include "engine/core/detail/stream.h"

namespace lorvane::inline engine::erased {
namespace {

// A subscription to a timer, whose own completion does not end the output.
Emitter OnTimer(const Emitter& out, Action action) {
  return out.Branch(std::move(action), {}, [] {});
}

void Flush(KeptValue& pending, const Emitter& out) {
  // Cleared before sending, so a value that arrives while the handler runs is kept for the next
  // flush.
  if (const KeptValue value = std::exchange(pending, {})) out.Next(value.Get());
}

}  // namespace

Stream Stream::Delay(const Stream& timer) const {
  return Stream([source = *this, timer](const Emitter& out) {
    out.Listen(
        source,
        [=](Value value) {
          // Each value starts a timer of its own, and so does the completion, which keeps it
          // behind the last value: with a timer of 2 seconds, a value at 1 and the end at 1.5 go
          // out at 3 and 3.5.
          timer.Attach(OnTimer(out, [out, kept = KeptValue(value)] { out.Next(kept.Get()); }));
        },
        {}, [=] { timer.Attach(OnTimer(out, [out] { out.Complete(); })); });
  });
}

Stream Stream::Throttle(const Stream& timer) const {
  return Stream([source = *this, timer](const Emitter& out) {
    const auto pending = std::make_shared<KeptValue>();
    auto restart = [=, waiting = Emitter()](Value value) mutable {
      *pending = KeptValue(value);
      // Every value starts the wait anew: with 0.5 seconds, values at 0 and 0.3 send only the
      // second, at 0.8.
      waiting.Close();
      waiting = OnTimer(out, [=] { Flush(*pending, out); });
      timer.Attach(waiting);
    };
    out.Listen(source, std::move(restart), {}, [=] {
      // Completion does not wait for the timer. If the timer has already fired, nothing is pending
      // and nothing is sent twice.
      Flush(*pending, out);
      out.Complete();
    });
  });
}

Stream Stream::ThrottleFirst(const Stream& timer) const {
  return Stream([source = *this, timer](const Emitter& out) {
    out.Listen(source, [=, pause = Emitter()](Value value) mutable {
      if (pause.IsOpen()) return;
      pause = OnTimer(out, [] {});
      // The pause starts before the value is sent, so one pushed by the handler is dropped. With 1
      // second, values at 0, 0.4 and 1.2 send the first and the third.
      timer.Attach(pause);
      out.Next(value);
    });
  });
}

Stream Stream::Sample(const Stream& beat) const {
  struct State {
    KeptValue Pending;
    bool SourceCompleted = false;
  };
  return Stream([source = *this, beat](const Emitter& out) {
    const auto state = std::make_shared<State>();
    out.Listen(
        source, [=](Value value) { state->Pending = KeptValue(value); }, {},
        [=] { state->SourceCompleted = true; });
    // Only the newest value since the last sample goes out, and a beat with nothing new sends
    // nothing. The source's completion waits for the next beat, so its last value is still sent.
    const auto sample = [=] {
      Flush(state->Pending, out);
      if (state->SourceCompleted) out.Complete();
    };
    out.Listen(beat, sample, {}, sample);
  });
}

Stream Stream::Buffer(const Stream& beat) const {
  return Stream([source = *this, beat](const Emitter& out) {
    const auto batch = std::make_shared<Row>();
    // Sends a batch at every beat, even an empty one. Whichever stream completes first sends the
    // rest and ends the output.
    const auto flush = [=] { out.Next(Value::Of(std::exchange(*batch, {}))); };
    const auto finish = [=] {
      flush();
      out.Complete();
    };
    out.Listen(source, [=](Value value) { batch->emplace_back(value); }, {}, finish);
    out.Listen(beat, flush, {}, finish);
  });
}

Stream Stream::ObserveOnMainThread() const {
  return Stream([source = *this](const Emitter& out) {
    const MainThread main = FrameLoop::Current().Main();
    out.Listen(
        source,
        [=](Value value) {
          if (main.IsCurrent()) return out.Next(value);
          // The value is only borrowed for the call, so what runs later on the main thread needs a
          // copy.
          main.Post([out, kept = KeptValue(value)] { out.Next(kept.Get()); });
        },
        [=](std::exception_ptr error) { main.Run([=] { out.Error(error); }); },
        [=] { main.Run([=] { out.Complete(); }); });
  });
}

}  // namespace lorvane::inline engine::erased
