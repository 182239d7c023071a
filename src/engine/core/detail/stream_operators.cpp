// Operators on one stream that take no time.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/detail/stream.h"
#include "engine/core/unit.h"

namespace lorvane::inline engine::erased {
namespace {

std::exception_ptr NoValueError() {
  return std::make_exception_ptr(std::runtime_error("The stream completed without a value"));
}

// An operator that remembers something: each subscription works on its own copy of `step`.
template <class Step>
Stream Stateful(const Stream& source, Step step) {
  return Stream([source, step](const Emitter& out) {
    out.Listen(source, [own = step, out](Value value) mutable { own(value, out); });
  });
}

}  // namespace

Stream Stream::Transform(Callback<void(Value, const Emitter&)> step) const { return Stateful(*this, step); }

Stream Stream::Where(Predicate predicate) const {
  return Transform([predicate](Value value, const Emitter& out) {
    if (predicate(value)) out.Next(value);
  });
}

Stream Stream::AsUnit() const {
  return Transform([](Value, const Emitter& out) { out.Next(Value::Of(Unit{})); });
}

Stream Stream::Do(OnValue onValue, OnError onError, Action onCompleted) const {
  return Stream([=, source = *this](const Emitter& out) {
    out.Listen(
        source,
        [=](Value value) {
          onValue(value);
          out.Next(value);
        },
        [=](std::exception_ptr error) {
          onError(error);
          out.Error(error);
        },
        [=] {
          onCompleted();
          out.Complete();
        });
  });
}

Stream Stream::DoOnSubscribe(Action action) const {
  return Stream([source = *this, action](const Emitter& out) {
    action();
    source.Attach(out);
  });
}

// The action runs after Attach returns, so after whatever the source pushes while being attached:
// with Return(5) it follows the 5 and the completion.
Stream Stream::DoAfterSubscribe(Action action) const {
  return Stream([source = *this, action](const Emitter& out) {
    source.Attach(out);
    action();
  });
}

Stream Stream::Finally(Action action) const {
  return Stream([source = *this, action](const Emitter& out) {
    source.Attach(out);
    // The action is tied to the subscription, not to a completion or error handler. It is handed
    // over after Attach, so it cannot run before what the source pushes while being attached.
    out.Own(Subscription(action));
  });
}

Stream Stream::Catch(Callback<Stream(std::exception_ptr)> recover) const {
  return Stream([source = *this, recover](const Emitter& out) {
    // The replacement goes straight to `out`, so its own error is not given to `recover` again.
    out.Listen(source, {}, [=](std::exception_ptr error) { recover(error).Attach(out); });
  });
}

Stream Stream::Scan(Value seed, Callback<KeptValue(Value, Value)> accumulate) const {
  return Stateful(*this, [total = KeptValue(seed), accumulate](Value value, const Emitter& out) mutable {
    // `next` holds the result through the call, as a handler that pushes another value replaces
    // `total`. The seed itself is not sent: seed 10 with addition turns 1, 2 into 11, 13.
    const KeptValue next = accumulate(total.Get(), value);
    total = next;
    out.Next(next.Get());
  });
}

Stream Stream::Pairwise() const {
  return Stateful(*this, [last = KeptValue()](Value value, const Emitter& out) mutable {
    const KeptValue previous = std::exchange(last, KeptValue(value));
    if (previous) out.Next(Value::Of(Row{previous, last}));
  });
}

Stream Stream::Distinct(Equality equal) const {
  return Stateful(*this, [seen = Row(), equal](Value value, const Emitter& out) mutable {
    if (std::ranges::any_of(seen, [&](const KeptValue& old) { return equal(old.Get(), value); })) return;
    // Stored before it is sent, so an equal value pushed by the handler is dropped. The list grows
    // for as long as the subscription lasts, and each new value is searched for in it from the
    // start.
    seen.emplace_back(value);
    out.Next(value);
  });
}

Stream Stream::DistinctUntilChanged(Equality equal) const {
  return Stateful(*this, [last = KeptValue(), equal](Value value, const Emitter& out) mutable {
    // Only the neighbour counts: 1, 1, 2, 1 gives 1, 2, 1.
    if (last && equal(last.Get(), value)) return;
    last = KeptValue(value);
    out.Next(value);
  });
}

Stream Stream::First() const {
  return Stream([source = *this](const Emitter& out) {
    // The handler has to close the emitter it belongs to, which exists only once Branch has
    // returned; hence the shared slot, filled before the source is attached.
    const auto listening = std::make_shared<Emitter>();
    const auto finish = [=](Value value) {
      listening->Close();  // Whatever the handler does to the source comes too late.
      out.Next(value);
      out.Complete();
    };
    *listening = out.Branch(finish, {}, [out] { out.Error(NoValueError()); });
    source.Attach(*listening);
  });
}

Stream Stream::Last() const {
  return Stream([source = *this](const Emitter& out) {
    const auto last = std::make_shared<KeptValue>();
    const auto finish = [out, last] {
      if (!*last) return out.Error(NoValueError());
      out.Next(last->Get());
      out.Complete();
    };
    out.Listen(source, [last](Value value) { *last = KeptValue(value); }, {}, finish);
  });
}

Stream Stream::Take(int count) const {
  // The source is not subscribed to at all, so its side effects do not happen.
  if (count <= 0) return Empty();
  return Stateful(*this, [left = count](Value value, const Emitter& out) mutable {
    if (left == 0) return;  // The handler of the last value pushed another.
    // Decided before the value is sent, as the handler may push another and lower `left`. With
    // Take(2) and such a push, the outer call keeps false and the inner one completes; reading
    // `left` afterwards would complete twice.
    const bool isLast = --left == 0;
    out.Next(value);
    if (isLast) out.Complete();
  });
}

Stream Stream::TakeWhile(Predicate predicate) const {
  return Transform(
      [predicate](Value value, const Emitter& out) { predicate(value) ? out.Next(value) : out.Complete(); });
}

Stream Stream::TakeUntil(const Stream& stop) const {
  return Stream([source = *this, stop](const Emitter& out) {
    // Listened to first, so a stop that fires at once comes before the source's values. The empty
    // completion handler means that a stop which ends without a value leaves the output open.
    out.Listen(stop, [out] { out.Complete(); }, {}, [] {});
    source.Attach(out);
  });
}

Stream Stream::TakeUntil(const CancellationToken& token) const {
  return Stream([source = *this, token](const Emitter& out) {
    // Cancellation ends the stream as a normal completion, not as an error.
    out.Own(token.Register([out] { out.Complete(); }));
    source.Attach(out);
  });
}

Stream Stream::Skip(int count) const {
  return Stateful(*this, [left = count](Value value, const Emitter& out) mutable {
    if (left <= 0) return out.Next(value);
    --left;
  });
}

Stream Stream::SkipWhile(Predicate predicate) const {
  return Stateful(*this, [skipping = true, predicate](Value value, const Emitter& out) mutable {
    // Once false it stays false, and the predicate is not called again: skipping while below 3
    // turns 1, 5, 2 into 5, 2.
    skipping = skipping && predicate(value);
    if (!skipping) out.Next(value);
  });
}

Stream Stream::Buffer(int count) const {
  return Stream([source = *this, count](const Emitter& out) {
    const auto batch = std::make_shared<Row>();
    const auto collect = [=](Value value) {
      batch->emplace_back(value);
      // The batch is emptied before the handler runs, so what it pushes starts a new one. A count
      // of 3 turns seven values into batches of 3, 3 and, on completion, 1. The signed size makes
      // a count of zero or less give batches of one.
      if (std::ssize(*batch) >= count) out.Next(Value::Of(std::exchange(*batch, {})));
    };
    out.Listen(source, collect, {}, [=] {
      if (!batch->empty()) out.Next(Value::Of(*batch));
      out.Complete();
    });
  });
}

Stream Stream::Materialize(Callback<void(const Value*, std::exception_ptr, const Emitter&)> wrap) const {
  return Stream([source = *this, wrap](const Emitter& out) {
    // `wrap` is given a value, an error, or neither for a completion. An error is followed by a
    // normal completion, and the pointer to a value is good only during the call.
    const auto finish = [=](std::exception_ptr error) {
      wrap(nullptr, std::move(error), out);
      out.Complete();
    };
    out.Listen(source, [=](Value value) { wrap(&value, nullptr, out); }, finish, [=] { finish(nullptr); });
  });
}

}  // namespace lorvane::inline engine::erased
