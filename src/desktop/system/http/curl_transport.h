// HTTP through libcurl, moved along a little in each frame.
#pragma once

#include <chrono>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/seconds.h"
#include "platform/http.h"

namespace lorvane::desktop {

class CurlTransfer;

// Must outlive the tasks that it hands out.
class CurlTransport final : public platform::IHttpTransport {
 public:
  // How much real time the request to a URL is given.
  using Patience = Callback<Seconds(std::string_view url)>;

  // Without `patience` no frame ever waits. With it, for a clock that moves only when told, the frame after a
  // request waits for the answer, and requests go out one at a time: so a run can be replayed.
  explicit CurlTransport(Patience patience = {});
  ~CurlTransport() override;

  Task<platform::HttpResponse> SendAsync(platform::HttpRequest request, CancellationToken token) override;

  // Between frames: moves the requests on as the network answers, rather than a step a frame, until then.
  // Their answers are handed over in the next frame.
  void MoveOnUntil(std::chrono::steady_clock::time_point until);

 private:
  void ScheduleFrame();
  void RunFrame();
  void Progress();
  void WaitFor(const CurlTransfer& transfer);

  Patience patience_;
  std::shared_ptr<void> multi_;
  // Oldest first. Each belongs to the task that waits for it.
  std::vector<std::weak_ptr<CurlTransfer>> transfers_;
  Subscription nextFrame_;
};

}  // namespace lorvane::desktop
