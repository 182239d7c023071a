/*
 * Lets a stream be handed out before its source is known. Copies of the stream share the State and
 * so can outlive the StreamSource. The first subscription opens the source and fixes what later
 * ones attach to; without a source by then, subscribing throws.
 */
#include "foundation/streams/stream_source.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace lorvane::inline foundation {

struct StreamSource::State {
  void Subscribe(const erased::Emitter& out) {
    if (Ready) return Ready->Attach(out);
    if (!Describe) throw std::logic_error("A stream was subscribed to before it had a source");
    Open(Describe(), out);
  }

  void Open(const erased::Stream& source, const erased::Emitter& first) {
    const bool replays = Sharing == Policy::Repeatable || Sharing == Policy::HotReplayLast;
    const erased::Multicast copy(source, replays ? 1 : 0);
    // Filled before anything attaches or connects, so a subscription made inside those calls
    // attaches here instead of opening the source again.
    Ready = Sharing == Policy::Direct   ? source
            : Sharing == Policy::Shared ? copy.RefCount()
                                        : copy.AsStream();

    // Of the values sent while connecting, a repeatable stream's first subscriber sees only the last.
    if (Sharing == Policy::Repeatable) Connect(copy);
    // The hot policies connect after this, so the first subscriber also gets the values sent while
    // connecting.
    Ready->Attach(first);
    if (Sharing == Policy::Hot || Sharing == Policy::HotReplayLast) Connect(copy);
  }

  void Connect(const erased::Multicast& copy) {
    // After Disconnect, a late first subscriber still attaches but starts no connection.
    if (!Connections.IsDisposed()) Connections.Add(copy.Connect());
  }

  Policy Sharing = Policy::Direct;
  Callback<erased::Stream()> Describe;
  std::optional<erased::Stream> Ready;
  CompositeDisposable Connections;
};

StreamSource::StreamSource(Policy policy) : state_(std::make_shared<State>()) { state_->Sharing = policy; }

StreamSource::~StreamSource() {
  Disconnect();
  // The source may refer to the stream's object, which a copy of the Observable can outlive.
  Set({});
}

erased::Stream StreamSource::AsStream() const {
  return erased::Stream([state = state_](const erased::Emitter& out) { state->Subscribe(out); });
}

void StreamSource::Set(const erased::Stream& source) {
  SetDescription([source] { return source; });
}

void StreamSource::SetDescription(Callback<erased::Stream()> describe) {
  state_->Describe = std::move(describe);
  // The next subscription opens the new source; connections already made last until Disconnect.
  state_->Ready.reset();
}

void StreamSource::KeepConnected() { state_->Connections.Add(AsStream().Subscribe({}, {}, {})); }

void StreamSource::Disconnect() { state_->Connections.Dispose(); }

}  // namespace lorvane::inline foundation
