// How the player last logged in, remembered on the device.
#pragma once

#include "backend/user/user_records.h"

namespace lorvane::platform {
class IPreferences;
}

namespace lorvane::backend {

class LastLogin {
 public:
  explicit LastLogin(platform::IPreferences& preferences);

  LoginType Type() const;
  LinkTypes Links() const;
  void Set(LoginType type, LinkTypes links);

 private:
  platform::IPreferences& preferences_;
};

}  // namespace lorvane::backend
