#include "desktop/system/cloud/local_cloud.h"

#include <gmock/gmock.h>

#include "desktop/system/cloud/local_token.h"
#include "engine/core/container.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/cloud/cloud_documents.h"
#include "support/engine/loop_test.h"
#include "support/engine/recorder.h"
#include "support/foundation/test_system.h"

namespace lorvane::desktop {
namespace {

using namespace platform;

CloudCredential Google(const std::string& account) {
  return {.ProviderId = std::string(GoogleProviderId), .IdToken = LocalToken{account}.Encode()};
}

class LocalCloud : public LoopTest {
 protected:
  LocalCloud() { Launch(); }

  void Launch() {
    root_.emplace();
    system.Install(*root_);
    LocalCloudInstaller(*root_);
    root_->Start();
  }
  ICloudAuth& Auth() { return root_->Resolve<ICloudAuth>(); }
  ICloudDocuments& Documents() { return root_->Resolve<ICloudDocuments>(); }
  DocumentPath SignIn(const std::string& account) {
    return {"saves", Await(Auth().SignInAsync(Google(account))).UserId};
  }

  TestSystem system;

 private:
  std::optional<Container> root_;
};

TEST_F(LocalCloud, TheUserChangesBeforeTheCallEndsAndLastsAcrossLaunches) {
  Task<CloudUser> signIn;
  Recorder doneAtEachChange(Auth().StateChanged().Skip(1).Select([&] { return signIn.IsDone(); }));
  signIn = Auth().SignInAsync(Google("Ada"));
  EXPECT_FALSE(Auth().CurrentUser());
  StepFrames();
  EXPECT_THAT(doneAtEachChange.Values, testing::ElementsAre(false));
  const CloudUser ada = signIn.Result();
  EXPECT_NE(ada.ProviderId, ada.ProviderData.at(0).ProviderId);

  Launch();
  EXPECT_EQ(Auth().CurrentUser(), ada);
  Auth().SignOut();
  Launch();
  EXPECT_FALSE(Auth().CurrentUser());
  EXPECT_EQ(SignIn("Ada").Id, ada.UserId);
  Await(Auth().DeleteUserAsync());
  Launch();
  EXPECT_FALSE(Auth().CurrentUser());
}

TEST_F(LocalCloud, RefusesAnotherAccountAnUnreadableTokenAndAWrongNonce) {
  SignIn("Ada");
  Await(Auth().ReauthenticateAsync(Google("Ada")));
  EXPECT_THROW(Await(Auth().ReauthenticateAsync(Google("Bob"))), CloudError);
  EXPECT_THROW(Await(Auth().SignInAsync({.ProviderId = "google", .IdToken = "?"})), CloudError);

  CloudCredential apple{.ProviderId = std::string(AppleProviderId),
                        .IdToken = LocalToken{"Ada", ToHex(system.Crypto.Sha256("right"))}.Encode(),
                        .RawNonce = "wrong"};
  EXPECT_THROW(Await(Auth().SignInAsync(apple)), CloudError);
  apple.RawNonce = "right";
  EXPECT_THROW(Await(Auth().ReauthenticateAsync(apple)), CloudError);
  EXPECT_EQ(Await(Auth().SignInAsync(apple)).DisplayName, "Ada");
}

TEST_F(LocalCloud, DocumentsMergeReplaceAndGoAway) {
  const DocumentPath path = SignIn("Ada");
  EXPECT_FALSE(Await(Documents().ReadAsync(path)));

  // Nobody waits for the first write, and it happens all the same.
  (void)Documents().WriteAsync(path, Json::Parse(R"({"big":[9007199254740993],"n":1})"),
                               DocumentWrite::Merge);
  Await(Documents().WriteAsync(path, Json::Parse(R"({"n":2})"), DocumentWrite::Merge));
  EXPECT_EQ(Await(Documents().ReadAsync(path))->Dump(), R"({"big":[9007199254740993],"n":2})");
  Await(Documents().WriteAsync(path, Json::Parse(R"({"n":3})"), DocumentWrite::Replace));
  EXPECT_EQ(Await(Documents().ReadAsync(path))->Dump(), R"({"n":3})");

  Await(Documents().DeleteAsync(path));
  Await(Documents().DeleteAsync(path));
  EXPECT_FALSE(Await(Documents().ReadAsync(path)));
}

TEST_F(LocalCloud, DocumentsStayWithTheirOwnerAndInsideTheirFolder) {
  const DocumentPath adas = SignIn("Ada");
  const DocumentPath bobs = SignIn("Bob");
  EXPECT_THROW(Await(Documents().ReadAsync(adas)), CloudError);
  Await(Documents().WriteAsync({"..", bobs.Id}, Json::Object{}, DocumentWrite::Replace));
  EXPECT_THAT(system.Files.List("cloud/%2e%2e"), testing::SizeIs(1));
}

TEST_F(LocalCloud, FaultsFailCancelOrHoldACall) {
  system.Faults.Set("cloud", "fail");
  EXPECT_THROW(SignIn("Ada"), CloudError);
  system.Faults.Set("cloud/sign-in", "cancel");
  EXPECT_THROW(SignIn("Ada"), OperationCanceled);

  system.Faults.Set("cloud/sign-in", "hang");
  system.Faults.Set("cloud", "off");
  auto held = Auth().SignInAsync(Google("Ada"));
  Advance(1s);
  EXPECT_FALSE(Auth().CurrentUser());
  system.Faults.Set("cloud/sign-in", "off");
  EXPECT_EQ(Await(std::move(held)).DisplayName, "Ada");
  EXPECT_THAT(system.Calls("cloud", "sign-in"), testing::SizeIs(3));
}

}  // namespace
}  // namespace lorvane::desktop
