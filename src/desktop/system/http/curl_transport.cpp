/*
 * Drives its transfers through one libcurl multi handle, without threads of its own. SendAsync
 * registers a transfer and books a frame; the frame starts what is waiting, lets libcurl work,
 * delivers what has finished and books another while transfers remain. The list holds weak
 * pointers, so a transfer whose task has gone drops out by itself.
 */
#include "desktop/system/http/curl_transport.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "desktop/system/http/curl_transfer.h"
#include "engine/core/frame_loop.h"

namespace lorvane::desktop {

namespace {

constexpr int PollMilliseconds = 10;

std::shared_ptr<void> OpenMulti() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  // The multi handle must go before the global cleanup that pairs with the init above.
  return {curl_multi_init(), [](CURLM* multi) {
            curl_multi_cleanup(multi);
            curl_global_cleanup();
          }};
}

}  // namespace

CurlTransport::CurlTransport(Patience patience) : patience_(std::move(patience)), multi_(OpenMulti()) {}

CurlTransport::~CurlTransport() = default;

Task<platform::HttpResponse> CurlTransport::SendAsync(platform::HttpRequest request,
                                                      CancellationToken token) {
  // Owned by this coroutine, so destroying the task also takes the transfer off the multi handle.
  const auto transfer = std::make_shared<CurlTransfer>(multi_.get(), std::move(request));
  transfers_.push_back(transfer);
  // Unless runs must repeat, the name lookup and the connection start at once rather than a frame later.
  if (!patience_) {
    transfer->Start();
    Progress();
  }
  ScheduleFrame();
  co_return co_await transfer->Wait(token);
}

void CurlTransport::ScheduleFrame() {
  if (!nextFrame_.IsDisposed()) return;
  nextFrame_ = FrameLoop::Current().AfterFrames(1, [this] { RunFrame(); });
}

void CurlTransport::RunFrame() {
  // Clears the booking first, so that ScheduleFrame can book again, also for a waiter resumed
  // below.
  nextFrame_.Dispose();
  for (const auto& entry : transfers_) {
    const auto transfer = entry.lock();
    if (!transfer || transfer->HasStarted()) continue;
    transfer->Start();
    if (patience_) WaitFor(*transfer);
  }
  Progress();

  // Those who are resumed may send or abandon requests.
  for (const auto& entry : std::vector(transfers_)) {
    if (const auto transfer = entry.lock(); transfer && transfer->HasFinished()) transfer->Deliver();
  }
  std::erase_if(transfers_, [](const auto& entry) { return entry.expired(); });
  if (!transfers_.empty()) ScheduleFrame();
}

void CurlTransport::Progress() {
  int remaining = 0;
  curl_multi_perform(multi_.get(), &remaining);
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining)) {
    if (message->msg == CURLMSG_DONE) CurlTransfer::Of(message->easy_handle).Finish(message->data.result);
  }
}

void CurlTransport::MoveOnUntil(std::chrono::steady_clock::time_point until) {
  using namespace std::chrono;
  const auto waiting = [this] {
    return std::ranges::any_of(transfers_, [](const auto& entry) {
      const auto transfer = entry.lock();
      return transfer && transfer->HasStarted() && !transfer->HasFinished();
    });
  };
  while (waiting()) {
    const auto left = duration_cast<milliseconds>(until - steady_clock::now());
    // The cast cuts 0.6 ms to zero, and polling with zero would only spin.
    if (left <= milliseconds::zero()) return;
    curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
    Progress();
  }
  // With nothing left in flight, the remaining time is slept through.
  std::this_thread::sleep_until(until);
}

void CurlTransport::WaitFor(const CurlTransfer& transfer) {
  const auto deadline = std::chrono::steady_clock::now() + patience_(transfer.Url());
  // Progress runs once more after the last poll, so an answer that came with it still counts. At
  // the deadline the transfer is left running and can be delivered in a later frame.
  for (Progress(); !transfer.HasFinished() && std::chrono::steady_clock::now() < deadline; Progress()) {
    curl_multi_poll(multi_.get(), nullptr, 0, PollMilliseconds, nullptr);
  }
}

}  // namespace lorvane::desktop
