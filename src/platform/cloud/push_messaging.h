// The cloud's push messages.
#pragma once

#include <string>

#include "engine/core/observable.h"
#include "platform/cloud/cloud_suite.h"

namespace lorvane::platform {

struct PushMessage {
  std::string From;
};

class IPushMessaging {
 public:
  virtual ~IPushMessaging() = default;

  // The token under which this device is registered.
  virtual Task<std::string> GetTokenAsync() = 0;

  virtual Observable<std::string> TokenReceived() const = 0;
  virtual Observable<PushMessage> MessageReceived() const = 0;
};

}  // namespace lorvane::platform
