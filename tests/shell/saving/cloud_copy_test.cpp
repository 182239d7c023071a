/*
 * Checks when a copy to the cloud counts as finished: after the write for a signed-in player, and
 * at once while the sign-in check hangs. The fixture starts a container with the local cloud and
 * the save controller, and the tests step the frames themselves, so a Recorder can tell an
 * immediate end from a later one.
 */
#include "shell/saving/cloud_copy.h"

#include <gmock/gmock.h>

#include "backend/cloud_save/cloud_save_controller.h"
#include "desktop/system/cloud/local_cloud.h"
#include "desktop/system/cloud/local_token.h"
#include "engine/core/container.h"
#include "foundation/binding.h"
#include "foundation/cloud/cloud_streams.h"
#include "platform/cloud/cloud_auth.h"
#include "support/data/test_profile.h"
#include "support/engine/loop_test.h"
#include "support/engine/recorder.h"

namespace lorvane::shell {
namespace {

using testing::SizeIs;

class CloudCopy : public LoopTest {
 protected:
  void SetUp() override {
    profile->SetConnected(true);
    profile.System.Install(root);
    desktop::LocalCloudInstaller(root);
    CloudStreamsInstaller(root);
    BindController<backend::CloudSaveController>(root);
    root.Start();
  }

  Observable<Unit> Copy() {
    return CopyToCloud(root.Resolve<backend::CloudSaveController>(), profile.Shared());
  }
  std::size_t Writes() const { return profile.System.Calls("cloud", "write").size(); }

  // Declared before root and so destroyed after it, as root is installed from this profile's
  // system.
  TestProfile profile;
  Container root;
};

TEST_F(CloudCopy, IsOverOnceTheDocumentIsWritten) {
  StepFrames();
  Await(root.Resolve<platform::ICloudAuth>().SignInAsync(
      {.ProviderId = "google", .IdToken = desktop::LocalToken{"Ada"}.Encode()}));
  Recorder copied(Copy());
  EXPECT_EQ(copied.Count(), 0);
  StepFrames(2);
  EXPECT_EQ(copied.Count(), 1);
  EXPECT_EQ(Writes(), 1);
}

// A language change waits for the copy before it restarts the game.
TEST_F(CloudCopy, IsOverAtOnceWhileTheCloudHasNotSaidWhoIsSignedIn) {
  // Set before the first frame is stepped, so the check has no chance to answer first.
  profile.System.Faults.Set("cloud/check", "hang");
  StepFrames();
  Recorder copied(Copy());
  EXPECT_EQ(copied.Count(), 1);
  // Further frames show that no write follows late.
  StepFrames(2);
  EXPECT_EQ(Writes(), 0);
}

}  // namespace
}  // namespace lorvane::shell
