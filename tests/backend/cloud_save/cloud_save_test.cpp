/*
 * Runs the cloud save controller against the fake cloud of the account fixture. Writes, their
 * faults and the stored documents are checked through the recorded calls, since a skipped write
 * shows up as nothing but a missing call.
 */
#include <gmock/gmock.h>

#include "backend/cloud_save/cloud_save_controller.h"
#include "backend/sign_in/auth_controller.h"
#include "engine/core/subject.h"
#include "support/backend/account_test.h"
#include "support/engine/recorder.h"

namespace lorvane::backend {
namespace {

using namespace testing;

class CloudSaveTest : public AccountTest {
 protected:
  CloudSaveController& Cloud() { return Get<CloudSaveController>(); }
  platform::CloudUser SignIn() { return Await(Get<AuthController>().AskSignIn(SignInProvider::Google)); }
};

TEST_F(CloudSaveTest, AWriteMergesUnlessItIsToldToReplace) {
  const auto user = SignIn();
  EXPECT_FALSE(Await(Cloud().GetDataAsync(user, {})));
  Profile->SetValue("extra", true);
  Await(Cloud().SetDataAsync(user, *Profile));

  // The key is gone locally but survives in the cloud, because a merge does not delete. Replacing
  // then makes both sides equal.
  Profile->RemoveKey("extra");
  Await(Cloud().SetDataAsync(user, *Profile));
  EXPECT_TRUE(Await(Cloud().GetDataAsync(user, {})).value().Contains("extra"));

  Await(Cloud().SetDataAsync(user, *Profile, platform::DocumentWrite::Replace));
  EXPECT_EQ(Await(Cloud().GetTestDataAsync(user, {})), Profile->Values());

  // Without a user nothing is sent, so the count stays at the three writes above.
  Await(Cloud().SetDataAsync(std::nullopt, *Profile));
  EXPECT_THAT(System.Calls("cloud", "write"), SizeIs(3));
}

TEST_F(CloudSaveTest, TheBackupIsWrittenOnceAndTriedAgainAfterAFailure) {
  const auto user = SignIn();
  System.Faults.Set("cloud/write", "fail");
  Await(Cloud().BackupAsync(user, Profile));
  EXPECT_THAT(Log.TakeErrors(), ElementsAre("[CloudSaveController] Cannot backup login data", _));
  EXPECT_FALSE(Profile->IsBackupMarked());

  System.Faults.Set("cloud/write", "off");
  Await(Cloud().BackupAsync(user, Profile));
  Await(Cloud().BackupAsync(user, Profile));
  EXPECT_TRUE(Document("save-states-backup", user));
  // The failed attempt and the one that worked make two; the third request finds the backup marked
  // and sends nothing.
  EXPECT_THAT(System.Calls("cloud", "write"), SizeIs(2));
}

TEST_F(CloudSaveTest, OnlyTheSignedInPlayersProfileFollowsItsSignals) {
  const Subject<Unit> signal;
  Recorder saved(Cloud().SaveUserData(signal, Profile));
  signal.OnNext();
  const auto user = SignIn();
  signal.OnNext();
  // One refusal for having no user, and one because the profile is not yet marked as connected.
  EXPECT_THAT(saved.Take(), ElementsAre(false, false));

  Profile->SetConnected(true);
  signal.OnNext();
  Profile->SetAccountBalance(77);
  signal.OnNext();
  // Changed after the signal but before the write has run: the cloud must get the 77 that held
  // when the signal came. The two signals end in a single save.
  Profile->SetAccountBalance(1);
  StepFrames(2);
  EXPECT_THAT(saved.Take(), ElementsAre(true));
  EXPECT_EQ(Document("save-states", user).value()[data::UserData::CoinsKey], 77);

  System.Faults.Set("cloud/write", "fail");
  signal.OnNext();
  StepFrames(2);
  // A failed write ends the stream with an error instead of yielding false.
  EXPECT_TRUE(saved.Error);
  EXPECT_THAT(Log.TakeErrors(), SizeIs(2));
}

}  // namespace
}  // namespace lorvane::backend
