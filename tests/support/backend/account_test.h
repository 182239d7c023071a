// The backend as the game wires it, on the local cloud, with a game scene and a profile.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "data/profile/user_data.h"
#include "engine/core/container.h"
#include "platform/cloud/cloud_user.h"
#include "support/engine/loop_test.h"
#include "support/foundation/test_system.h"

namespace lorvane::backend {

// Its service clients reach no server.
class AccountTest : public LoopTest {
 public:
  void SetUp() override;
  void TearDown() override;

  // Ends the game scene and starts another, with the profile that is on disk.
  void LoadScene(bool connected);
  template <class T>
  T& Get() {
    return Scene->Resolve<T>();
  }

  // A document of the local cloud, whoever is signed in.
  std::optional<Json> Document(std::string_view collection, const platform::CloudUser& user);

  TestSystem System;
  Container Root;
  std::shared_ptr<data::UserData> Profile;
  std::unique_ptr<Container> Scene;

 protected:
  // Binds more in each game scene.
  virtual void Install(Container&) {}
};

}  // namespace lorvane::backend
