/*
 * Checks how admin messages are fetched and marked as received, mostly by the exact requests that
 * reach the server. The first fetch also logs in and opens a session, and later fetches reuse
 * both.
 */
#include "backend/messaging/admin_messaging_service.h"

#include <gmock/gmock.h>

#include "support/backend/backend_test.h"

namespace lorvane::backend {
namespace {

using namespace testing;

constexpr const char* SessionPath = "/User/InitSession";
constexpr const char* MessagesPath = "/AdminMessage/GetMessages";
constexpr const char* MarkPath = "/AdminMessage/MarkAsReceived";

class AdminMessagingTest : public BackendTest {
 protected:
  auto Fetch() { return Await(Get<IAdminMessagingService>().GetMessagesAsync({})); }
  int Mark(std::int64_t id) {
    return CodeOf(Await(Get<IAdminMessagingService>().MarkAsReceivedAsync({id}, {})));
  }
};

TEST_F(AdminMessagingTest, AMessageComesUntilItIsMarkedAndThenTheServerIsLeftAlone) {
  Seed(R"({"messages": [{"type": "Coins", "data": "150", "text": "A gift"}]})");
  Break(MessagesPath, "503");
  EXPECT_EQ(CodeOf(Fetch()), 998);
  EXPECT_THAT(Log.TakeErrors(), SizeIs(1));
  EXPECT_THAT(TakePaths(), ElementsAre(LoginPath, SessionPath, MessagesPath));

  Break(MessagesPath, "");
  const auto messages = Fetch().Value();
  ASSERT_THAT(messages, ElementsAre(FieldsAre(_, "Coins", "150", "A gift")));
  EXPECT_EQ(Mark(messages[0].Id), 0);
  // This fetch asks the server and finds nothing left. The next gives the same code 1 without a
  // request, so three paths cover four calls.
  EXPECT_EQ(CodeOf(Fetch()), 1);
  EXPECT_EQ(CodeOf(Fetch()), 1);
  EXPECT_THAT(TakePaths(), ElementsAre(MessagesPath, MarkPath, MessagesPath));
}

TEST_F(AdminMessagingTest, WithNothingWaitingOnlyTheSessionIsOpened) {
  EXPECT_EQ(CodeOf(Fetch()), 1);
  EXPECT_THAT(TakePaths(), ElementsAre(LoginPath, SessionPath));
}

TEST_F(AdminMessagingTest, ARefusedMarkingIsAnError) {
  LogIn();
  Answer(MarkPath, R"({"s":2})");
  // The id is 2^53 + 1, which a double can't hold, so the body shows that ids stay whole integers
  // all the way.
  EXPECT_EQ(Mark(9007199254740993), 2);
  const server::Request request = TakeRequests().at(0);
  EXPECT_EQ(request.Body, R"({"gid":"game","ids":[9007199254740993]})");
  EXPECT_EQ(request.Header("gameservices-messaging-admin-version"), "1.0.0-preview1");

  // Status 2 is passed on as it is, while 3 ends as the general code 999.
  Answer(MarkPath, R"({"s":3})");
  EXPECT_EQ(Mark(1), 999);
}

}  // namespace
}  // namespace lorvane::backend
