// The messages and gifts that the game's support leaves for a player.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/service/service_result.h"
#include "backend/wire/wire.h"
#include "engine/core/task.h"

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::backend {

struct UserAdminMessage {
  std::int64_t Id = 0;
  // "Coins", "Level", "StopAds" or "Text".
  std::string Type;
  std::string Data;
  std::string DisplayText;

  void Map(Wire& wire) { wire("id", Id)("t", Type)("d", Data)("dt", DisplayText); }
};

enum class GetMessagesError { NoMessages = 1, ServiceUnavailable = 998, InnerException };
enum class MarkAsReceivedError { Error = 2, ServiceUnavailable = 998, InnerException };

// Each operation logs in first if need be, and never throws.
class IAdminMessagingService {
 public:
  using MessagesResult = ServiceResult<std::vector<UserAdminMessage>, GetMessagesError>;
  using MarkResult = ServiceResult<void, MarkAsReceivedError>;

  virtual ~IAdminMessagingService() = default;

  // At least one message. Once there have been none, the server is not asked again before the next launch.
  virtual Task<MessagesResult> GetMessagesAsync(CancellationToken token) = 0;
  virtual Task<MarkResult> MarkAsReceivedAsync(std::vector<std::int64_t> messageIds,
                                               CancellationToken token) = 0;
};

void AdminMessagingServiceInstaller(Container& container);

}  // namespace lorvane::backend
