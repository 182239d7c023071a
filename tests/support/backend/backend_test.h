// The service clients, talking over real HTTP to a server of the test's own.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backend/service/service_result.h"
#include "desktop/system/http/http_client_transport.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "server/http/http_listener.h"
#include "server/service.h"
#include "support/engine/loop_test.h"
#include "support/foundation/test_system.h"

namespace lorvane::backend {

// 0 for a success.
template <class T, class E>
int CodeOf(const ServiceResult<T, E>& result) {
  return result.IsOk() ? 0 : static_cast<int>(result.Error().Error);
}

// The game's id is "game", and the device's "device". A request is answered in the frame after it is sent.
class BackendTest : public LoopTest {
 public:
  static constexpr const char* LoginPath = "/User/Login";

  // A Friday: both the tournament and the league are running.
  BackendTest();
  void SetUp() override { Launch(); }
  void TearDown() override;

  // Starts the game again, on the same files.
  void Launch();
  template <class T>
  T& Get() {
    return Root->Resolve<T>();
  }

  // From the next operation on, the player is this one.
  void PlayAs(const std::string& userGameId);
  // Logs in, and forgets the requests so far. Answers the player's user id.
  std::string LogIn();
  // Moves the device's clock and the server's, and runs no frame.
  void Skip(Seconds duration);

  void Seed(std::string_view json);
  // One of server::FaultModes(); an empty mode ends the fault.
  void Break(const std::string& path, const std::string& mode);
  // The path answers this "r" in an Ok envelope, or this whole body, in place of the server's own answer.
  void Answer(const std::string& path, const std::string& result);
  void AnswerRaw(const std::string& path, std::string body);
  void StopAnswering(const std::string& path);

  // What the server has received since one of these two was last called.
  std::vector<server::Request> TakeRequests();
  std::vector<std::string> TakePaths();

  const std::string& Url() const { return listener_.Url(); }

  // How the operation ends: 0 for a success, else its error code.
  template <class Operation>
  int Code(Operation operation) {
    return CodeOf(Await(std::move(operation)));
  }
  // What made the operation fail.
  template <class Operation>
  std::string Cause(Operation operation) {
    return log::Describe(Await(std::move(operation)).Error().InnerException);
  }

 protected:
  // Binds more in each launch's root container.
  virtual void Install(Container&) {}

 private:
  server::Response Handle(const server::Request& request);

  std::atomic<std::int64_t> serverTime_;
  std::mutex mutex_;
  std::map<std::string, std::string> answers_;
  std::vector<server::Request> requests_;
  std::vector<std::string> silentPaths_;

 public:
  TestSystem System;
  server::Service Server;

 private:
  server::HttpListener listener_;
  desktop::HttpClientTransport transport_;

 public:
  std::unique_ptr<Container> Root;
};

}  // namespace lorvane::backend
