#include "desktop/system/http/http_client_transport.h"

#include <csignal>
#include <system_error>
#include <thread>

#include <pthread.h>

#include "desktop/system/http/http_exchange.h"
#include "engine/core/completion_source.h"
#include "engine/core/frame_loop.h"

namespace lorvane::desktop {

namespace {

using SteadyClock = std::chrono::steady_clock;

// How long the transport's end waits for the requests it cuts off to let go of the network library: each
// ends at once, and a name lookup is not waited for.
constexpr std::chrono::seconds LettingGo{1};

// The process's signals are not for a worker; and a write to a connection that has gone must fail, not end
// the game.
void BlockSignals() {
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
}

}  // namespace

// One request as its task and the main thread see it.
class HttpClientTransport::Transfer {
 public:
  explicit Transfer(platform::HttpRequest request)
      : exchange_(std::make_shared<HttpExchange>(std::move(request))) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() { exchange_->Abandon(); }

  const std::shared_ptr<HttpExchange>& Exchange() const { return exchange_; }
  bool HasStarted() const { return started_; }
  void MarkStarted() { started_ = true; }

  Task<platform::HttpResponse> Wait(const CancellationToken& token) const { return outcome_.Wait(token); }

  // Once the exchange has ended: resumes the waiter with the response or the failure.
  void Deliver() {
    if (delivered_ || !exchange_->HasFinished()) return;
    delivered_ = true;
    try {
      outcome_.TrySetResult(exchange_->TakeOutcome());
    } catch (const platform::HttpError&) {
      outcome_.TrySetException(std::current_exception());
    }
  }

 private:
  std::shared_ptr<HttpExchange> exchange_;
  bool started_ = false;
  bool delivered_ = false;
  CompletionSource<platform::HttpResponse> outcome_;
};

HttpClientTransport::HttpClientTransport(Patience patience) : patience_(std::move(patience)) {}

HttpClientTransport::~HttpClientTransport() {
  for (const auto& entry : exchanges_) {
    if (const auto exchange = entry.lock()) exchange->Abandon();
  }
  const auto deadline = SteadyClock::now() + LettingGo;
  for (const auto& entry : exchanges_) {
    if (const auto exchange = entry.lock()) exchange->WaitUntilIdle(deadline);
  }
}

Task<platform::HttpResponse> HttpClientTransport::SendAsync(platform::HttpRequest request,
                                                            CancellationToken token) {
  const auto transfer = std::make_shared<Transfer>(std::move(request));
  std::erase_if(transfers_, [](const auto& entry) { return entry.expired(); });
  std::erase_if(exchanges_, [](const auto& entry) { return entry.expired(); });
  transfers_.push_back(transfer);
  exchanges_.push_back(transfer->Exchange());
  // Unless runs must repeat, the request goes out at once rather than a frame later.
  if (patience_) {
    ScheduleFrame();
  } else {
    Start(transfer);
  }
  co_return co_await transfer->Wait(token);
}

void HttpClientTransport::Start(const std::shared_ptr<Transfer>& transfer) const {
  transfer->MarkStarted();
  const MainThread main = FrameLoop::Current().Main();
  Action deliver = [transfer = std::weak_ptr(transfer)] {
    if (const auto alive = transfer.lock()) alive->Deliver();
  };
  try {
    std::thread([exchange = transfer->Exchange(), main, deliver = std::move(deliver)]() mutable {
      BlockSignals();
      exchange->Run();
      main.Post(std::move(deliver));
    }).detach();
  } catch (const std::system_error&) {
    transfer->Exchange()->Fail("Cannot start a request");
    transfer->Deliver();
  }
}

void HttpClientTransport::ScheduleFrame() {
  if (!nextFrame_.IsDisposed()) return;
  nextFrame_ = FrameLoop::Current().AfterFrames(1, [this] { RunFrame(); });
}

void HttpClientTransport::RunFrame() {
  nextFrame_.Dispose();
  for (const auto& entry : transfers_) {
    const auto transfer = entry.lock();
    if (!transfer || transfer->HasStarted()) continue;
    Start(transfer);
    const auto patience =
        std::chrono::duration_cast<SteadyClock::duration>(patience_(transfer->Exchange()->Url()));
    transfer->Exchange()->WaitUntilFinished(SteadyClock::now() + patience);
  }
  // Those who are resumed may send or abandon requests. An answer that comes later is handed over in the
  // frame after it comes.
  for (const auto& entry : std::vector(transfers_)) {
    if (const auto transfer = entry.lock()) transfer->Deliver();
  }
  std::erase_if(transfers_, [](const auto& entry) { return entry.expired(); });
}

void HttpClientTransport::MoveOnUntil(std::chrono::steady_clock::time_point until) {
  std::this_thread::sleep_until(until);
}

}  // namespace lorvane::desktop
