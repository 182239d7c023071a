// A player profile in a temporary folder, with a clock and a disk that the test controls.
#pragma once

#include <memory>

#include "data/profile/user_data.h"
#include "support/foundation/test_system.h"

namespace lorvane {

//   TestProfile profile;
//   profile->SetAccountBalance(30);
//   container.BindInstance(profile.Shared());
class TestProfile {
 public:
  // A new player who is not signed in. Nothing is on disk until the profile is written.
  TestProfile() { Reload(); }

  data::UserData* operator->() const { return profile_.get(); }
  data::UserData& operator*() const { return *profile_; }
  const std::shared_ptr<data::UserData>& Shared() const { return profile_; }

  // As after a kill and a new launch: whatever was not written is lost.
  void Reload(bool connected = false) { profile_ = std::make_shared<data::UserData>(Host(), connected); }

  data::ProfileHost Host() {
    return {.Files = System.Files,
            .Clock = System.Time,
            .Random = System.Dice,
            .AppVersion = "1.2.3",
            .DeviceLanguage = "en"};
  }

  TestSystem System;

 private:
  std::shared_ptr<data::UserData> profile_;
};

}  // namespace lorvane
