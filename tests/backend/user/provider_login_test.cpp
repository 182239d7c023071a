/*
 * Checks which login request a launch sends, given the login type stored before it and what the
 * provider wrappers answer. The fakes stand in for Google and Apple, and tests change their fields
 * between launches to choose the outcome. LogInAfter runs the whole sequence and returns the
 * request paths, so one expected path proves both which login was used and that no other was
 * tried.
 */
#include <gmock/gmock.h>

#include "backend/user/authentication_network_service.h"
#include "backend/user/last_login.h"
#include "backend/user/login_service.h"
#include "backend/user/sign_in_wrappers.h"
#include "backend/user/user_delegate_manager.h"
#include "support/backend/backend_test.h"
#include "support/engine/recorder.h"

namespace lorvane::backend {
namespace {

using namespace testing;

// Only its legacy login can succeed.
struct FakeGoogle final : IGoogleSignInWrapper {
  using Response = GoogleSignInWrapperResponse;
  // The quick and full logins report the error codes below, so a test steers how far the login
  // gets by changing Quick and Full.
  Task<Response> QuickLoginAsync(CancellationToken) override {
    return CompletedTask(Response{.ErrorCode = Quick});
  }
  Task<Response> LoginAsync(CancellationToken) override { return CompletedTask(Response{.ErrorCode = Full}); }
  Task<Response> LegacyLoginAsync(CancellationToken) override {
    return CompletedTask(Response{.Success = true, .GoogleToken = "g"});
  }

  GoogleSignInError Quick = GoogleSignInError::NoCredential;
  GoogleSignInError Full = GoogleSignInError::Unknown;
};

struct FakeApple final : IAppleSignInWrapper {
  using Response = AppleSignInWrapperLoginResponse;
  Observable<std::string> CredentialsRevokedEvent() override { return Revoked; }
  Task<AppleSignInWrapperAuthorizeState> GetAuthorizationStateAsync(CancellationToken) override {
    return CompletedTask(AppleSignInWrapperAuthorizeState{Authorized});
  }
  Task<Response> QuickLoginAsync(CancellationToken) override { return CompletedTask(Response{}); }
  Task<Response> LoginAsync(CancellationToken) override {
    return CompletedTask(Response{.IsLoggedIn = true, .AppleToken = "a"});
  }
  // Throws so that a revoked credential can be shown to log the player out even when the
  // provider's own logout fails.
  void Logout() override { throw std::runtime_error("stuck"); }

  bool Authorized = false;
  Subject<std::string> Revoked;
};

class ProviderLoginTest : public BackendTest {
 protected:
  void Install(Container& root) override {
    root.BindReference<IGoogleSignInWrapper>(Google);
    root.BindReference<IAppleSignInWrapper>(Apple);
  }

  // The paths of a new launch's login.
  std::vector<std::string> LogInAfter(LoginType lastType) {
    // The type is stored before Launch, so the new launch finds it as the last login of an earlier
    // one.
    Get<LastLogin>().Set(lastType, LinkTypes::None);
    Launch();
    Await(Get<LoginService>().LoginIfNeededAsync({}));
    return TakePaths();
  }

  FakeGoogle Google;
  FakeApple Apple;
};

TEST_F(ProviderLoginTest, WhateverGoesWrongAtAProviderEndsInAGuestLogin) {
  Answer("/Login/GoogleLogin", R"({"uid":"u","ut":"t","s":1,"lt":5})");
  // With the default errors, NoCredential and then Unknown, the login falls through to the legacy
  // one, whose token is accepted. The "lt" of 5 is 4 + 1, two flags, and so gives two links.
  EXPECT_THAT(LogInAfter(LoginType::Google), ElementsAre("/Login/GoogleLogin"));
  EXPECT_EQ(Get<LastLogin>().Links(), LinkTypes::Google | LinkTypes::Facebook);

  // Without an error to react to, the legacy login isn't tried. It would have succeeded and sent a
  // Google request, so the guest path proves it was skipped.
  Google.Full = GoogleSignInError::None;
  EXPECT_THAT(LogInAfter(LoginType::Google), ElementsAre(LoginPath));
  Google = {};
  // A cancellation at the quick login ends the attempt at once, since the player has said no.
  Google.Quick = GoogleSignInError::Cancelled;
  EXPECT_THAT(LogInAfter(LoginType::Google), ElementsAre(LoginPath));
  EXPECT_TRUE(Log.Contains("[TryGoogleLoginAsync] Exception=Error received: message=, code=Cancelled"));

  // Neither type can log in here, and the stored type is replaced by Guest as well.
  for (const LoginType unusable : {LoginType::Facebook, LoginType{7}}) {
    EXPECT_THAT(LogInAfter(unusable), ElementsAre(LoginPath));
    EXPECT_EQ(Get<LastLogin>().Type(), LoginType::Guest);
  }
}

TEST_F(ProviderLoginTest, ARefusedTokenIsNoLogin) {
  auto& authentication = Get<AuthenticationNetworkService>();
  Recorder logins(authentication.UserAuthenticatedEvent());
  // The answer holds a user id and a token, but the status 2 overrules them: no event is raised
  // and no token is kept.
  Answer("/Login/FacebookLogin", R"({"uid":"u","ut":"t","s":2})");

  EXPECT_EQ(Await(authentication.ProviderLoginAsync(LoginType::Facebook, "game", "f", {})).Status,
            LoginStatus::InvalidToken);

  EXPECT_EQ(TakeRequests().at(0).Body, R"({"gid":"game","ft":"f","did":"device"})");
  EXPECT_THAT(logins.Values, IsEmpty());
  EXPECT_THROW(authentication.GetUserToken(), UserNotAuthenticatedException);
}

TEST_F(ProviderLoginTest, AnAppleAccountUsesItsStoredTokenUntilItIsRevoked) {
  Answer("/Login/AppleLogin", R"({"uid":"u","ut":"t","s":1,"lt":2})");
  Answer("/Login/QuickLogin", R"({"uid":"u","s":1})");
  EXPECT_THAT(LogInAfter(LoginType::Apple), ElementsAre("/Login/AppleLogin"));
  // Once Apple confirms the authorization, the stored token is enough. The quick login's answer
  // carries no "ut" of its own.
  Apple.Authorized = true;
  EXPECT_THAT(LogInAfter(LoginType::Apple), ElementsAre("/Login/QuickLogin"));

  Apple.Revoked.OnNext("revoked");
  EXPECT_FALSE(Get<LoginService>().GetUserAuthenticationStatus().IsLoggedIn);
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("result=revoked, exception=stuck")));
}

TEST_F(ProviderLoginTest, ATokenWithALifetimeAllowsAQuickLoginUntilItEnds) {
  // Set before LogIn, because the lifetime has to be known when the token is stored.
  Get<UserDelegateManager>().UserTokenCacheLifetime = 1h;
  LogIn();
  Skip(59min);
  EXPECT_THAT(LogInAfter(LoginType::Guest), ElementsAre("/Login/QuickLogin"));
  // Now exactly one hour has passed, and the token is no longer accepted. The quick login a minute
  // earlier hasn't extended it.
  Skip(1min);
  EXPECT_THAT(LogInAfter(LoginType::Guest), ElementsAre(LoginPath));
}

}  // namespace
}  // namespace lorvane::backend
