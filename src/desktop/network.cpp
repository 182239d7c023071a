/*
 * Sends the game's HTTP requests to a backend that is chosen once, in the constructor: a given
 * address, a server started in this process, or none. Install hands out the endpoints settled
 * there. SendAsync passes requests to one transport, but those for the in-process server first go
 * through PrepareServerFor, which plays out faults and brings the server's clock up to date.
 */
#include "desktop/network.h"

#include "engine/core/clock.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "server/fault.h"
#include "server/local_server.h"

namespace lorvane::desktop {

namespace {

using platform::Faults;

constexpr std::string_view DatabaseFile = "server.db";
// The fault target that stands for every path.
constexpr std::string_view WholeServer = "server";
constexpr Seconds SlowAnswer = 3s;
constexpr Seconds DrivenPatience = 20s;

// Paths begin with a slash, so the base must not end with one. A text of nothing but slashes
// becomes empty, which counts as no endpoint.
std::string BaseUrl(std::string url) {
  while (url.ends_with('/')) url.pop_back();
  return url;
}

}  // namespace

Network::Network(System& system, std::string backend, bool live)
    : system_(system),
      serverTime_(system.Clock.UtcNow().UnixSeconds()),
      transport_(live ? HttpClientTransport::Patience() : [] { return DrivenPatience; }) {
  const Settings& settings = system.Settings;
  endpoints_.IsProduction = settings.Get<bool>("backend_is_production");
  // Both endpoints stay empty, so each request fails in SendAsync.
  if (backend == "off") return;
  endpoints_.User = BaseUrl(backend.empty() ? settings.Get<std::string>("user_endpoint") : backend);
  if (endpoints_.User.empty()) log::Guard("The game goes on offline", [this] { StartServer(); });
  // The setting is read only when the user endpoint came from the settings too. A given backend or
  // the in-process server also serves the leaderboard.
  if (backend.empty() && !server_)
    endpoints_.Leaderboard = BaseUrl(settings.Get<std::string>("leaderboard_endpoint"));
  if (endpoints_.Leaderboard.empty()) endpoints_.Leaderboard = endpoints_.User;
}

Network::~Network() = default;

void Network::Install(Container& container) {
  container.BindReference<platform::IHttpTransport>(*this);
  container.BindValue(endpoints_);
}

void Network::StartServer() {
  server_ = std::make_unique<server::LocalServer>(system_.Files.DataFolder() / DatabaseFile,
                                                  [this] { return serverTime_.load(); });
  // Set only once the server stands, so a start that throws leaves the game offline.
  endpoints_.User = server_->Url();
  system_.Faults.Declare(WholeServer, server::FaultModes());
  for (const std::string& path : server::Service::PostPaths())
    system_.Faults.Declare(path, server::FaultModes());
  // Guarded apart from the start, so that a bad seed does not cost the game its server.
  log::Guard("The server's seed is not used", [this] { SeedServer(); });
}

void Network::SeedServer() {
  const auto seed = system_.Settings.Get<std::string>("server_seed");
  // A database that already has players keeps them and is not seeded again.
  if (seed.empty() || server_->Controls().HasPlayers()) return;
  server_->Controls().SeedFromFile(system_.Files.DataFolder() / seed);
}

Task<platform::HttpResponse> Network::SendAsync(platform::HttpRequest request, CancellationToken token) {
  if (endpoints_.User.empty()) throw platform::HttpError("The game is offline");
  // The added slash ends the port: without it, port 80 would also match port 8080.
  if (server_ && request.Url.starts_with(server_->Url() + '/')) co_await PrepareServerFor(request.Url, token);
  co_return co_await transport_.SendAsync(std::move(request), token);
}

Task<> Network::PrepareServerFor(std::string url, CancellationToken token) {
  // Leaves the path alone: the server's URL followed by "/scores?top=10" gives "/scores". Without
  // a query, the whole rest is taken.
  const std::string path = url.substr(0, url.find('?')).substr(server_->Url().size());
  std::string fault = system_.Faults.Mode(path);
  // A fault set for the path itself wins over one for the whole server.
  if (fault == Faults::Off) fault = system_.Faults.Mode(WholeServer);

  // These two are played out here, so that they pass in the game's time and not the machine's.
  if (fault == "silent") co_await WaitUntilCanceled(token);
  if (fault == "slow") co_await Delay(SlowAnswer, token);
  // A request canceled during either wait ends here at the latest, before it touches the server.
  token.ThrowIfCancellationRequested();

  // "slow" is passed on like Off, because its delay is already over.
  server_->Controls().SetFault(path, fault == Faults::Off || fault == "slow" ? "" : fault);
  // The server's time moves only here, so between requests it stands still.
  serverTime_ = system_.Clock.UtcNow().UnixSeconds();
}

}  // namespace lorvane::desktop
