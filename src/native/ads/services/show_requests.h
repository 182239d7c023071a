// The requests to show an ad, which the results are later matched with.
#pragma once

#include <string>

#include "contracts/ads/rewarded_video.h"
#include "engine/core/subject.h"
#include "foundation/streams/stream.h"

namespace lorvane::native {

struct InterstitialRequest {
  std::string Placement;
  // The impression id.
  std::string Hash;
  int Id = 0;
};

struct RewardedRequest {
  std::string Placement;
  std::string Hash;
  contracts::Reward Reward;
  int Id = 0;
};

std::string ToString(const InterstitialRequest& request);
std::string ToString(const RewardedRequest& request);

// Each subscriber sees the requests numbered from 0, beginning with the first that it hears.
template <class Request>
class ShowRequestStream final : public IStream<Request> {
 public:
  ShowRequestStream() {
    const auto number = [](const Request& previous, Request next) {
      next.Id = previous.Id + 1;
      return next;
    };
    this->Expose(requests_.Scan(Request{.Id = -1}, number).Untyped());
  }

  void OnNext(const Request& request) { requests_.OnNext(request); }

 private:
  Subject<Request> requests_;
};

using ShowInterstitialStream = ShowRequestStream<InterstitialRequest>;
using ShowRewardedStream = ShowRequestStream<RewardedRequest>;

}  // namespace lorvane::native
