/*
 * Tests signing in through three providers and deleting an account, with faults set on single
 * steps to stop the flow at a chosen point. PlaySignedIn builds the full state a deletion has to
 * clear: local files, cloud documents and the login marker. The tests then check which of these
 * are left, whether the profile can still be saved and whether the player is still signed in.
 */
#include "backend/sign_in/auth_controller.h"

#include <gmock/gmock.h>

#include "backend/cloud_save/cloud_save_controller.h"
#include "backend/sign_in/login_marker.h"
#include "foundation/scene_loading/scene_loader_stream.h"
#include "platform/cloud/cloud_auth.h"
#include "support/backend/account_test.h"
#include "support/engine/recorder.h"

namespace lorvane::backend {
namespace {

using namespace testing;
using enum SignInProvider;

class AuthControllerTest : public AccountTest {
 protected:
  AuthController& Auth() { return Get<AuthController>(); }
  bool IsSignedIn() { return Get<platform::ICloudAuth>().CurrentUser().has_value(); }
  // True if either file exists, so a false result proves that both are gone, while a true one
  // proves only that one is left.
  bool HasFiles() {
    return System.Files.Exists("user-defaults.json") || System.Files.Exists("user-connected.json");
  }

  // With both files, all three documents and the marker.
  platform::CloudUser PlaySignedIn(SignInProvider provider) {
    const auto user = Await(Auth().AskSignIn(provider));
    LoadScene(true);
    // The marker takes the user returned by AskSignIn, so the sign-in has to come first.
    Get<LoginMarker>().Save(user);
    Profile->FlushImmediate();
    auto& cloud = Get<CloudSaveController>();
    Await(WhenAll(cloud.SetDataAsync(user, *Profile), cloud.BackupAsync(user, Profile),
                  cloud.BackupOverrideDataAsync(user, *Profile)));
    return user;
  }
};

TEST_F(AuthControllerTest, ARefusalLeavesThePlayerSignedOut) {
  // Each row breaks one step. The "cloud/sign-in" rows fail after the provider itself has
  // accepted, and must leave the player signed out just the same.
  const struct {
    SignInProvider Provider;
    const char* Target;
    const char* Mode;
    const char* Error;  // Null for a cancellation.
  } cases[] = {{Google, "sign-in/google", "fail", "Google failed with code 7, desc "},
               {Apple, "sign-in/apple", "fail", "Apple failed with code 0, desc "},
               {Apple, "sign-in/apple", "no-credential", "No credential received"},
               {Apple, "sign-in/apple", "unavailable", "not supported"},
               {Facebook, "sign-in/facebook", "fail", "cannot be reached"},
               {Facebook, "sign-in/facebook", "cancel", nullptr},
               {Facebook, "sign-in/facebook", "no-credential", nullptr},
               {Google, "cloud/sign-in", "fail", "cannot be reached"},
               {Google, "cloud/sign-in", "cancel", nullptr}};
  for (const auto& [provider, target, mode, error] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", target, mode));
    System.Faults.Set(target, mode);
    // Wrapped in a lambda because ThrowsMessage has to call the code itself to catch what it
    // throws.
    const auto signIn = [&] { Await(Auth().AskSignIn(provider)); };
    if (error) {
      EXPECT_THAT(signIn, ThrowsMessage<std::runtime_error>(HasSubstr(error)));
    } else {
      EXPECT_THROW(signIn(), OperationCanceled);
    }
    EXPECT_FALSE(IsSignedIn());
    System.Faults.Set(target, "off");
  }
  Log.TakeErrors();
}

TEST_F(AuthControllerTest, DeletionRemovesEverythingThoughTheGameKeepsSaving) {
  for (const auto& [provider, id] : {std::pair{Google, "google"}, {Apple, "apple"}, {Facebook, "facebook"}}) {
    SCOPED_TRACE(id);
    const auto user = PlaySignedIn(provider);
    EXPECT_EQ(Get<LoginMarker>().ProviderId(), id);
    // Both savers write on every late update, during the deletion and in the two frames after it.
    // If deletion left the profile saving, a file or document would be back by the time of the
    // checks.
    const auto cloudSaves = Get<CloudSaveController>().SaveUserData(EveryLateUpdate(), Profile).Subscribe();
    const auto fileSaves = EveryLateUpdate().Subscribe([&] { Profile->FlushImmediate(); });

    Await(Auth().DeleteAccount());
    StepFrames(2);

    EXPECT_FALSE(IsSignedIn());
    EXPECT_FALSE(HasFiles());
    EXPECT_FALSE(Document("save-states", user));
    EXPECT_FALSE(Document("save-states-backup", user));
    // The override backup is the one document that outlives the deletion.
    EXPECT_TRUE(Document("save-states-override-backup", user));
    EXPECT_EQ(Get<LoginMarker>().CloudUserId(), "");
  }
  // Counted over all three rounds: just one of the three deletions revokes anything at the
  // provider.
  EXPECT_THAT(System.Calls("sign-in", "revoke"), SizeIs(1));
}

TEST_F(AuthControllerTest, ADeletionThatStopsEarlyLeavesTheProfileSaving) {
  const auto user = PlaySignedIn(Google);
  // The rounds share one account, so each failure has to leave the documents, the files and the
  // session whole for the next round.
  for (const char* step : {"sign-in/google", "cloud/reauthenticate", "cloud/delete"}) {
    SCOPED_TRACE(step);
    System.Faults.Set(step, "fail");
    EXPECT_THROW(Await(Auth().DeleteAccount()), std::runtime_error);
    StepFrames();
    System.Faults.Set(step, "off");
    EXPECT_TRUE(Document("save-states", user));
    EXPECT_TRUE(HasFiles() && IsSignedIn());
    EXPECT_TRUE(Profile->FlushImmediate());
  }
  Log.TakeErrors();
}

TEST_F(AuthControllerTest, ACancellationAfterTheFilesAreGoneRestartsTheGame) {
  PlaySignedIn(Google);
  // Recording starts after PlaySignedIn, which loads a scene itself, so that the load of scene 0
  // can be put down to the deletion.
  Recorder loads(Get<ISceneLoaderStream>().Select(&SceneData::idx));
  // This step comes late, when the local files are already gone. The game can't go on with such a
  // profile, so the cancellation is logged, still thrown, and followed by a restart.
  System.Faults.Set("cloud/delete-user", "cancel");

  EXPECT_THROW(Await(Auth().DeleteAccount()), OperationCanceled);

  EXPECT_THAT(Log.TakeErrors(), ElementsAre("DeleteAccount was canceled."));
  EXPECT_THAT(loads.Values, ElementsAre(0));
}

TEST_F(AuthControllerTest, AGuestsDeletionLeavesTheCloudAlone) {
  EXPECT_EQ(Get<LoginMarker>().LastMethod(), -1);
  const auto user = PlaySignedIn(Google);
  LoadScene(false);
  // Saving no user changes the last method from -1 to 0 but keeps the cloud user's id of the
  // earlier sign-in. Only the deletion below clears that id.
  Get<LoginMarker>().Save(std::nullopt);
  EXPECT_EQ(Get<LoginMarker>().LastMethod(), 0);
  EXPECT_EQ(Get<LoginMarker>().CloudUserId(), user.UserId);

  Await(Auth().DeleteAccount());

  // After the deletion the profile refuses to write, which keeps the files from coming back. The
  // cloud document stays because the player was a guest at that moment.
  EXPECT_FALSE(Profile->FlushImmediate());
  EXPECT_FALSE(HasFiles());
  EXPECT_EQ(Get<LoginMarker>().CloudUserId(), "");
  EXPECT_TRUE(Document("save-states", user));
}

}  // namespace
}  // namespace lorvane::backend
