// HTTP on threads of its own, whose answers are handed over on the main thread in a later frame.
#pragma once

#include <chrono>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/seconds.h"
#include "engine/core/subscription.h"
#include "platform/http.h"

namespace lorvane::desktop {

class HttpExchange;

// Must outlive the tasks that it hands out. Each request has a thread, which an abandoned request leaves at
// once, or, while it looks up a name, as soon as the lookup ends: neither a frame nor the game's end waits
// for it.
class HttpClientTransport final : public platform::IHttpTransport {
 public:
  // How much real time the request to a URL is given.
  using Patience = Callback<Seconds(std::string_view url)>;

  // Without `patience` no frame ever waits. With it, for a clock that moves only when told, the frame after a
  // request waits for the answer, and requests go out one at a time: so a run can be replayed.
  explicit HttpClientTransport(Patience patience = {});
  ~HttpClientTransport() override;

  Task<platform::HttpResponse> SendAsync(platform::HttpRequest request, CancellationToken token) override;

  // Between frames: the requests move on as the network answers until then, and their answers are handed
  // over in the next frame.
  void MoveOnUntil(std::chrono::steady_clock::time_point until);

 private:
  class Transfer;

  void Start(const std::shared_ptr<Transfer>& transfer) const;
  void ScheduleFrame();
  void RunFrame();

  Patience patience_;
  // Oldest first. Each belongs to the task that waits for it.
  std::vector<std::weak_ptr<Transfer>> transfers_;
  // Those still running, also for tasks that have gone.
  std::vector<std::weak_ptr<HttpExchange>> exchanges_;
  Subscription nextFrame_;
};

}  // namespace lorvane::desktop
