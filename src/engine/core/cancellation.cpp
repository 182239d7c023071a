#include "engine/core/cancellation.h"

#include <utility>

#include "engine/core/detail/listener_list.h"
#include "engine/core/frame_loop.h"

namespace lorvane::inline engine {

struct CancellationToken::State : std::enable_shared_from_this<State> {
  void Cancel() {
    if (std::exchange(Canceled, true)) return;
    const auto self = shared_from_this();
    Links.Dispose();
    Deadline.Dispose();
    Listeners.Notify();
  }

  bool Canceled = false;
  erased::ListenerList<> Listeners;
  CompositeDisposable Links;
  Subscription Deadline;
};

const char* OperationCanceled::what() const noexcept { return "The operation was canceled."; }

bool IsCancellation(const std::exception_ptr& error) {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceled&) {
    return true;
  } catch (...) {
    return false;
  }
}

CancellationToken::CancellationToken() = default;
CancellationToken::CancellationToken(const CancellationToken& other) = default;
CancellationToken& CancellationToken::operator=(const CancellationToken& other) = default;
CancellationToken::~CancellationToken() = default;

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->Canceled; }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceled();
}

Subscription CancellationToken::Register(Action onCancel) const {
  if (!state_) return {};
  if (state_->Canceled) {
    onCancel();
    return {};
  }
  // The registration holds the state, so that links and deadlines work on after their source is gone.
  return Subscription([state = state_, listening = state_->Listeners.Add(std::move(onCancel))]() mutable {
    listening.Dispose();
  });
}

CancellationSource::CancellationSource() { token_.state_ = std::make_shared<CancellationToken::State>(); }

CancellationSource CancellationSource::Linked(const CancellationToken& first,
                                              const CancellationToken& second) {
  CancellationSource source;
  auto* state = source.token_.state_.get();
  for (const auto* token : {&first, &second}) state->Links.Add(token->Register([state] { state->Cancel(); }));
  return source;
}

void CancellationSource::Cancel() const { token_.state_->Cancel(); }

void CancellationSource::CancelAfter(Seconds delay) const {
  auto* state = token_.state_.get();
  if (!state->Canceled) state->Deadline = FrameLoop::Current().After(delay, [state] { state->Cancel(); });
}

}  // namespace lorvane::inline engine
