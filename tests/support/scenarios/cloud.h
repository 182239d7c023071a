// Ways for the cloud to let a launch down, for tests that restart the game without it.
#pragma once

#include <memory>

#include "backend/sign_in/auth_controller.h"
#include "foundation/cloud/cloud_streams.h"
#include "foundation/streams/stream_bases.h"
#include "platform/cloud/cloud_auth.h"
#include "support/scenarios/scenario_test.h"

namespace lorvane {

// The cloud suite is missing, so the user stream fails.
class UnavailableCloud final : public RepeatableStream<ICloudAuthUserStream> {
 public:
  UnavailableCloud() {
    SetObservable(Observable<std::optional<platform::CloudUser>>::Throw(
        std::make_exception_ptr(platform::CloudError("unavailable"))));
  }
};

// The cloud suite never says whether it is there.
class SilentCloud final : public RepeatableStream<ICloudAuthUserStream> {
 public:
  SilentCloud() { SetObservable(Observable<std::optional<platform::CloudUser>>::Never()); }
};

// Restarts into the start-up scene with this cloud in place of the real one.
template <class Cloud>
void RestartWithCloud(ScenarioTest& player) {
  player.Game().Services().Root().Rebind<ICloudAuthUserStream>(std::make_shared<Cloud>());
  player.Get<backend::AuthController>().Restart();
  player.WaitFor("the restart", [&] { return player.Game().SceneName() == "StartUp"; });
}

}  // namespace lorvane
