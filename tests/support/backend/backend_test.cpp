/*
 * Connects the service clients to a server inside the test through a real HTTP listener. A request
 * goes through transport_ to listener_ and on to Handle, which records it and answers from
 * answers_ or else from Server. The recorded requests and the set answers are shared with the
 * listener, so mutex_ guards both. Launch replaces Root alone, so the files and the server's data
 * outlast a restart of the game.
 */
#include "support/backend/backend_test.h"

#include "backend/backend_installer.h"
#include "backend/user/user_delegate_manager.h"
#include "backend/user/user_service.h"
#include "backend/wire/endpoints.h"
#include "foundation/io/io_service.h"
#include "platform/device_id.h"

namespace lorvane::backend {

// The transport's time limit depends on the address: none for a path broken as "silent", so its
// timeout comes without a wait, and 60 seconds for others, so a slow machine does not cause one.
BackendTest::BackendTest()
    : Server(":memory:", [this] { return serverTime_.load(); }),
      listener_([this](const server::Request& request) { return Handle(request); }, {}),
      transport_([this](std::string_view url) -> Seconds {
        const auto isAskedFor = [&](const std::string& path) { return url.find(path) != url.npos; };
        return std::ranges::any_of(silentPaths_, isAskedFor) ? 0s : 60s;
      }) {
  System.Time.SetNow({2026, 3, 6, 10, 0, 0});
  System.Settings = System.Settings.With("application_id", "game");
  // Advances nothing, but copies the device's time to the server's clock, which has not been set
  // until now.
  Skip(0s);
}

void BackendTest::TearDown() {
  LoopTest::TearDown();
  Root.reset();
}

void BackendTest::Launch() {
  // The old game ends before the new one opens the same files.
  Root.reset();
  Root = std::make_unique<Container>();
  System.Install(*Root);
  IoInstaller(*Root);
  // Bound by reference, as the transport belongs to the fixture and serves every launch.
  Root->BindReference<platform::IHttpTransport>(transport_);
  Root->BindValue(Endpoints{.User = Url(), .Leaderboard = Url()});
  Root->BindValue(platform::DeviceId{"device"});
  ServiceClientsInstaller(*Root);
  Install(*Root);
  Root->Start();
}

void BackendTest::PlayAs(const std::string& userGameId) {
  Get<UserDelegateManager>().GetUserGameIdFunc = [userGameId] { return userGameId; };
}

std::string BackendTest::LogIn() {
  const auto userId = Await(Get<IUserService>().GetUserIdAsync({}));
  TakeRequests();
  return userId.Value();
}

void BackendTest::Skip(Seconds duration) {
  System.Time.Advance(duration);
  // Taken from the device's clock rather than advanced separately, so the two cannot drift apart.
  serverTime_ = System.Time.UtcNow().UnixSeconds();
}

void BackendTest::Seed(std::string_view json) { Server.Seed(JsonReader::Parse(json, "seed")); }

void BackendTest::Break(const std::string& path, const std::string& mode) {
  Server.SetFault(path, mode);
  // Removed first, so a path is listed once at most and any mode other than "silent" gives it back
  // its 60 seconds.
  std::erase(silentPaths_, path);
  if (mode == "silent") silentPaths_.push_back(path);
}

void BackendTest::Answer(const std::string& path, const std::string& result) {
  // The result must be JSON text: {} becomes {"s":1,"r":{}}.
  AnswerRaw(path, R"({"s":1,"r":)" + result + "}");
}

void BackendTest::AnswerRaw(const std::string& path, std::string body) {
  const std::scoped_lock lock(mutex_);
  answers_[path] = std::move(body);
}

void BackendTest::StopAnswering(const std::string& path) {
  const std::scoped_lock lock(mutex_);
  answers_.erase(path);
}

std::vector<server::Request> BackendTest::TakeRequests() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(requests_, {});
}

std::vector<std::string> BackendTest::TakePaths() {
  std::vector<std::string> paths;
  for (const server::Request& request : TakeRequests()) paths.push_back(request.Path());
  return paths;
}

// Recorded before it is answered, so requests that fail count too. A set answer keeps the request
// from Server, whose data then stays as it was. The lock is held throughout, so requests are
// handled one at a time.
server::Response BackendTest::Handle(const server::Request& request) {
  const std::scoped_lock lock(mutex_);
  requests_.push_back(request);
  const auto answer = answers_.find(request.Path());
  return answer == answers_.end() ? Server.Handle(request) : server::Response{.Body = answer->second};
}

}  // namespace lorvane::backend
