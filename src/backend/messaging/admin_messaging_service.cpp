/*
 * Fetches support messages over HTTP and marks them as received. Both operations first pass the
 * gate, then read the game id, which goes into the request's tag and its fields, and then call the
 * server through the shared client. Whatever is thrown on the way, the gate's refusals included,
 * is turned into a failure result by the catch block. A flag remembers that nothing was left to
 * fetch and spares later calls the server.
 */
#include "backend/messaging/admin_messaging_service.h"

#include "backend/service/make_from.h"
#include "backend/service/service_gate.h"
#include "backend/user/authentication_network_service.h"
#include "backend/user/init_network_service.h"
#include "backend/user/user_delegate_manager.h"

namespace lorvane::backend {

namespace {

enum class UserAdminMessageUpdateStatus { Ok = 1, Ko = 2 };

struct GetMessagesResponse {
  std::vector<UserAdminMessage> Messages;

  void Map(Wire& wire) { wire("m", Messages); }
};

class AdminMessagingService final : public IAdminMessagingService {
 public:
  // The session service and the hooks are kept by reference, so both must outlive this object.
  AdminMessagingService(HttpService& http, const Endpoints& endpoints,
                        AuthenticationNetworkService& authentication, IInternalLoginService& login,
                        InitNetworkService& init, const UserDelegateManager& hooks)
      : client_(http, {.EndpointBaseUrl = endpoints.User,
                       .VersionHeader = {{"gameservices-messaging-admin-version", "1.0.0-preview1"}},
                       .UserToken = authentication.TokenSource()}),
        gate_(login),
        init_(init),
        hooks_(hooks) {}

  Task<MessagesResult> GetMessagesAsync(CancellationToken token) override try {
    co_await gate_.Pass(token);
    const std::string gameId = hooks_.GetGameIdFunc();
    // The flag is tested first, so once it is set neither the session nor the message request is
    // started.
    if (!noMoreMessages_ && co_await init_.InitSessionAsync(gameId, token)) {
      const auto response = co_await client_.Call<GetMessagesResponse>(
          "/AdminMessage/GetMessages", GetGameIdTag(gameId), {{"gid", gameId}}, token);
      if (!response.Messages.empty()) co_return Success(response.Messages);
    }
    // Reached when the flag was already set, when no session came about, or when the answer was
    // empty. An exception skips this line, so after a network error the next call asks the server
    // again.
    noMoreMessages_ = true;
    co_return Failure(GetMessagesError::NoMessages);
  } catch (...) {
    co_return CaughtFailure();
  }

  Task<MarkResult> MarkAsReceivedAsync(std::vector<std::int64_t> messageIds, CancellationToken token) override
      try {
    co_await gate_.Pass(token);
    const std::string gameId = hooks_.GetGameIdFunc();
    const auto response = co_await client_.Call<StatusResponse<UserAdminMessageUpdateStatus>>(
        "/AdminMessage/MarkAsReceived", GetGameIdTag(gameId), {{"gid", gameId}, {"ids", ToJson(messageIds)}},
        token);
    // Ko is the server's own refusal and carries no inner exception. A status outside the
    // enumeration is thrown, caught just below and returned with the exception attached.
    switch (response.Status) {
      case UserAdminMessageUpdateStatus::Ok: co_return Success();
      case UserAdminMessageUpdateStatus::Ko: co_return Failure(MarkAsReceivedError::Error);
      default: throw UnknownStatus(response.Status);
    }
  } catch (...) {
    co_return CaughtFailure();
  }

 private:
  ServiceClient client_;
  ServiceGate gate_;
  InitNetworkService& init_;
  const UserDelegateManager& hooks_;
  bool noMoreMessages_ = false;
};

}  // namespace

// The class lives in an unnamed namespace, so other files can reach it only through the interface
// bound here.
void AdminMessagingServiceInstaller(Container& container) {
  container.BindFactory<AdminMessagingService, IAdminMessagingService>(
      MakeFrom<AdminMessagingService, HttpService, Endpoints, AuthenticationNetworkService,
               IInternalLoginService, InitNetworkService, UserDelegateManager>);
}

}  // namespace lorvane::backend
