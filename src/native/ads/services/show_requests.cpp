/*
 * Writes a show request as one line of text, used in the warning that result_streams.cpp logs when
 * a request gets a further result. "HasValue: True" is fixed text, not read from the request.
 */
#include "native/ads/services/show_requests.h"

#include <fmt/format.h>

namespace lorvane::native {

std::string ToString(const InterstitialRequest& request) {
  return fmt::format("HasValue: True, Placement: {}, Id: {}, Hash: {}", request.Placement, request.Id,
                     request.Hash);
}

std::string ToString(const RewardedRequest& request) {
  return fmt::format("HasValue: True, Placement: {}, Reward: Amount: {}, Type: {}, Id: {}, Hash: {}",
                     request.Placement, request.Reward.Amount, request.Reward.Type, request.Id, request.Hash);
}

}  // namespace lorvane::native
