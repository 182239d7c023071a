/*
 * Tests the player's own identity and profile and the cached profiles of others. Calls that need a
 * user log in on demand, callers share a login that is already running, and failures come back as
 * error values instead of exceptions. The token is kept in an encrypted file across launches,
 * while other players' profiles are cached for three hours. Most tests check the requests as well
 * as the results, since a needless request is what the caches and the shared login are there to
 * prevent.
 */
#include "backend/user/user_service.h"

#include <gmock/gmock.h>

#include "backend/user/authentication_network_service.h"
#include "backend/user/login_service.h"
#include "backend/user/user_delegate_manager.h"
#include "backend/user/user_network_service.h"
#include "support/backend/backend_test.h"
#include "support/engine/recorder.h"

namespace lorvane::backend {
namespace {

using namespace testing;

constexpr const char* TokenFile = "vantor-cache/prod/user-token-info.json";
constexpr const char* ProfilePath = "/UserProfile/GetUserInfo";

class UserServiceTest : public BackendTest {
 protected:
  IUserService& Users() { return Get<IUserService>(); }
  AuthenticationNetworkService& Authentication() { return Get<AuthenticationNetworkService>(); }

  // The names come in the order the service returns the users, which isn't always the order of the
  // ids.
  std::vector<std::string> NamesOf(std::vector<std::string> ids) {
    std::vector<std::string> names;
    for (const UserInfo& user : Await(Get<UserNetworkService>().GetUsersInfoAsync("game", ids, {}))) {
      names.push_back(user.Name);
    }
    return names;
  }
};

TEST_F(UserServiceTest, CallersInOneFrameShareOneGuestLogin) {
  // Isn't awaited, so the second call starts while this login is still running and joins it. Once
  // the second is done the first has its result too.
  auto first = Users().GetUserIdAsync({});
  const auto second = Await(Users().GetUserIdAsync({}));

  EXPECT_EQ(first.Result().Value(), second.Value());
  const auto requests = TakeRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Target, "/User/Login?tag_game_id=game");
  EXPECT_EQ(requests[0].Body, R"({"gid":"game","ugid":"device","did":"device"})");
  EXPECT_EQ(requests[0].Header("gameservices-user-version"), "3.0.0-preview1");
  EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
  // A first login has no token to send yet.
  EXPECT_EQ(requests[0].Header("Vantor-UserToken"), "");
}

TEST_F(UserServiceTest, TheTokenIsKeptEncryptedAndTheNextLaunchIsTheSamePlayer) {
  const std::string userId = LogIn();
  const std::string token = Authentication().GetUserToken();
  EXPECT_THAT(System.Files.Read(TokenFile), Not(HasSubstr(token)));

  Launch();
  // The token is read back from the file, but the user id is known only after a login in this
  // launch. That login names the same device, so the player stays the same.
  EXPECT_EQ(Authentication().GetUserToken(), token);
  EXPECT_THROW(Authentication().GetUserId(), UserNotAuthenticatedException);
  EXPECT_EQ(Await(Users().GetUserIdAsync({})).Value(), userId);
  EXPECT_THAT(TakePaths(), ElementsAre(LoginPath));

  PlayAs("another profile");
  EXPECT_NE(LogIn(), userId);
}

TEST_F(UserServiceTest, AFailedLoginIsAnErrorValueAndTheNextOneWorks) {
  Recorder statuses(Get<ILoginService>().UserAuthenticationStatusEvent());
  // Only a 503 gives 998, and the other failures give 999. A log line comes from the failed
  // transfers alone, while an answer that arrives but can't be used logs nothing.
  const struct {
    const char* Fault;
    int Code;
    std::size_t LoggedLines;
  } cases[] = {{"503", 998, 1},   {"500", 999, 1},      {"silent", 999, 1},
               {"empty", 999, 0}, {"nonsense", 999, 0}, {"envelope-3", 999, 0}};
  for (const auto& [fault, code, loggedLines] : cases) {
    SCOPED_TRACE(fault);
    Break(LoginPath, fault);
    EXPECT_EQ(CodeOf(Await(Users().GetUserIdAsync({}))), code);
    EXPECT_THAT(Log.TakeErrors(), AllOf(SizeIs(loggedLines), Each(StartsWith("[COMMON_NET_HTTP] "))));
    // Take empties the recorder, so each round proves that its failed login reported exactly one
    // status.
    EXPECT_THAT(statuses.Take(), ElementsAre(Field(&UserAuthenticationStatus::IsLoggedIn, false)));
  }
  // Relies on "envelope-3" being the last case, because its fault is still in place here and
  // supplies the status 3 in the message.
  EXPECT_EQ(
      Await(Users().GetUserIdAsync({})).Error().ToString(),
      "Error: InnerException (999), InnerException: Received error from server. Status: UserNotFound (3)");

  Break(LoginPath, "");
  // The transfer works again, but a user id or token that is missing or of the wrong type still
  // makes the login fail.
  for (const char* incomplete : {R"({"uid":"a"})", R"({"ut":"t"})", R"({"uid":7,"ut":"t"})", "[]"}) {
    Answer(LoginPath, incomplete);
    EXPECT_EQ(CodeOf(Await(Users().GetUserIdAsync({}))), 999) << incomplete;
  }
  EXPECT_FALSE(System.Files.Exists(TokenFile));

  StopAnswering(LoginPath);
  EXPECT_EQ(CodeOf(Await(Users().GetUserIdAsync({}))), 0);
}

TEST_F(UserServiceTest, AWaiterWhoGivesUpLeavesTheRunningLoginAlone) {
  Recorder statuses(Get<ILoginService>().UserAuthenticationStatusEvent());
  const CancellationSource leave;
  auto running = Users().GetUserIdAsync({});
  auto waiter = Users().GetUserIdAsync(leave.Token());
  leave.Cancel();

  // The waiter has its result right after Cancel, before any further waiting. The login itself
  // goes on, as the single request and the single "logged in" status show.
  EXPECT_TRUE(IsCancellation(waiter.Result().Error().InnerException));
  EXPECT_EQ(CodeOf(Await(Users().GetUserIdAsync({}))), 0);
  EXPECT_THAT(TakePaths(), ElementsAre(LoginPath));
  EXPECT_THAT(statuses.Values, ElementsAre(Field(&UserAuthenticationStatus::IsLoggedIn, true)));
}

TEST_F(UserServiceTest, ALoginDestroyedWithItsSceneNeitherBlocksNorKeepsTheOldPlayer) {
  const std::string oldPlayer = LogIn();
  PlayAs("new profile");
  // Starts a login and drops its task. The LogIn below must neither wait for it forever nor return
  // the player from before PlayAs.
  static_cast<void>(Users().GetUserIdAsync({}));

  EXPECT_NE(LogIn(), oldPlayer);
}

TEST_F(UserServiceTest, AChangeShowsAtOnceAndARefusalLeavesTheCache) {
  const std::string userId = LogIn();
  // A player who has set no name is shown by id.
  EXPECT_EQ(Await(Users().GetUserNameAsync({})).Value(), userId);
  EXPECT_EQ(CodeOf(Await(Users().SetUserNameAsync("Marta", {}))), 0);
  EXPECT_EQ(CodeOf(Await(Users().SetUserPictureIdAsync("fox", {}))), 0);
  TakeRequests();

  EXPECT_EQ(Await(Users().SetUserNameAsync("M", {})).Error().ToString(),
            "Error: Error, ShortnameIsTooShort (34), InnerException: ");
  Answer("/UserProfile/SetUserPicture", R"({"s":22})");
  // Status 22 reaches the caller as 18. The name and picture read afterwards are the last accepted
  // ones, and they come from the cache without a profile request.
  EXPECT_EQ(CodeOf(Await(Users().SetUserPictureIdAsync("owl", {}))), 18);
  EXPECT_EQ(Await(Users().GetUserNameAsync({})).Value(), "Marta");
  EXPECT_EQ(Await(Users().GetProfilePictureIdAsync({})).Value(), "fox");
  EXPECT_THAT(TakePaths(), Not(Contains(ProfilePath)));
}

TEST_F(UserServiceTest, AnAcceptedChangeSucceedsThoughTheProfileCannotBeRead) {
  Answer(ProfilePath, R"({"u":{"uid":"","n":"nobody"}})");
  EXPECT_EQ(CodeOf(Await(Users().GetUserNameAsync({}))), 999);

  // The server accepts the new name but the profile can't be read afterwards. The change itself
  // counts, so the result is 0.
  AnswerRaw(ProfilePath, "");
  EXPECT_EQ(CodeOf(Await(Users().SetUserNameAsync("Marta", {}))), 0);
}

TEST_F(UserServiceTest, OtherPlayersAreAskedForOnceInThreeHours) {
  Seed(
      R"({"players": [{"id": "a", "name": "Ada"}, {"id": "b", "name": "Ben"}, {"id": "c", "name": "Cleo"}]})");
  EXPECT_THAT(NamesOf({}), IsEmpty());
  EXPECT_THAT(NamesOf({"b"}), ElementsAre("Ben"));
  // Only the ids not yet cached are sent, each once. The cached "Ben" comes first, the fetched
  // names follow, and the unknown id yields no row.
  EXPECT_THAT(NamesOf({"a", "b", "a", "b", "c", "unknown"}), ElementsAre("Ben", "Ada", "Cleo"));
  EXPECT_THAT(TakeRequests(),
              ElementsAre(_, Field(&server::Request::Body, R"({"uids":["a","c","unknown"]})")));

  Launch();
  Skip(3h);
  // At exactly three hours the cache still holds, even after a new launch, and one millisecond
  // more ends it. When every id is cached, repeated ids give repeated names.
  EXPECT_THAT(NamesOf({"a", "a"}), ElementsAre("Ada", "Ada"));
  EXPECT_THAT(TakePaths(), IsEmpty());
  Skip(1ms);
  EXPECT_THAT(NamesOf({"a"}), ElementsAre("Ada"));
  EXPECT_THAT(TakePaths(), SizeIs(1));
}

TEST_F(UserServiceTest, EmptyNamesAndOtherPlayersFlaggedNamesAreReplaced) {
  auto& hooks = Get<UserDelegateManager>();
  hooks.GetUserDisplayNameIfEmptyFunc = [] { return CompletedTask<std::string>("empty"); };
  // An empty name is replaced before the flag is looked at. A flagged name is still shown to its
  // owner, while others see the id, as no hook for flagged names is set here.
  const std::pair<UserInfo, const char*> cases[] = {{{"you", "Ada", "", false}, "Ada"},
                                                    {{"you", "", "", true}, "empty"},
                                                    {{"me", "Rude", "", true}, "Rude"},
                                                    {{"you", "Rude", "", true}, "you"}};
  for (const auto& [user, shown] : cases) EXPECT_EQ(Await(hooks.GetUserName("me", user, {})), shown);
}

}  // namespace
}  // namespace lorvane::backend
